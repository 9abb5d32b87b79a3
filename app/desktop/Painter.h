// Draws one frame of the running engine into an SDL renderer: the world seen by the main camera
// (renderers by their shapes and colours), the UI model on top, and a playing ad's overlay.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/ui/Ui.h"

namespace sdk {
class AdOverlay;
}

namespace desktop {

class Painter {
public:
    Painter(SDL_Renderer* renderer, const std::string& fontPath);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void Paint(engine::Runtime& runtime, const sdk::AdOverlay* overlay);
    // The close button of the ad overlay, in screen pixels (valid after Paint).
    SDL_Rect adCloseButton() const { return adClose_; }

private:
    void PaintWorld(engine::Runtime& runtime);
    void PaintUi();
    void PaintOverlay(const sdk::AdOverlay& overlay);
    void FillEllipse(const SDL_FRect& r, SDL_Color c);
    void FillSector(engine::Vec2 center, float radius, float from, float to, SDL_Color c);
    void Text(const std::string& text, int x, int y, int size, SDL_Color color, bool centred = false);
    int TextWidth(const std::string& text, int size);
    TTF_Font* Font(int size);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::vector<engine::Renderer*> renderers_;
    std::vector<engine::ui::DrawItem> drawList_;
    std::vector<SDL_Vertex> vertices_;
    SDL_Rect adClose_{0, 0, 0, 0};
};

}  // namespace desktop
