/*
 * Swings a socket's two launcher doors about the x axis, by 150 degrees in opposite directions
 * over half a second, on doors wired in as visited fields.
 */
#include "Scripts/Skills/BossSkills/DroidMissles/StartDroidRocketSocket.h"

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "tween/Tween.h"

namespace Skills::BossSkills::DroidMissles {

ENGINE_REGISTER_COMPONENT(StartDroidRocketSocket, "StartDroidRocketSocket");
ENGINE_REGISTER_COMPONENT(SocketPosition, "SocketPosition");

void StartDroidRocketSocket::VisitFields(engine::FieldReader& fields) {
    fields("_upperRocketLauncherDoor", _upperRocketLauncherDoor)("_lowerRocketLauncherDoor", _lowerRocketLauncherDoor);
}

void StartDroidRocketSocket::Launch() {
    // Each door is checked on its own, so a missing one still leaves the other to open.
    if (engine::Transform* door = _upperRocketLauncherDoor.get())
        tween::Rotate(*door, {-OpenDegrees, 0.f, 0.f}, OpenSeconds, tween::Space::World);
    if (engine::Transform* door = _lowerRocketLauncherDoor.get())
        tween::Rotate(*door, {OpenDegrees, 0.f, 0.f}, OpenSeconds, tween::Space::Local);
}

}  // namespace Skills::BossSkills::DroidMissles
