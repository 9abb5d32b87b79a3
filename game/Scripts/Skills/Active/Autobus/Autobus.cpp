/*
 * Sends out waves of buses, each a pooled projectile that damages and pushes the enemies it
 * touches. ActivateSkill refreshes the values, then SpawnBulletsRoutine takes buses from the pool,
 * aims them and hands them to the projectile helpers for movement, contact and timed return.
 * Construct must run first, since it builds the pool. Damage and push are read at contact, while a
 * bus keeps the size it was given at its start.
 */
#include "Scripts/Skills/Active/Autobus/Autobus.h"

#include <stdexcept>

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Ecs/Helper/ProjectileExtension.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Skills/SkillMath.h"
#include "Scripts/Skills/SkillPlaces.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Autobus, "Autobus");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<Autobus>();

using Ecs::Helper::ProjectileExtension;
using Ecs::Projectiles::EcsOnCollisionView;

void Autobus::Construct(Infrastructure::Services::ParentService& parentService) {
    if (!_busPrefab) throw std::logic_error("skill on \"" + object().name() + "\" has no _busPrefab");
    // The skill draws from its own generator, so its spawn points do not advance the shared
    // sequence beyond this one seed.
    _random.Seed(engine::Random::Shared().NextU32());
    _pool = std::make_unique<BusPool>(*_busPrefab.value, &ProjectilesContainer(&parentService), PooledBuses);
    // The template's scale, as a bus made from it has it.
    EcsOnCollisionView& first = _pool->Get();
    // Read before any wave rescales a bus. Spawning multiplies this stored scale, not the bus's
    // current one, so a reused bus does not grow from trip to trip.
    _startScale = first.transform().localScale();
    _pool->Return(first);
}

void Autobus::Activate() {
    // The first wave leaves in here, with values computed just before it.
    Periodical::Activate();
    // From here on a new level or attack strength refreshes the values between waves too, and
    // buses already driving hit with them.
    RecomputeOnLevel([this] { UpdateStats(); });
    RecomputeOnCurrentFloat(UpgradeType::AttackStrength, [this] { UpdateStats(); });
}

void Autobus::UpdateStats() {
    _damage = CurrentBaseDamage();
    _radius = CurrentBaseRadius();
    _pushingPower = CurrentPushPower();
}

bool Autobus::ActivateSkill() {
    // Needed here as well, because the first wave leaves before Activate has set up its recompute
    // hooks.
    UpdateStats();
    SpawnBulletsRoutine();
    return true;
}

engine::Vec3 Autobus::GetRandomPoint() {
    const auto r1 = static_cast<float>(_random.NextDouble());
    const auto r2 = static_cast<float>(_random.NextDouble());
    // Maps each draw from 0..1 onto a square centred on the world origin, not on the hero: 0 gives
    // -SpawnHalfSide, 0.5 the centre, 0.75 half of SpawnHalfSide.
    return {(r1 * 2.f - 1.f) * SpawnHalfSide, SpawnHeight, (r2 * 2.f - 1.f) * SpawnHalfSide};
}

void Autobus::SpawnBulletsRoutine() {
    if (!_pool) throw std::logic_error("a skill was used before injection");
    // The statistic counts extra buses: 0 still sends one, 2 sends three.
    const int buses = Stats().GetCurrentInt(UpgradeType::ProjectilesCount).Value() + 1;
    for (int i = 0; i < buses; ++i) {
        const engine::Vec3 from = GetRandomPoint();
        const engine::Vec3 hero = transform().position();
        EcsOnCollisionView& bus = _pool->Get(from);
        engine::Transform& busTransform = bus.transform();
        busTransform.SetLocalScale(_startScale * _radius);
        // A hero on the very spawn point gives no heading: the bus then drives along +z.
        engine::Vec3 heading = UnitOrZero(engine::Flat(hero - from));
        if (heading == engine::Vec3(0.f)) heading = engine::kForward;
        // Both points are taken from the world origin, not from the start.
        busTransform.LookAt(heading * DriveDistance);

        const ecs::Entity entity = ProjectileExtension::CreateProjectile(bus);
        // Timed with the same DriveSeconds as the move below, so the bus goes back to the pool as
        // its drive ends.
        ProjectileExtension::ReturnToPoolAfterTime(entity, DriveSeconds, *_pool);
        // The contact callback runs after this loop has moved on, so it holds handles it can test
        // instead of raw pointers.
        const engine::Handle<Autobus> self(this);
        const engine::Handle<engine::Transform> busHandle(&busTransform);
        ProjectileExtension::DoOnContact(entity, [self, busHandle](ecs::Entity enemy) {
            // The values at the time of contact; a skill gone (the run ended) hits no more.
            const Autobus* skill = self.get();
            const engine::Transform* driving = busHandle.get();
            if (skill != nullptr && driving != nullptr) skill->Hit(enemy, *driving);
        });
        ProjectileExtension::SetMoving(entity, busTransform.forward() * DriveDistance, DriveSeconds,
                                       tween::Ease::Linear);
    }
}

void Autobus::Hit(ecs::Entity enemy, const engine::Transform& bus) const {
    using Ecs::Helper::Extension;
    Extension::AddDamage(enemy, _damage, true);
    Extension::AddForwardPush(enemy, bus, _pushingPower * PushShare);
}

void Autobus::VisitFields(engine::FieldReader& fields) {
    // The base class reads its own fields here; without this call the override would leave them
    // unread.
    Periodical::VisitFields(fields);
    fields("_busPrefab", _busPrefab);
}

}  // namespace Skills::Active
