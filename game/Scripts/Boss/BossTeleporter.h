// Steps a boss body forward out of an obstacle it keeps running into: while the contact lasts,
// a jump of a few units ahead every little while, with a flash where it leaves and lands.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class BossTeleporter : public engine::Component {
public:
    static constexpr const char* ObstacleTag = "obstacle";
    // Between the flash and the jump.
    static constexpr float FlashSeconds = 0.3f;

    void OnCollisionEnter(engine::Component& other) override;
    void OnCollisionExit(engine::Component& other) override;

    bool inTeleport() const { return _inTeleport; }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine Teleport();
    void MoveTo(engine::Vec3 position);

    float _distance = 6.f;
    float time = 1.f;
    engine::TemplateRef _teleportParticleStart;
    engine::TemplateRef _teleportParticleFinish;
    bool _inTeleport = false;
};
