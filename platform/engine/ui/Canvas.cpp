/*
 * Computes how many pixels a canvas unit covers and keeps UiSystem told of canvases going on and
 * off.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Fields.h"
#include "engine/SceneManager.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// Without a positive reference and screen size there is no ratio to take, so the fixed factor
// applies.
float Canvas::ScaleFor(Vec2 screenSize) const {
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return scaleFactor_;
    // Blend in log space, so a screen twice as wide and half as tall scales by 1 at match 0.5.
    const float byWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float byHeight = std::log2(screenSize.y / referenceResolution_.y);
    // With reference 1000x1000, screen 4000x1000 and match 0.5, the logs 2 and 0 blend to 1,
    // giving scale 2.
    return std::exp2(Lerp(byWidth, byHeight, Clamp01(match_)));
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->object().GetComponent<Canvas>()) root = c;
    return *root;
}

void Canvas::OnEnable() { UiSystem::Of(object().scene().runtime()).AddCanvas(*this); }

void Canvas::OnDisable() {
    // Looks the system up and accepts null, so disabling works when it isn't there.
    if (UiSystem* ui = object().scene().runtime().FindExtension<UiSystem>()) ui->RemoveCanvas(*this);
}

void Canvas::VisitFields(FieldReader& f) {
    f("sortOrder", sortOrder_)("overrideSorting", overrideSorting_)("referenceResolution", referenceResolution_)(
        "matchWidthOrHeight", match_)("scaleFactor", scaleFactor_);
}

}  // namespace engine::ui
