/*
 * Turns a report into one JSON object and writes it over whatever the path held.
 */
#include "FrameReport.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace desktop {

bool WriteFrameReport(const std::string& path, const FrameReport& report) {
    nlohmann::json labels = nlohmann::json::array();
    // Two corners, not a corner and a size.
    auto rect = [](const engine::ui::Rect& r) { return nlohmann::json{r.min.x, r.min.y, r.max.x, r.max.y}; };
    for (const LabelCheck& l : report.labels)
        labels.push_back({{"text", l.text}, {"rect", rect(l.rect)}, {"block", rect(l.block)}, {"fits", l.fits}});
    const nlohmann::json j{{"screens", report.screens},
                           {"labels", labels},
                           {"texts", report.texts},
                           {"world", report.world},
                           {"groundCoverage", report.groundCoverage}};
    std::ofstream out(path, std::ios::trunc);
    out << j.dump(1) << '\n';
    // False when the file could not be opened: that sets the stream's fail state, and the writes
    // after it do nothing.
    return static_cast<bool>(out);
}

}  // namespace desktop
