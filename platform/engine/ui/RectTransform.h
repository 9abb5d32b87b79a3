// Where a UI element sits: anchors, pivot, size and position relative to its parent's rectangle,
// in canvas units (origin top-left, y down); the screen rectangle follows from the parent chain.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Anchors and pivot are fractions of the parent rectangle: (0,0) its top-left, (1,1) its
// bottom-right. With both anchors at one point the element has size `sizeDelta`; with them apart
// it stretches with the parent, `sizeDelta` adding to the anchored span. `anchoredPosition` moves
// the pivot away from its anchor point. The object's local scale (x, y) scales about the pivot.
// Elements without a RectTransform fill their parent.
class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vec2 v) { pivot_ = v; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }

    // In screen pixels, through the canvas scale and every parent (layouts included).
    Rect screenRect() const;
    // Width and height in canvas units, unscaled by the object's own scale.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    // Moves the pivot onto a screen point (a bar placed over a world position).
    void SetScreenPosition(Vec2 screenPixels);

    void VisitFields(FieldReader& f) override;

private:
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100.f};
    Vec2 anchoredPosition_{0};
};

}  // namespace engine::ui
