// The on-screen joystick of the joystick screen: the stick the player holds, read from the
// engine's joystick input while the control is switched on, and its press.
#pragma once

#include "engine/Component.h"
#include "rx/Subject.h"

namespace Infrastructure::Services::Input {

class VirtualJoystick : public engine::Component {
public:
    // Raised in the frame the stick is pressed while the control is on (what tap-to-resume
    // waits for).
    rx::Event<> Pressed;

    // -1..1; 0 while the control is off.
    float Horizontal() const;
    float Vertical() const;

    void OnFrame() override;
};

}  // namespace Infrastructure::Services::Input
