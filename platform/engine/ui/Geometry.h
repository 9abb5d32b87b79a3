// How UI rectangles follow from canvases, rect transforms and layouts; shared by the hit-testing
// walk, rect transforms and scroll views. Internal to the UI module.
#pragma once

#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}

namespace engine::ui::detail {

struct Frame {
    Rect rect;            // screen pixels, the object's own scale applied
    Vec2 size{0};         // canvas units, without the object's own scale
    Vec2 scale{1};        // screen pixels per canvas unit for the object's children
};

Frame RootFrame(const Canvas& canvas, Vec2 screen);
// Placed by its rect transform `rt` (null: filling the parent) in the parent's frame.
Frame ChildFrame(const Frame& parent, SceneObject& child, const RectTransform* rt);
// Placed by the parent's layout; the cursor moves on to the next child.
Frame LayoutChildFrame(const Frame& parent, SceneObject& child, const RectTransform* rt,
                       const LayoutGroup& layout, LayoutGroup::Cursor& cursor);
// Walks up to the root canvas; outside any canvas the screen is the root, one pixel a unit.
Frame FrameOf(SceneObject& object, Vec2 screen);

// The enabled layout on an object, or null.
LayoutGroup* LayoutOn(SceneObject& object);
// True when no canvas sits above the object.
bool IsRootCanvasObject(SceneObject& object);

}  // namespace engine::ui::detail
