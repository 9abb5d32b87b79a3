// What the player does this frame: the joystick, pointer clicks and keyboard keys.
// Fed by the desktop window, the headless autopilot or a test; edges last one frame.
#pragma once

#include <array>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Key : int {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Escape, Space, Enter, Left, Right, Up, Down,
    Count
};

struct PointerEvent {
    enum class Kind { Down, Up, Click } kind;
    Vec2 position;  // screen pixels, origin top-left
};

class Input {
public:
    // Reading (game code). While game input is blocked (a full-screen overlay), the joystick
    // reads as released and no key or press edges reach the game.
    Vec2 joystick() const { return blocked_ ? Vec2(0) : joystick_; }
    bool joystickHeld() const { return !blocked_ && held_; }
    bool joystickPressedThisFrame() const { return !blocked_ && pressed_; }
    bool joystickReleasedThisFrame() const { return !blocked_ && released_; }
    bool KeyDown(Key key) const { return !blocked_ && keysDown_[Index(key)]; }
    bool KeyHeld(Key key) const { return !blocked_ && keysHeld_[Index(key)]; }
    const std::vector<PointerEvent>& pointerEvents() const { return pointer_; }

    // Feeding (drivers).
    void SetJoystick(Vec2 axes);  // clamped to the unit circle
    void PressJoystick();
    void ReleaseJoystick();
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void AddPointerEvent(PointerEvent event) { pointer_.push_back(event); }
    void SetGameInputBlocked(bool blocked) { blocked_ = blocked; }
    bool gameInputBlocked() const { return blocked_; }

    // Clears this frame's edges.
    void EndFrame();

private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    Vec2 joystick_{0};
    bool held_ = false, pressed_ = false, released_ = false, blocked_ = false;
    std::array<bool, static_cast<size_t>(Key::Count)> keysDown_{}, keysHeld_{};
    std::vector<PointerEvent> pointer_;
};

}  // namespace engine
