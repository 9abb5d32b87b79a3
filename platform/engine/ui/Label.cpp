#include "engine/ui/Label.h"

namespace engine::ui {

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void Label::SetRichText(bool v) {
    if (v == richText_) return;
    richText_ = v;
    dirty_ = true;
}

const std::vector<TextRun>& Label::runs() const {
    if (!dirty_ && parsedColor_ == color()) return runs_;
    if (richText_) {
        runs_ = ParseRichText(text_, color());
    } else {
        runs_.clear();
        if (!text_.empty()) {
            TextRun run;
            run.text = text_;
            run.color = color();
            runs_.push_back(std::move(run));
        }
    }
    parsedColor_ = color();
    dirty_ = false;
    return runs_;
}

std::string Label::plainText() const { return richText_ ? StripRichText(text_) : text_; }

void Label::VisitFields(FieldReader& f) {
    Graphic::VisitFields(f);
    f("text", text_)("richText", richText_)("fontSize", fontSize_);
    dirty_ = true;
}

}  // namespace engine::ui
