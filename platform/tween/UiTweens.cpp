/*
 * Builds UI tweens by handing a getter and a setter of one component to a generic tween, then
 * chaining a key and a life link onto the result. The key pairs the component's address with a
 * property id, so a new tween replaces a running one on the same property and leaves other
 * properties alone. The lambdas capture raw pointers, so without the link a tween could outlive
 * the component it writes to.
 */
#include "tween/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tween {

Tween Fade(engine::ui::Graphic& graphic, float alpha, float duration) {
    engine::ui::Graphic* g = &graphic;
    return Fade([g] { return g->color(); }, [g](engine::Color c) { g->SetColor(c); }, alpha, duration)
        .SetTarget(g, property::kAlpha)
        .LinkTo(graphic);
}

Tween Fade(engine::ui::CanvasGroup& group, float alpha, float duration) {
    engine::ui::CanvasGroup* g = &group;
    return To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration)
        .SetTarget(g, property::kAlpha)
        .LinkTo(group);
}

Tween ColorTo(engine::ui::Graphic& graphic, engine::Color to, float duration) {
    engine::ui::Graphic* g = &graphic;
    return ColorTo([g] { return g->color(); }, [g](engine::Color c) { g->SetColor(c); }, to, duration)
        .SetTarget(g, property::kColor)
        .LinkTo(graphic);
}

Tween FillAmount(engine::ui::Image& image, float to, float duration) {
    engine::ui::Image* i = &image;
    return To([i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to, duration)
        .SetTarget(i, property::kFill)
        .LinkTo(image);
}

Tween MoveAnchored(engine::ui::RectTransform& rect, engine::Vec2 to, float duration) {
    engine::ui::RectTransform* r = &rect;
    // Two keyed float tweens would not replace as one: drive x and y from one progress value.
    auto from = std::make_shared<engine::Vec2>(0);
    // The getter doubles as the start hook: it stores the position in the Vec2 both lambdas share
    // and returns 0, so s runs from 0 to 1. From (10, 20) to (110, 20), s = 0.25 writes (35, 20).
    return To([r, from] {
                  *from = r->anchoredPosition();
                  return 0.f;
              },
              [r, from, to](float s) { r->SetAnchoredPosition(*from + (to - *from) * s); }, 1, duration)
        .SetTarget(r, property::kPosition)
        .LinkTo(rect);
}

Tween MoveAnchoredX(engine::ui::RectTransform& rect, float to, float duration) {
    engine::ui::RectTransform* r = &rect;
    // y is read again at each write, so a change made to it meanwhile survives.
    return To([r] { return r->anchoredPosition().x; },
              [r](float x) { r->SetAnchoredPosition({x, r->anchoredPosition().y}); }, to, duration)
        .SetTarget(r, property::kPositionX)
        .LinkTo(rect);
}

}  // namespace tween
