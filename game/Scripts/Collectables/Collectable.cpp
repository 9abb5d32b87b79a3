/*
 * Carries a pick-up from its appearance to its use. OnCreate makes an ECS entity that spins it,
 * and OnEnable and OnDisable switch that entity on and off, while the spawner keeps a list and a
 * visible count that the pick-up must leave again. Collect stores the services for the effect; a
 * chest is then used at once, and other kinds lift, fly to the collect point in Fly, call
 * CollectableUse and end in Finish.
 */
#include "Scripts/Collectables/Collectable.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tween/Tween.h"

#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Rotation/RotationComponent.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"

namespace Collectables {

ENGINE_REGISTER_COMPONENT(Collectable, "Collectable");

namespace {

constexpr float kPopScale = 0.1f;
constexpr float kPopShrinkSeconds = 0.01f;
constexpr float kPopGrowSeconds = 0.3f;

}  // namespace

// One never made live gets no OnDestroy: it leaves the spawner's list here instead.
Collectable::~Collectable() { RemoveFromSpawner(); }

void Collectable::VisitFields(engine::FieldReader& fields) {
    fields("_type", _type);
    const int type = static_cast<int>(_type);
    // The check relies on Bomb and Chest being the lowest and highest kinds; a new kind outside
    // them would be refused here.
    if (type < static_cast<int>(CollectableTypes::Bomb) || type > static_cast<int>(CollectableTypes::Chest))
        fields.Fail("_type", "expected a pick-up kind from 0 (bomb) to 7 (chest)");
}

void Collectable::OnCreate() {
    // Without a world the pick-up gets no entity, and the later steps skip their ECS part because
    // _hasEntity is not set.
    if (!Ecs::EcsStartup::HasWorld()) return;
    ecs::World& world = Ecs::EcsStartup::World();
    _entity = world.NewEntity();
    world.Get<Ecs::Rotation::RotationComponent>(_entity).RotationSpeed = Spin;
    world.Get<Ecs::Movement::TransformComponent>(_entity).Transform = engine::Handle<engine::Transform>(&transform());
    _hasEntity = true;
}

// Kinds not listed, including newly added ones, appear at full size without the pop.
bool Collectable::PopsIn() const {
    switch (_type) {
        case CollectableTypes::Bomb:
        case CollectableTypes::CoinBag:
        case CollectableTypes::Freeze:
        case CollectableTypes::Heal:
        case CollectableTypes::Magnet:
        case CollectableTypes::Chest:
            return true;
        default:
            return false;
    }
}

void Collectable::OnEnable() {
    engine::Transform& t = transform();
    // The full scale is taken only while none is stored. Taking it on each enable could catch a
    // reused object in the middle of its pop and keep the shrunken size.
    if (glm::length(_startScale) < 1e-5f) _startScale = t.localScale();
    if (PopsIn()) {
        tween::MakeSequence()
            .Append(tween::Scale(t, engine::Vec3(kPopScale), kPopShrinkSeconds))
            .Append(tween::Scale(t, _startScale, kPopGrowSeconds).SetEase(tween::Ease::OutBack));
    }
    // A chest lies still.
    if (_type != CollectableTypes::Chest && _hasEntity && Ecs::EcsStartup::HasWorld())
        Ecs::EcsStartup::World().Get<Ecs::Flags::Active>(_entity);
}

void Collectable::OnDisable() {
    // Going inactive raises no visibility callback: leave the count here.
    RemoveVisible();
    if (_hasEntity && Ecs::EcsStartup::HasWorld()) Ecs::EcsStartup::World().Del<Ecs::Flags::Active>(_entity);
}

void Collectable::OnDestroy() {
    RemoveVisible();
    RemoveFromSpawner();
    if (_hasEntity && Ecs::EcsStartup::HasWorld()) Ecs::EcsStartup::World().DestroyEntity(_entity);
    // Cleared so that a later callback does not touch the destroyed entity.
    _hasEntity = false;
}

void Collectable::SetCollectablesSpawner(Infrastructure::Services::Collectables::CollectablesSpawnerService& spawner) {
    if (_collectablesSpawner.get() != &spawner) RemoveFromSpawner();  // listed in one spawner at most
    _collectablesSpawner = &spawner;
    spawner.AddCollectable(*this);
}

void Collectable::RemoveFromSpawner() {
    if (auto* spawner = _collectablesSpawner.get()) spawner->RemoveCollectable(*this);
    _spawnerIndex = -1;  // a spawner that is gone keeps no list
}

void Collectable::AddVisible() {
    if (_countedVisible) return;
    auto* spawner = _collectablesSpawner.get();
    if (spawner == nullptr) return;
    // The flag keeps the spawner's answer, so only an increase it accepted is taken back later.
    _countedVisible = spawner->ChangeVisible(_type, +1);
}

void Collectable::RemoveVisible() {
    if (!_countedVisible) return;
    // Cleared before the decrease, so OnDisable followed by OnDestroy lowers the count once, not
    // twice.
    _countedVisible = false;
    if (auto* spawner = _collectablesSpawner.get()) spawner->ChangeVisible(_type, -1);
}

void Collectable::Collect(engine::Transform& collectPoint,
                          Infrastructure::Services::Experience::ExperienceService& experienceService,
                          Infrastructure::Services::PlayerStatsService& playerStatsService,
                          Infrastructure::Services::EnemyDeath::EnemyDeathService& enemyDeathService,
                          Infrastructure::Factories::EnemyFactory& enemyFactory,
                          Infrastructure::Services::BonusStats::BonusStatsService& bonusStatsService,
                          Infrastructure::Services::Chest::ChestScreenService& screenService) {
    // Built with the point's life token, which lets Fly notice that the point has gone.
    Target = engine::Handle<engine::Transform>(&collectPoint, collectPoint.life());
    ExperienceService = &experienceService;
    PlayerStatsService = &playerStatsService;
    EnemyDeathService = &enemyDeathService;
    EnemyFactory = &enemyFactory;
    BonusStatsService = &bonusStatsService;
    ScreenService = &screenService;
    object().SetLayer(CollectedLayer);

    if (_type == CollectableTypes::Chest) {
        // Leaves the list before the use, because a chest's CollectableUse also removes the
        // object; the return below keeps the rest of this method off it.
        RemoveFromSpawner();
        CollectableUse();
        return;
    }
    _inFlight = true;
    engine::Transform& t = transform();
    tween::MoveY(t, t.position().y + LiftHeight, LiftSeconds)
        .SetEase(tween::Ease::OutBack)
        .OnComplete([this] {
            // The pick-up may have been switched off during the lift, and then no flight starts.
            if (IsActiveAndEnabled()) StartRoutine(Fly());
        });
}

engine::Routine Collectable::Fly() {
    if (!Target) {
        Finish();
        co_return;
    }
    // Until this moment, through the whole lift, the pick-up is still in the spawner's list.
    RemoveFromSpawner();
    const engine::Vec3 start = transform().position();
    // SpeedPerUnit is a time per unit of distance: a larger value means a slower flight. The
    // duration is fixed here, so a target that moves away changes the pace, not the arrival time.
    const float duration = engine::Distance(start, Target->position()) * SpeedPerUnit;
    float elapsed = 0.f;
    for (;;) {
        engine::Transform* target = Target.get();
        // The hero went (the run was reset): no effect, and never a look at what is gone.
        if (target == nullptr) {
            Finish();
            co_return;
        }
        // A zero duration goes straight to 1, which avoids dividing 0 by 0 when the pick-up starts
        // on the target.
        const float k = duration > 0.f ? std::min(elapsed / duration, 1.f) : 1.f;
        // Blends from the fixed start to the target's present position: halfway through the
        // duration k is 0.5 and the pick-up is midway, and at 1 it meets even a moving target.
        transform().SetPosition(start + (target->position() - start) * k);
        // Tested after the move, so the pick-up is on the target before its effect runs.
        if (elapsed >= duration) break;
        co_await engine::NextFrame();
        elapsed += engine::Time::Delta();
    }
    // The effect comes before Finish, which gives the object to the pool or destroys it.
    CollectableUse();
    Finish();
}

void Collectable::Finish() {
    // Reset before the hand-over, so an object reused from the pool does not count as flying.
    _inFlight = false;
    DestroyCollectable();
}

void Collectable::DestroyCollectable() {
    // Destruction is only the fallback for an object the pool does not take back.
    if (TryReturnToPool()) return;
    engine::Destroy(object());
}

}  // namespace Collectables
