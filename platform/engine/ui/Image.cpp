#include "engine/ui/Image.h"

#include <cmath>

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

Rect Image::FilledRect(const Rect& rect) const {
    Rect r = rect;
    const Vec2 size = rect.size();
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            if (fillOrigin_ == 1) r.min.x = rect.max.x - size.x * fillAmount_;
            else r.max.x = rect.min.x + size.x * fillAmount_;
            break;
        case FillMethod::Vertical:
            if (fillOrigin_ == 1) r.max.y = rect.min.y + size.y * fillAmount_;
            else r.min.y = rect.max.y - size.y * fillAmount_;
            break;
        default: break;
    }
    return r;
}

Image::Sector Image::FilledSector() const {
    if (fillMethod_ != FillMethod::Radial360) return {0, 360};
    const float start = std::fmod(180.f + 90.f * static_cast<float>(((fillOrigin_ % 4) + 4) % 4), 360.f);
    const float sweep = 360.f * fillAmount_;
    return {start, fillClockwise_ ? sweep : -sweep};
}

void Image::VisitFields(FieldReader& f) {
    Graphic::VisitFields(f);
    f("sprite", sprite_)("fillMethod", fillMethod_)("fillAmount", fillAmount_)("fillOrigin", fillOrigin_)(
        "fillClockwise", fillClockwise_);
    SetFillAmount(fillAmount_);
    if (static_cast<int>(fillMethod_) < 0 || static_cast<int>(fillMethod_) > 3)
        f.Fail("fillMethod", "expected 0 (none), 1 (horizontal), 2 (vertical) or 3 (radial)");
}

}  // namespace engine::ui
