// How the window draws a UI sprite id: a shape, a fill that the image's colour tints, a border and
// an icon. Authored in the resource "Sprites/Looks"; an id without a look of its own takes the
// look of the longest folder prefix that has one ("Sprites/Skills/"), else a plain panel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Fields.h"
#include "engine/Math.h"

namespace desktop {

enum class SpriteShape { Rect, Rounded, Circle, Figure };

struct SpriteLook {
    std::string sprite;            // the id, or a folder prefix ending in '/'
    std::string shape = "rounded"; // rect, rounded, circle, figure (a hero's silhouette)
    engine::Color fill{1};
    engine::Color border{0, 0, 0, 0};
    std::string icon;              // an icon name (Icons.h), drawn centred
    engine::Color iconColor{1};

    SpriteShape Shape() const;
    void VisitFields(engine::FieldReader& f) {
        f("sprite", sprite)("shape", shape)("fill", fill)("border", border)("icon", icon)("iconColor", iconColor);
    }
};

struct SpriteLookTable {
    std::vector<SpriteLook> looks;
    void VisitFields(engine::FieldReader& f) { f("looks", looks); }
    // Rejects shapes and icons the window does not know, naming the sprite.
    void OnLoaded();

    const SpriteLook& Find(std::string_view sprite) const;
};

inline constexpr const char* kSpriteLooksPath = "Sprites/Looks";

}  // namespace desktop
