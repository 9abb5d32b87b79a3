/*
 * A frame is recorded first and drawn afterwards: the world, the UI, the ad overlay and the frame
 * counter add to one record in that order, so later ones cover earlier ones. Paint then clears the
 * target, has the back end draw the record, and completes the report from it.
 */
#include "Painter.h"

#include <cmath>
#include <cstdio>

#include "Icons.h"
#include "sdk/Mediation.h"

namespace desktop {

// The back end and both painters are built from fonts_, so it must stay declared before them.
Painter::Painter(SDL_Renderer* renderer, const SpriteLookTable& looks)
    : renderer_(renderer), backend_(renderer, fonts_), world_(fonts_), ui_(fonts_, looks) {}

void Painter::Paint(engine::Runtime& runtime, const sdk::AdOverlay* overlay, FrameReport* report) {
    record_.Clear();
    const bool world = world_.Paint(runtime, record_);
    ui_.Paint(record_, report);
    // Without an ad the button is left empty, so no old position lingers.
    adClose_ = {0, 0, 0, 0};
    if (overlay && overlay->active()) PaintOverlay(*overlay);
    if (showFps_) {
        char line[32];
        std::snprintf(line, sizeof line, "%.0f FPS", fps_);
        // The 12 extra pixels leave 6 on either side of the text, which starts at x 10.
        record_.Rect({4, 4, fonts_.Width(line, 16, TextFace::Bold) + 12, 24}, {0, 0, 0, 170});
        record_.Text(line, 10, 6, 16, TextFace::Bold, fps_ >= 55 ? SDL_Color{120, 255, 120, 255} : SDL_Color{255, 200, 80, 255});
    }
    const SDL_Color clear = world ? world_.floorColor() : SDL_Color{24, 28, 36, 255};
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    backend_.Draw(record_);
    if (!report) return;
    report->world = world;
    report->groundCoverage = world ? world_.GroundCoverage() : 1;
    report->texts.clear();
    for (const DrawText& t : record_.texts())
        if (t.face != TextFace::Icon) report->texts.emplace_back(record_.TextOf(t));
}

void Painter::PaintOverlay(const sdk::AdOverlay& overlay) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    record_.Rect({0, 0, float(w), float(h)}, {0, 0, 0, 230});
    char line[64];
    // Rounded up, so 0.2 seconds left still reads 1.
    std::snprintf(line, sizeof line, "Advertisement  %.0f s", std::ceil(overlay.remainingSeconds()));
    // Sizes follow the height with a floor for small windows: at 1080 the text is 31 and the
    // button 60 pixels.
    const int size = std::max(14, h / 34);
    record_.Text(line, (w - fonts_.Width(line, size, TextFace::Bold)) / 2, h / 2.f - size, size, TextFace::Bold,
                 {255, 255, 255, 255});
    const int side = std::max(36, h / 18);
    adClose_ = {w - side - 16, 16, side, side};
    record_.RoundRect({float(adClose_.x), float(adClose_.y), float(side), float(side)}, side * 0.2f, {200, 60, 60, 255});
    const std::string_view close = IconGlyph("close");
    const int iconSize = side * 6 / 10;
    record_.Text(close, adClose_.x + (side - fonts_.Width(close, iconSize, TextFace::Icon)) / 2,
                 adClose_.y + (side - iconSize * 1.15f) / 2, iconSize, TextFace::Icon, {255, 255, 255, 255});
}

}  // namespace desktop
