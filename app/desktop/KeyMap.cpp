/*
 * Key codes are translated one at a time, while the joystick is built from stored state: the event
 * methods only note what is held, and Apply turns that into press or release edges and axes.
 */
#include "KeyMap.h"

namespace desktop {

std::optional<engine::Key> ToEngineKey(SDL_Keycode key) {
    // Relies on both SDL's letters and engine::Key running from A to Z without gaps: d becomes A +
    // 3.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (key - SDLK_a));
    switch (key) {
        case SDLK_ESCAPE: return engine::Key::Escape;
        case SDLK_SPACE: return engine::Key::Space;
        case SDLK_RETURN: return engine::Key::Enter;
        case SDLK_LEFT: return engine::Key::Left;
        case SDLK_RIGHT: return engine::Key::Right;
        case SDLK_UP: return engine::Key::Up;
        case SDLK_DOWN: return engine::Key::Down;
        default: return std::nullopt;
    }
}

void JoystickFromDesktop::KeyChanged(SDL_Keycode key, bool down) {
    switch (key) {
        case SDLK_a: case SDLK_LEFT: left_ = down; break;
        case SDLK_d: case SDLK_RIGHT: right_ = down; break;
        case SDLK_w: case SDLK_UP: up_ = down; break;
        case SDLK_s: case SDLK_DOWN: down_ = down; break;
        default: break;
    }
}

void JoystickFromDesktop::DragStarted(engine::Vec2 at) {
    dragging_ = true;
    dragStart_ = dragAt_ = at;
}
void JoystickFromDesktop::DragMoved(engine::Vec2 at) { dragAt_ = at; }
void JoystickFromDesktop::DragEnded() { dragging_ = false; }

void JoystickFromDesktop::Apply(engine::Input& input) {
    // Opposite keys cancel to 0, yet still count as held below.
    engine::Vec2 axes{float(right_) - float(left_), float(up_) - float(down_)};
    if (dragging_) {
        constexpr float kFullTilt = 80.f;  // pixels of drag for full speed
        const engine::Vec2 d = dragAt_ - dragStart_;
        // A drag overrides the keys. Mouse y grows downwards, hence the minus: 40 pixels right and
        // 80 up give (0.5, 1).
        axes = {d.x / kFullTilt, -d.y / kFullTilt};
    }
    const bool held = dragging_ || left_ || right_ || up_ || down_;
    if (held && !wasHeld_) input.PressJoystick();
    if (!held && wasHeld_) input.ReleaseJoystick();
    wasHeld_ = held;
    input.SetJoystick(axes);
}

}  // namespace desktop
