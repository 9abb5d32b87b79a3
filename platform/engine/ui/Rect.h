// Axis-aligned rectangles in screen pixels (origin top-left, y down), as the UI lays them out
// and hit-tests them.
#pragma once

#include <algorithm>

#include "engine/Math.h"

namespace engine::ui {

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromCorners(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // Half-open, so neighbours sharing an edge never both contain a point.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
