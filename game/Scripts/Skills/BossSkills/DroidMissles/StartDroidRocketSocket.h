// A rocket socket on a boss's body; launching opens its two doors, which stay open.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Transform;
}

namespace Skills::BossSkills::DroidMissles {

class StartDroidRocketSocket : public engine::Component {
public:
    static constexpr float OpenSeconds = 0.5f;
    static constexpr float OpenDegrees = 150.f;

    void Launch();
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::Transform> _upperRocketLauncherDoor;
    engine::Handle<engine::Transform> _lowerRocketLauncherDoor;
};

// A marker on a socket's launch point; it carries nothing.
class SocketPosition : public engine::Component {};

}  // namespace Skills::BossSkills::DroidMissles
