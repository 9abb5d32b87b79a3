/*
 * Checks the authored looks after loading and picks the one that suits a sprite id.
 */
#include "SpriteLooks.h"

#include "Icons.h"

namespace desktop {

SpriteShape SpriteLook::Shape() const {
    if (shape == "rect") return SpriteShape::Rect;
    if (shape == "circle") return SpriteShape::Circle;
    if (shape == "figure") return SpriteShape::Figure;
    // Covers "rounded"; OnLoaded has refused unknown names in a loaded table.
    return SpriteShape::Rounded;
}

void SpriteLookTable::OnLoaded() {
    for (const SpriteLook& look : looks) {
        if (look.shape != "rect" && look.shape != "rounded" && look.shape != "circle" && look.shape != "figure")
            throw engine::LoadError("sprite look '" + look.sprite + "': unknown shape '" + look.shape + "'");
        if (!look.icon.empty() && IconGlyph(look.icon).empty())
            throw engine::LoadError("sprite look '" + look.sprite + "': unknown icon '" + look.icon + "'");
    }
}

const SpriteLook& SpriteLookTable::Find(std::string_view sprite) const {
    // Static, so the returned reference outlives the call.
    static const SpriteLook plain;
    const SpriteLook* best = nullptr;
    for (const SpriteLook& look : looks) {
        if (look.sprite == sprite) return look;
        // With looks "A/" and "A/B/", the id "A/B/c" takes "A/B/"; of equal prefixes the first
        // stays.
        if (!look.sprite.empty() && look.sprite.back() == '/' && sprite.starts_with(look.sprite) &&
            (!best || look.sprite.size() > best->sprite.size()))
            best = &look;
    }
    return best ? *best : plain;
}

}  // namespace desktop
