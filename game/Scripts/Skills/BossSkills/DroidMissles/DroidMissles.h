// The boss opens its two rocket sockets and fires missiles from them in turn, 0.5 s apart.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

namespace Skills::BossSkills::DroidMissles {

class StartDroidRocketSocket;

class DroidMissles : public BossSkillBehaviour {
public:
    static constexpr float GapSeconds = 0.5f;

    engine::Routine Activate() override;
    // The boss's own two sockets, else the first two in the scene.
    void InitializeStartSockets();
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _droidMissile;
    engine::Handle<StartDroidRocketSocket> _rocketStartPoint0;
    engine::Handle<StartDroidRocketSocket> _rocketStartPoint1;
    engine::Handle<engine::Transform> _pointOfRocket;
    int _switcher = 0;
};

}  // namespace Skills::BossSkills::DroidMissles
