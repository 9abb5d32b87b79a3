// Alpha and input switches for a whole subtree of UI: fades, panels that ignore touches while they
// animate, and see-through overlays.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine::ui {

// alpha multiplies into every graphic below; interactable false makes every button below refuse
// clicks (a click still stops there); blocksRaycasts false lets clicks pass through the subtree.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }

    void VisitFields(FieldReader& f) override {
        f("alpha", alpha_)("interactable", interactable_)("blocksRaycasts", blocksRaycasts_);
    }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine::ui
