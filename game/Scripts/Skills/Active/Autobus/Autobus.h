// The bus run: once per cooldown buses cross the arena from random points of a square round the
// world origin, heading toward where the hero stood, damaging and shoving every enemy they touch.
#pragma once

#include <memory>

#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Random.h"

#include "Scripts/Ecs/Helper/SimplePool.h"
#include "Scripts/Ecs/Projectiles/EcsOnCollisionView.h"
#include "Scripts/Skills/Periodical.h"

namespace Infrastructure::Services {
class ParentService;
}

namespace Skills::Active {

class Autobus : public Periodical {
public:
    using InjectBase = Periodical;
    using BusPool = Ecs::Helper::SimplePool<Ecs::Projectiles::EcsOnCollisionView>;

    static constexpr int PooledBuses = 2;
    // Half the side of the square the buses start in, centred on the world origin.
    static constexpr float SpawnHalfSide = 15.f;
    static constexpr float SpawnHeight = 1.f;
    static constexpr float DriveSeconds = 10.f;
    static constexpr float DriveDistance = 100.f;
    static constexpr float PushShare = 10.f;

    void Construct(Infrastructure::Services::ParentService& parentService);

    void Activate() override;
    // Always sends a wave, with values computed just before.
    bool ActivateSkill() override;
    void InternalUpgrade() override {}
    void UpdateStats();
    void SpawnBulletsRoutine();
    engine::Vec3 GetRandomPoint();

    float CurrentBaseDamage() const { return ScaledByLevel(UpgradeType::AttackStrength); }
    float CurrentBaseRadius() const { return ScaledByLevel(UpgradeType::SkillRadius); }
    float CurrentPushPower() const { return ScaledByLevel(UpgradeType::PushPower); }

    float damage() const { return _damage; }
    float radius() const { return _radius; }
    float pushingPower() const { return _pushingPower; }
    BusPool* pool() const { return _pool.get(); }
    engine::Vec3 startScale() const { return _startScale; }

    void VisitFields(engine::FieldReader& fields) override;

private:
    void Hit(ecs::Entity enemy, const engine::Transform& bus) const;

    engine::TemplateRef _busPrefab;
    std::unique_ptr<BusPool> _pool;
    engine::Vec3 _startScale{1.f};
    float _damage = 0.f;
    float _radius = 0.f;
    float _pushingPower = 0.f;
    // Its own generator, seeded from the game's, so a seed replays the buses too.
    engine::Random _random;
};

}  // namespace Skills::Active
