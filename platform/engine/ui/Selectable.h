// The base of UI elements a pointer click acts on (buttons, input fields): the interactable
// switch, and the rule for whether a click may reach the element at all.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine::ui {

class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    // Live, interactable, and under no canvas group that is not interactable.
    bool IsInteractable() const;

    // A click routed here (by a pointer or by path); only called when a click may reach it.
    virtual void OnPointerClick() {}

    void VisitFields(FieldReader& f) override { f("interactable", interactable_); }

private:
    bool interactable_ = true;
};

// Why a user could not click this element now, or empty when they could: inactive, disabled, not
// interactable, under a canvas group that refuses interaction or lets clicks pass, under a canvas
// that is off, or not under a canvas at all. Geometry and overlap are not considered.
std::string_view ClickBlocker(const Selectable& selectable);

}  // namespace engine::ui
