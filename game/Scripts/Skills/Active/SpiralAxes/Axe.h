// An axe circling the hero: it damages what it touches on entering, once more 0.24 s later while
// still touching, and on leaving; each hit uses one of its hits, and the last one makes it
// shrink away and leave its place to a new axe.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Enemy {
class EntityHolder;
}

namespace Skills::Active {

class SpiralAxes;

class Axe : public engine::Component {
public:
    static constexpr float FollowUpSeconds = 0.24f;
    static constexpr float ShrinkSeconds = 0.6f;
    static constexpr float ShrunkScale = 0.0001f;

    void SetParametres(float damage, SpiralAxes& spiral, float amount);
    // New damage; the hits left change by `additionalAmount`.
    void UpdateParametres(float damage, float additionalAmount);
    bool IsTargetAlive() const;
    void CustomDestroy();

    float damage() const { return _damage; }
    float amount() const { return _amount; }
    bool shrinking() const { return _shrinking; }

    void OnTriggerEnter(engine::Component& other) override;
    void OnTriggerExit(engine::Component& other) override;

private:
    engine::Routine ContinueAttack();
    void Hit(const Enemy::EntityHolder& body);
    void StopFollowUp();

    engine::Handle<SpiralAxes> _spiral;
    float _damage = 0.f;
    float _amount = 1.f;
    engine::Handle<Enemy::EntityHolder> _targetHealth;
    engine::RoutineHandle _inAttack;
    bool _shrinking = false;
};

}  // namespace Skills::Active
