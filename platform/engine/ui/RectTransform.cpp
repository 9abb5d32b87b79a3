#include "engine/ui/RectTransform.h"

#include "engine/Fields.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {
Vec2 Screen(const Component& c) { return UiSystem::Of(c.object().scene().runtime()).screenSize(); }
}  // namespace

Rect RectTransform::screenRect() const { return detail::FrameOf(object(), Screen(*this)).rect; }

Vec2 RectTransform::size() const { return detail::FrameOf(object(), Screen(*this)).size; }

void RectTransform::SetScreenPosition(Vec2 screenPixels) {
    Transform* parent = transform().parent();
    if (!parent || (object().GetComponent<Canvas>() && detail::IsRootCanvasObject(object()))) return;
    const detail::Frame pf = detail::FrameOf(parent->object(), Screen(*this));
    const Rect& p = pf.rect;
    const Vec2 anchorMin = p.min + anchorMin_ * p.size();
    const Vec2 anchorMax = p.min + anchorMax_ * p.size();
    const Vec2 anchorPoint = anchorMin + (anchorMax - anchorMin) * pivot_;
    for (int axis = 0; axis < 2; ++axis)
        if (pf.scale[axis] > 0) anchoredPosition_[axis] = (screenPixels[axis] - anchorPoint[axis]) / pf.scale[axis];
}

void RectTransform::VisitFields(FieldReader& f) {
    f("anchorMin", anchorMin_)("anchorMax", anchorMax_)("pivot", pivot_)("sizeDelta", sizeDelta_)(
        "anchoredPosition", anchoredPosition_);
}

}  // namespace engine::ui
