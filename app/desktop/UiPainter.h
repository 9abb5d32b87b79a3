// Paints the UI model's draw list: images by their sprite's authored look, labels fitted into
// their rectangles with an outline wherever their colour would not stand out from what lies under.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "DrawRecord.h"
#include "Fonts.h"
#include "FrameReport.h"
#include "SpriteLooks.h"
#include "TextLayout.h"
#include "engine/ui/Ui.h"

namespace desktop {

class UiPainter {
public:
    UiPainter(Fonts& fonts, const SpriteLookTable& looks) : fonts_(fonts), looks_(looks) {}

    // `report`, when given, gets the screens that drew and one entry per drawn label.
    void Paint(DrawRecord& out, FrameReport* report);

private:
    struct Fitted {
        std::string text;
        engine::Color color{0};
        float width = 0, height = 0;
        int baseSize = 0;
        TextFit fit;
        std::vector<TextPiece> pieces;
        std::uint64_t seen = 0;
    };
    struct Under {
        engine::ui::Rect rect;
        engine::Color color;
    };
    void PaintImage(DrawRecord& out, const engine::ui::DrawItem& item, const engine::ui::Image& image);
    void PaintLabel(DrawRecord& out, const engine::ui::DrawItem& item, const engine::ui::Label& label,
                    std::vector<LabelCheck>* checks);
    const Fitted& Fit(const engine::ui::Label& label, const engine::ui::Rect& rect, int baseSize, float scale);
    // The colour painted last under a point, or alpha 0 when only the world is there.
    engine::Color ColourUnder(engine::Vec2 point) const;

    Fonts& fonts_;
    const SpriteLookTable& looks_;
    TextLayout layout_;
    std::vector<engine::ui::DrawItem> items_;
    std::vector<Under> under_;
    std::unordered_map<const engine::ui::Label*, Fitted> fitted_;
    std::uint64_t frame_ = 0;
};

// WCAG's contrast ratio of two colours (1 to 21).
float ContrastRatio(engine::Color a, engine::Color b);

}  // namespace desktop
