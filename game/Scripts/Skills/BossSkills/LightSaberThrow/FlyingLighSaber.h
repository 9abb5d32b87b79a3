// The boss's thrown saber: it flies at 20 units a second to its mark (at saber height) or until
// it has cut ten times, removes the mark, and flies back to its thrower; back, the boss holds
// it again. Every body it enters on the way out or back is cut.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

class BossSaber;

namespace Skills::BossSkills::LightSaberThrow {
class LightSaberThrow;
class SkillPrepareZone;
}  // namespace Skills::BossSkills::LightSaberThrow

class FlyingLighSaber : public engine::Component {
public:
    static constexpr float UnitsPerSecond = 20.f;
    static constexpr float FlightHeight = 1.5f;
    static constexpr float TargetHeight = 0.5f;
    static constexpr float ArriveWithin = 0.01f;
    static constexpr float BackWithin = 0.2f;
    static constexpr float SpeedPerUnit = 0.08f;

    void ThrowSaber(float damage, float speed, float range, engine::Vec3 target, engine::Transform& player,
                    int hitCount, BossSaber* bossSaber, Skills::BossSkills::LightSaberThrow::SkillPrepareZone* flyingZone,
                    Skills::BossSkills::LightSaberThrow::LightSaberThrow& lightSaberThrow);
    void StartMoveToBoss();

    bool returning() const { return _returning; }

    void OnFrame() override;
    void OnTriggerEnter(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    void FlyOut(float step);
    void FlyBack(float step);
    void Finish();

    float _speed = 1.f;
    float _damage = 0.f;
    float _range = 0.f;
    engine::Handle<engine::Transform> _player;
    engine::Vec3 _target{0.f};
    int _hitCount = 10;
    engine::Handle<BossSaber> _bossSaber;
    engine::Handle<Skills::BossSkills::LightSaberThrow::SkillPrepareZone> _flyingZone;
    engine::Handle<Skills::BossSkills::LightSaberThrow::LightSaberThrow> _lightSaberThrow;
    bool _flying = false;
    bool _returning = false;
};
