// The checks' view of a painted frame, written beside a screenshot as JSON: the screens (root
// canvases) that drew, every label with its rectangle and where its lines went, every text drawn,
// and how much of the view the floor covers.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Rect.h"

namespace desktop {

struct LabelCheck {
    std::string text;
    engine::ui::Rect rect;   // the label's own, pixels
    engine::ui::Rect block;  // where its lines went
    bool fits = false;
};

struct FrameReport {
    std::vector<std::string> screens;
    std::vector<LabelCheck> labels;
    std::vector<std::string> texts;  // every text drawn, icons left out
    bool world = false;              // a camera was live
    float groundCoverage = 1;
};

bool WriteFrameReport(const std::string& path, const FrameReport& report);

}  // namespace desktop
