// The emitter of a pellet fan: it sends _amount pellets 30 units out from itself, turned from
// the hero's direction by k x 120 / _amount degrees (those beyond 60 folded to the left).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Transform;
}

namespace Skills::BossSkills::ShotGun {

class ShotGunZoneDestroyer : public engine::Component {
public:
    static constexpr float FanDegrees = 120.f;
    static constexpr float RightDegrees = 60.f;
    static constexpr float LingerSeconds = 0.5f;

    // The turns of the pellets, in degrees about the vertical (positive to the right).
    static std::vector<float> FanAngles(int amount);

    void SetParameters(float damage, engine::Handle<engine::Transform> player, int amount,
                       engine::Handle<engine::Transform> parent);
    void ShotGunEmitting();

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _shotGunPrefab;
    float _distance = 30.f;
    float _damage = 0.f;
    engine::Handle<engine::Transform> _playerTransform;
    int _amount = 0;
    engine::Handle<engine::Transform> _parent;
};

}  // namespace Skills::BossSkills::ShotGun
