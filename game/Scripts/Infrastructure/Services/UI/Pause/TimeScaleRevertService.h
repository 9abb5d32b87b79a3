// The tap-to-resume overlay: after a skill choice, a revive or the chest screen the run stays
// stopped until the joystick is pressed.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services::Pause {

class TimeScaleRevertService : public engine::Component {
public:
    void Show();
    void OnClick();
    bool isShown() const;

    void OnCreate() override;
};

}  // namespace Infrastructure::Services::Pause
