// An enemy's or the boss's health: takes the damage the combat world deals, flashes when hit,
// and carries the bomb pick-up's kill.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "rx/ReactiveProperty.h"

#include "Scripts/Enemy/EnemyType.h"
#include "Scripts/Interfaces/IDamageable.h"

namespace Enemy {

class EffectsHolder;

class EnemyHealth : public engine::Component, public Interfaces::IDamageable {
public:
    // The emission colour property the flash writes.
    static constexpr const char* EmissionColor = "_EmissionColor";
    static constexpr float FlashSeconds = 0.25f;
    static constexpr float BombDelaySeconds = 0.5f;

    // Starts at 0; the spawner's parameters set it. Publishes changes only.
    rx::ReactiveProperty<float> Health{0.f};
    engine::Handle<Enemy::EffectsHolder> EffectsHolder;

    Enemy::EnemyType EnemyType() const { return _enemyType; }

    // Lowers health by `damage`, never below 0 and never raising it, then flashes.
    void TakeDamage(float damage) override;
    // The hit flash: from the highlight back to the hidden emission in 0.25 s of game time.
    void Hit();
    // Half a second of real time (so also during a pause), then a certain kill for a creep and
    // a quarter of the health for anyone else. Hosted by the caller.
    engine::Routine BombKill();
    void SetColor(engine::Color color);

    engine::Color highlight() const { return _highlight; }
    engine::Color hide() const { return _hide; }

    void OnCreate() override;
    void OnEnable() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Routine Flash();

    Enemy::EnemyType _enemyType = Enemy::EnemyType::Creep;
    engine::RoutineHandle _damageCoroutine;
    std::vector<engine::Handle<engine::Renderer>> _renderers;
    engine::PropertyBlock _mbp;
    // Over-bright, so the flash shows through any lighting.
    engine::Color _highlight{1024.f, 1024.f, 1024.f, 1.f};
    engine::Color _hide{0.f, 0.f, 0.f, 1.f};
    bool _cached = false;
};

}  // namespace Enemy
