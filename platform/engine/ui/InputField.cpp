#include "engine/ui/InputField.h"

#include "engine/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Length of the UTF-8 sequence that starts with `lead` (1 for stray bytes, kept as they are).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += SequenceLength(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

// The byte length of the first `limit` code points, never splitting a sequence.
size_t PrefixBytes(std::string_view s, size_t limit) {
    size_t i = 0;
    for (size_t n = 0; i < s.size() && n < limit; ++n) {
        const size_t len = SequenceLength(static_cast<unsigned char>(s[i]));
        if (i + len > s.size()) break;
        i += len;
    }
    return i;
}

}  // namespace

void InputField::SetText(std::string text) {
    if (characterLimit_ > 0) text.resize(PrefixBytes(text, static_cast<size_t>(characterLimit_)));
    if (text == text_) return;
    text_ = std::move(text);
    Changed(true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    if (characterLimit_ > 0) text.resize(PrefixBytes(text, static_cast<size_t>(characterLimit_)));
    text_ = std::move(text);
    Changed(false);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    if (characterLimit_ > 0 && CodePoints(text_) > static_cast<size_t>(characterLimit_))
        SetText(text_);
}

void InputField::SetTextLabel(Handle<Label> label) {
    textLabel_ = std::move(label);
    Changed(false);
}

void InputField::Changed(bool notify) {
    if (Label* label = textLabel_.get()) label->SetText(label->richText() ? EscapeRichText(text_) : text_);
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::Focus() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    UiSystem::Of(object().scene().runtime()).TakeFocus(*this);
}

void InputField::EndEdit() {
    if (!focused_) return;
    focused_ = false;
    UiSystem::Of(object().scene().runtime()).DropFocus(*this);
    onEndEdit_.Invoke(text_);
}

void InputField::Type(std::string_view utf8) {
    if (!focused_ || readOnly_) return;
    std::string next = text_;
    size_t count = CodePoints(next);
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const size_t len = std::min(SequenceLength(c), utf8.size() - i);
        if (c < 0x20 || c == 0x7F) {  // a single-line field takes no control characters
            ++i;
            continue;
        }
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        next.append(utf8.substr(i, len));
        ++count;
        i += len;
    }
    if (next != text_) {
        text_ = std::move(next);
        Changed(true);
    }
}

void InputField::Backspace() {
    if (!focused_ || readOnly_ || text_.empty()) return;
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.resize(i);
    Changed(true);
}

void InputField::OnDisable() {
    // Hiding a field drops its focus without ending the edit: nothing is committed.
    if (!focused_) return;
    focused_ = false;
    UiSystem::Of(object().scene().runtime()).DropFocus(*this);
}

void InputField::VisitFields(FieldReader& f) {
    Selectable::VisitFields(f);
    f("text", text_)("readOnly", readOnly_)("characterLimit", characterLimit_)("textLabel", textLabel_);
    if (characterLimit_ < 0) f.Fail("characterLimit", "must not be negative");
}

}  // namespace engine::ui
