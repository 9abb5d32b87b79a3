// A sprite drawn in its rectangle, tinted, optionally filled only in part: linearly (bars) or
// radially (cooldown overlays). Sprites are ids the front end maps to pictures.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };

class Image : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to [0, 1]; NaN reads as 0
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from
    // the top. Radial: the start edge, 0 bottom, 1 left, 2 top, 3 right.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }

    // The part of `rect` a linear fill covers (all of it without a linear fill).
    Rect FilledRect(const Rect& rect) const;
    // A radial fill as a sector: start angle (degrees, 0 = up, growing clockwise) and signed
    // sweep (negative = counter-clockwise). Without a radial fill, a full clockwise turn.
    struct Sector {
        float startDegrees;
        float sweepDegrees;
    };
    Sector FilledSector() const;

    void VisitFields(FieldReader& f) override;

private:
    std::string sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace engine::ui
