// What the desktop's keyboard and mouse mean to the game: keys to engine keys, the joystick from
// WASD/arrows or a mouse drag.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Input.h"

namespace desktop {

std::optional<engine::Key> ToEngineKey(SDL_Keycode key);

// Turns held direction keys and a mouse drag into joystick axes (x right, y up on screen).
class JoystickFromDesktop {
public:
    void KeyChanged(SDL_Keycode key, bool down);
    void DragStarted(engine::Vec2 at);
    void DragMoved(engine::Vec2 at);
    void DragEnded();
    // Feeds the engine's input: press and release edges and the axes.
    void Apply(engine::Input& input);

private:
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    bool dragging_ = false, wasHeld_ = false;
    engine::Vec2 dragStart_{0}, dragAt_{0};
};

}  // namespace desktop
