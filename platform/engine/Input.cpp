/*
 * Turns raw joystick, key and pointer feeds into held states and one-frame edges, which EndFrame
 * clears after the game has read them.
 */
#include "engine/Input.h"

namespace engine {

void Input::SetJoystick(Vec2 axes) {
    const float len = glm::length(axes);
    // Longer input keeps its direction: (3, 4) becomes (0.6, 0.8).
    joystick_ = len > 1.f ? axes / len : axes;
}

void Input::PressJoystick() {
    if (!held_) pressed_ = true;
    held_ = true;
}

void Input::ReleaseJoystick() {
    if (held_) released_ = true;
    held_ = false;
    joystick_ = Vec2(0);
}

void Input::PressKey(Key key) {
    // A repeated press while held makes no new edge.
    if (!keysHeld_[Index(key)]) keysDown_[Index(key)] = true;
    keysHeld_[Index(key)] = true;
}

void Input::ReleaseKey(Key key) { keysHeld_[Index(key)] = false; }

void Input::EndFrame() {
    pressed_ = released_ = false;
    keysDown_.fill(false);
    pointer_.clear();
}

}  // namespace engine
