// The root of a screen of UI: switched on and off as a whole, drawn and hit-tested above canvases
// of lower sort order, and scaled from its reference resolution to the screen.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

// A canvas that is off (component disabled) hides and stops clicks for its whole subtree while
// the objects and their behaviours stay active. A canvas inside another one follows the outer
// canvas's scale; it sorts by its own order only with `overrideSorting`. Of two canvases with one
// sort order, the one that went live (was shown) last is on top.
class Canvas : public Component {
public:
    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    // Zero: constant pixel size (scaleFactor). Otherwise the canvas scales so that this
    // resolution maps to the screen, blending width and height matches by `matchWidthOrHeight`.
    Vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 r) { referenceResolution_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s) { scaleFactor_ = s; }

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFor(Vec2 screenSize) const;
    // The outermost canvas above this one (itself when it is a root).
    Canvas& rootCanvas();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldReader& f) override;

private:
    int sortOrder_ = 0;
    bool overrideSorting_ = false;
    Vec2 referenceResolution_{0};
    float match_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace engine::ui
