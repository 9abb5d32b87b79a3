// A text label: rich text by default (see RichText.h), or plain text shown exactly as given.
// Unlike images, labels let clicks through unless made raycast targets.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

class Label : public Graphic {
public:
    Label() : Graphic(false) {}
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // Off: markup is not interpreted (player-typed text).
    bool richText() const { return richText_; }
    void SetRichText(bool v);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float s) { fontSize_ = s; }

    // The styled runs to draw, parsed once per change of text, colour or mode.
    const std::vector<TextRun>& runs() const;
    // The visible characters (markup removed in rich mode).
    std::string plainText() const;

    void VisitFields(FieldReader& f) override;

private:
    std::string text_;
    bool richText_ = true;
    float fontSize_ = 36;
    mutable std::vector<TextRun> runs_;
    mutable Color parsedColor_{-1};
    mutable bool dirty_ = true;
};

}  // namespace engine::ui
