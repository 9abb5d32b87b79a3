// Draws one frame of the running engine into an SDL renderer: the world seen by the main camera,
// the UI model on top, a playing ad's overlay and, when asked, the frame-rate counter.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "DrawRecord.h"
#include "Fonts.h"
#include "FrameReport.h"
#include "SdlBackend.h"
#include "SpriteLooks.h"
#include "UiPainter.h"
#include "WorldPainter.h"
#include "engine/Engine.h"

namespace sdk {
class AdOverlay;
}

namespace desktop {

class Painter {
public:
    Painter(SDL_Renderer* renderer, const SpriteLookTable& looks);

    // `report`, when given, is filled for this frame.
    void Paint(engine::Runtime& runtime, const sdk::AdOverlay* overlay, FrameReport* report = nullptr);
    // The close button of the ad overlay, in screen pixels (valid after Paint).
    SDL_Rect adCloseButton() const { return adClose_; }
    // Shown top-left from the next frame: frames per second over the last half second.
    void SetFrameRate(float fps) { fps_ = fps; }
    void ShowFrameRate(bool on) { showFps_ = on; }
    bool showsFrameRate() const { return showFps_; }

private:
    void PaintOverlay(const sdk::AdOverlay& overlay);

    SDL_Renderer* renderer_;
    Fonts fonts_;
    SdlBackend backend_;
    WorldPainter world_;
    UiPainter ui_;
    DrawRecord record_;
    SDL_Rect adClose_{0, 0, 0, 0};
    float fps_ = 0;
    bool showFps_ = false;
};

}  // namespace desktop
