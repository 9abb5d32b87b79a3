// Layout parents: their laid-out children (active ones, in sibling order) are placed in a row, a
// column or a grid, so moving a child's sibling index moves it on screen.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace engine::ui {

// A layout overrides its children's anchors and positions (their fields keep what was authored);
// children keep their own size, except in a grid, where every cell has the cell size.
// Padding is (left, top), in canvas units.
class LayoutGroup : public Component {
public:
    struct Cursor {
        Vec2 parentSize{0};  // canvas units
        Vec2 offset{0};
        int index = 0;
    };
    // Places the next laid-out child: its top-left corner and size in the parent, canvas units.
    virtual void Place(Cursor& cursor, Vec2 childSize, Vec2& topLeft, Vec2& size) const = 0;
    // The extent of the laid-out children, padding on both sides (content of a scroll view).
    Vec2 PreferredSize() const;

    Vec2 padding() const { return padding_; }
    void SetPadding(Vec2 p) { padding_ = p; }
    void VisitFields(FieldReader& f) override { f("padding", padding_); }

protected:
    Vec2 padding_{0};
};

// A row or a column: children one after another along one axis, `spacing` apart.
class LinearLayout : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    void Place(Cursor& cursor, Vec2 childSize, Vec2& topLeft, Vec2& size) const override;
    void VisitFields(FieldReader& f) override {
        LayoutGroup::VisitFields(f);
        f("spacing", spacing_);
    }

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

private:
    int axis_;  // 0 along x, 1 along y
    float spacing_ = 0;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

// Fills rows left to right, top to bottom; `columns` 0 fits as many as the parent's width takes.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize() const { return cellSize_; }
    void SetCellSize(Vec2 s) { cellSize_ = s; }
    Vec2 spacing() const { return spacing_; }
    void SetSpacing(Vec2 s) { spacing_ = s; }
    int columns() const { return columns_; }
    void SetColumns(int c) { columns_ = c; }
    // The column count for a parent of this width.
    int ColumnsFor(float parentWidth) const;
    void Place(Cursor& cursor, Vec2 childSize, Vec2& topLeft, Vec2& size) const override;
    void VisitFields(FieldReader& f) override {
        LayoutGroup::VisitFields(f);
        f("cellSize", cellSize_)("spacing", spacing_)("columns", columns_);
    }

private:
    Vec2 cellSize_{100.f};
    Vec2 spacing_{0};
    int columns_ = 0;
};

}  // namespace engine::ui
