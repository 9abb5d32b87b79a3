/*
 * Holds a body's health and answers damage with a flash of emission colour. TakeDamage writes
 * Health, which tells its subscribers, and then Hit restarts Flash, which paints through SetColor
 * the renderers gathered in OnCreate. BombKill takes the same path after its wait.
 */
#include "Scripts/Enemy/EnemyHealth.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "glm/common.hpp"

#include "Scripts/Enemy/EffectsHolder.h"

namespace Enemy {

ENGINE_REGISTER_COMPONENT(EnemyHealth, "EnemyHealth");

void EnemyHealth::VisitFields(engine::FieldReader& fields) {
    fields("_enemyType", _enemyType)("_highlight", _highlight)("_hide", _hide);
    const int type = static_cast<int>(_enemyType);
    if (type < static_cast<int>(Enemy::EnemyType::Boss) || type > static_cast<int>(Enemy::EnemyType::Creep))
        fields.Fail("_enemyType", "expected 0 (boss), 1 (mini-boss) or 2 (creep)");
}

void EnemyHealth::OnCreate() {
    // A second run would add the same renderers again.
    if (_cached) return;
    _cached = true;
    EffectsHolder = engine::Handle<Enemy::EffectsHolder>(GetComponent<Enemy::EffectsHolder>());
    std::vector<engine::Renderer*> renderers;
    object().GetComponentsInChildren(renderers, true);
    _renderers.reserve(renderers.size());
    for (engine::Renderer* renderer : renderers) _renderers.emplace_back(renderer);
}

void EnemyHealth::OnEnable() { SetColor(_hide); }

void EnemyHealth::TakeDamage(float damage) {
    const float health = Health.Value();
    // From 10, damage 3 leaves 7, damage 15 leaves 0, and damage -5 leaves 10. The clamp needs a
    // current health that is not negative.
    Health = std::clamp(health - damage, 0.f, health);
    Hit();
}

void EnemyHealth::Hit() {
    if (!object().activeInHierarchy()) return;
    // Two flashes at once would overwrite each other's colour every frame.
    if (_damageCoroutine.running()) StopRoutine(_damageCoroutine);
    _damageCoroutine = StartRoutine(Flash());
}

engine::Routine EnemyHealth::Flash() {
    const double start = engine::Time::Now();
    const double end = start + FlashSeconds;
    SetColor(_highlight);
    while (engine::Time::Now() < end) {
        // Halfway, at 0.125 s, t is 0.5 and the default highlight of 1024 has faded to 512.
        const float t = std::clamp(static_cast<float>(engine::Time::Now() - start) * (1.f / FlashSeconds), 0.f, 1.f);
        SetColor(glm::mix(_highlight, _hide, t));
        co_await engine::NextFrame();
    }
    SetColor(_hide);
}

engine::Routine EnemyHealth::BombKill() {
    co_await engine::WaitRealSeconds(BombDelaySeconds);
    const float health = Health.Value();
    // The extra 1 is clamped away, so a creep ends at 0; a boss at 200 loses 50.
    TakeDamage(_enemyType == Enemy::EnemyType::Creep ? health + 1.f : health / 4.f);
}

void EnemyHealth::SetColor(engine::Color color) {
    _mbp.SetColor(EmissionColor, color);
    for (const auto& handle : _renderers)
        if (engine::Renderer* renderer = handle.get()) renderer->SetPropertyBlock(_mbp);
}

}  // namespace Enemy
