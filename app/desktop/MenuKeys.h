// Keys for the screens: a number key clicks that button of the top-most screen (in reading
// order: rows from the top, then left to right), Enter its main (largest) button, as a click at
// the button's middle would.
#pragma once

#include <vector>

#include "engine/ui/Ui.h"

namespace desktop {

class MenuKeys {
public:
    // 1 for the first button. Returns whether a button took the click.
    bool PressNumber(int number);
    bool PressMain();

private:
    struct Target {
        engine::ui::Selectable* selectable;
        engine::ui::Rect rect;
    };
    // The buttons a click could reach now on the top-most screen that has any, in reading order.
    const std::vector<Target>& Targets();

    std::vector<engine::ui::DrawItem> items_;
    std::vector<Target> targets_;
};

}  // namespace desktop
