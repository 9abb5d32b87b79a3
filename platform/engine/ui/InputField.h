// A single-line text entry: the text, a read-only switch, focus, a character limit, and handlers
// for each change and for the end of an edit. Drivers type into the focused field.
#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Label;

class InputField : public Selectable {
public:
    const std::string& text() const { return text_; }
    // Cut to the character limit; runs the change handlers when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    // In characters (UTF-8 code points); 0 means none.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    // The label that shows the text, always literally.
    void SetTextLabel(Handle<Label> label);

    bool focused() const { return focused_; }
    // Takes the focus (from any other field) when interactable; a read-only field can be focused
    // but not typed into.
    void Focus();
    // Drops the focus and runs the end-of-edit handlers.
    void EndEdit();

    // Typing into the focused, editable field: control characters are dropped, and so is what
    // passes the limit.
    void Type(std::string_view utf8);
    void Backspace();

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }

    void OnPointerClick() override { Focus(); }
    void OnCreate() override { Changed(false); }
    void OnDisable() override;
    void VisitFields(FieldReader& f) override;

private:
    void Changed(bool notify);

    std::string text_;
    bool readOnly_ = false;
    int characterLimit_ = 0;
    Handle<Label> textLabel_;
    bool focused_ = false;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine::ui
