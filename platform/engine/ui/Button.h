// A clickable button: a list of click handlers, run when a click reaches it while interactable.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
public:
    Event<>& onClick() { return onClick_; }
    // Runs the handlers when a user could click it now; returns whether it did.
    bool Click();

    void OnPointerClick() override { onClick_.Invoke(); }

private:
    Event<> onClick_;
};

}  // namespace engine::ui
