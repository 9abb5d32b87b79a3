#include "engine/ui/Geometry.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::detail {
namespace {

Vec2 LocalScale(SceneObject& object) {
    const Vec3 s = object.transform().localScale();
    return {s.x, s.y};
}

Frame Place(const Frame& parent, Vec2 pivotPoint, Vec2 pivot, Vec2 sizeUnits, Vec2 localScale) {
    Frame f;
    f.size = sizeUnits;
    f.scale = glm::abs(parent.scale * localScale);
    const Vec2 visual = sizeUnits * parent.scale * localScale;
    const Vec2 min = pivotPoint - pivot * visual;
    f.rect = Rect::FromCorners(min, min + visual);
    return f;
}

}  // namespace

Frame RootFrame(const Canvas& canvas, Vec2 screen) {
    Frame f;
    const float k = canvas.ScaleFor(screen);
    f.rect = {Vec2(0), screen};
    f.scale = Vec2(k);
    f.size = k > 0 ? screen / k : Vec2(0);
    return f;
}

Frame ChildFrame(const Frame& parent, SceneObject& child, const RectTransform* rt) {
    const Vec2 ls = LocalScale(child);
    const Rect& p = parent.rect;
    if (!rt) return Place(parent, p.center(), Vec2(0.5f), parent.size, ls);
    const Vec2 anchorMin = p.min + rt->anchorMin() * p.size();
    const Vec2 anchorMax = p.min + rt->anchorMax() * p.size();
    const Vec2 pivotPoint =
        anchorMin + (anchorMax - anchorMin) * rt->pivot() + rt->anchoredPosition() * parent.scale;
    const Vec2 size = (rt->anchorMax() - rt->anchorMin()) * parent.size + rt->sizeDelta();
    return Place(parent, pivotPoint, rt->pivot(), size, ls);
}

Frame LayoutChildFrame(const Frame& parent, SceneObject& child, const RectTransform* rt,
                       const LayoutGroup& layout, LayoutGroup::Cursor& cursor) {
    const Vec2 pivot = rt ? rt->pivot() : Vec2(0.5f);
    Vec2 topLeft, size;
    layout.Place(cursor, rt ? rt->sizeDelta() : Vec2(0), topLeft, size);
    const Vec2 pivotPoint = parent.rect.min + (topLeft + pivot * size) * parent.scale;
    return Place(parent, pivotPoint, pivot, size, LocalScale(child));
}

LayoutGroup* LayoutOn(SceneObject& object) {
    LayoutGroup* layout = object.GetComponent<LayoutGroup>();
    return layout && layout->enabled() ? layout : nullptr;
}

bool IsRootCanvasObject(SceneObject& object) {
    Transform* parent = object.transform().parent();
    return !parent || !parent->object().GetComponentInParent<Canvas>();
}

Frame FrameOf(SceneObject& object, Vec2 screen) {
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && IsRootCanvasObject(object))
        return RootFrame(*canvas, screen);
    Transform* parentTransform = object.transform().parent();
    if (!parentTransform) {
        Frame f;
        f.rect = {Vec2(0), screen};
        f.size = screen;
        return f;
    }
    SceneObject& parent = parentTransform->object();
    const Frame pf = FrameOf(parent, screen);
    const LayoutGroup* layout = LayoutOn(parent);
    const RectTransform* own = object.GetComponent<RectTransform>();
    if (!layout || !object.activeSelf()) return ChildFrame(pf, object, own);
    LayoutGroup::Cursor cursor;
    cursor.parentSize = pf.size;
    for (Transform* sibling : parentTransform->children()) {
        SceneObject& s = sibling->object();
        if (!s.activeSelf()) continue;
        if (&s == &object) break;
        const RectTransform* rt = s.GetComponent<RectTransform>();
        Vec2 topLeft, size;
        layout->Place(cursor, rt ? rt->sizeDelta() : Vec2(0), topLeft, size);
    }
    return LayoutChildFrame(pf, object, own, *layout, cursor);
}

}  // namespace engine::ui::detail
