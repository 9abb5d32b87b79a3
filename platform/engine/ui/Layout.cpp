#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Vec2 LayoutGroup::PreferredSize() const {
    Cursor cursor;
    if (const RectTransform* own = GetComponent<RectTransform>()) cursor.parentSize = own->size();
    Vec2 extent = padding_;
    for (Transform* child : transform().children()) {
        SceneObject& c = child->object();
        if (!c.activeSelf()) continue;
        const RectTransform* rt = c.GetComponent<RectTransform>();
        Vec2 topLeft, size;
        Place(cursor, rt ? rt->sizeDelta() : Vec2(0), topLeft, size);
        extent = glm::max(extent, topLeft + size);
    }
    return extent + padding_;
}

void LinearLayout::Place(Cursor& cursor, Vec2 childSize, Vec2& topLeft, Vec2& size) const {
    topLeft = padding_;
    topLeft[axis_] += cursor.offset[axis_];
    size = childSize;
    cursor.offset[axis_] += childSize[axis_] + spacing_;
    ++cursor.index;
}

int GridLayout::ColumnsFor(float parentWidth) const {
    if (columns_ > 0) return columns_;
    const float pitch = cellSize_.x + spacing_.x;
    if (pitch <= 0) return 1;
    const float room = parentWidth - 2 * padding_.x + spacing_.x;
    return std::max(1, static_cast<int>(std::floor(room / pitch)));
}

void GridLayout::Place(Cursor& cursor, Vec2, Vec2& topLeft, Vec2& size) const {
    const int columns = ColumnsFor(cursor.parentSize.x);
    const int column = cursor.index % columns;
    const int row = cursor.index / columns;
    topLeft = padding_ + Vec2(static_cast<float>(column), static_cast<float>(row)) * (cellSize_ + spacing_);
    size = cellSize_;
    ++cursor.index;
}

}  // namespace engine::ui
