// Paints what the main camera sees, by renderer kind: flat boxes at the ground as the floor,
// translucent renderers as areas on the ground, every other renderer as a body (outlined, with a
// soft shadow, far ones first, an icon or a facing marker where authored); then floating numbers.
#pragma once

#include <vector>

#include "DrawRecord.h"
#include "Fonts.h"
#include "engine/Engine.h"
#include "engine/FloatingNumbers.h"
#include "engine/Renderer.h"

namespace desktop {

class WorldPainter {
public:
    explicit WorldPainter(Fonts& fonts) : fonts_(fonts) {}

    // False when no camera is live (nothing drawn).
    bool Paint(engine::Runtime& runtime, DrawRecord& out);
    // Share (0 to 1) of the last painted view whose ground point lies on a floor tile; 1 with
    // no camera.
    float GroundCoverage() const;
    // The floor's colour the window is cleared to before the frame is drawn (the floor tiles of
    // that colour are not drawn again: on the software renderer a tile reaching past the window
    // costs as much as the window).
    SDL_Color floorColor() const { return floorColor_; }

private:
    enum class Kind { Ground, Area, Body };
    struct Item {
        const engine::Renderer* renderer;
        engine::Bounds bounds;
        engine::Color color;
        float depth;
        Kind kind;
    };
    struct Projected {
        SDL_FPoint p;
        float depth;
    };
    bool Project(engine::Vec3 world, SDL_FPoint& out) const;
    // Projects the polygon's corners, cut where it passes behind the near plane.
    void GroundPolygon(const engine::Vec3* corners, size_t count, SDL_Color color, DrawRecord& out);
    void Footprint(engine::Vec3 centre, float radius, SDL_Color color, DrawRecord& out, float rim = 0,
                   SDL_Color rimColor = {0, 0, 0, 0});
    void Shadow(engine::Vec3 centre, float radius, float alpha, DrawRecord& out);
    void Backdrop(DrawRecord& out);
    void Body(const Item& item, DrawRecord& out);
    void FacingMarker(const Item& item, DrawRecord& out);
    void FloatingNumbers(engine::Runtime& runtime, DrawRecord& out);
    float PixelRadius(engine::Vec3 centre, float radius) const;

    Fonts& fonts_;
    const engine::Camera* camera_ = nullptr;
    glm::mat4 view_{1}, projection_{1};
    engine::Vec2 screen_{1};
    engine::Vec3 eye_{0}, right_{1, 0, 0};
    float near_ = 0.3f;
    std::vector<engine::Renderer*> renderers_;
    std::vector<engine::FloatingNumber*> numbers_;
    std::vector<Item> items_;
    std::vector<engine::Bounds> floor_;
    std::vector<engine::Vec3> clipped_;
    std::vector<SDL_FPoint> points_;
    SDL_Color floorColor_{24, 28, 36, 255};
};

}  // namespace desktop
