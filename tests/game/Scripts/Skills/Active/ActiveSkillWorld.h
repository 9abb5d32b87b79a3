// The weapon tests' world with what the area skills reach on a body: its effects holder, its
// kind (creep, mini-boss, boss) and whether a stun was asked for.
#pragma once

#include <string>
#include <type_traits>

#include "../SkillWorld.h"
#include "engine/Fields.h"

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EnemyType.h"
#include "Scripts/Player/FixedRotationPoint.h"

namespace SkillTests {

class ActiveSkillWorld : public SkillWorld {
protected:
    // The run's start with the skill as the hero's start skill.
    template <class T>
    T& Take(const char* path) {
        StartAsRanger();
        holder().AddSkill(&Data(path));
        Skills::Skill* skill = nullptr;
        EXPECT_TRUE(holder().Has(&Data(path), &skill));
        return *dynamic_cast<T*>(skill);
    }
    void LevelUp(const char* path) { holder().AddSkill(&Data(path)); }

    // A body with an effects holder; `kind` decides the creep flag too.
    Body Target(engine::Vec3 position, Enemy::EnemyType kind = Enemy::EnemyType::Creep) {
        Body body = Enemy(position, kind == Enemy::EnemyType::Creep);
        auto& effects = body.object->AddComponent<Enemy::EffectsHolder>();
        body.health->EffectsHolder = engine::Handle<Enemy::EffectsHolder>(&effects);
        const engine::Json data{{"_enemyType", static_cast<int>(kind)}};  // the reader keeps a reference
        engine::FieldReader fields(data, "test");
        body.health->VisitFields(fields);
        return body;
    }

    // The hero's rotation-free point, as a run makes it.
    engine::Transform& RotationFreePoint() {
        engine::SceneObject& point = engine::CreateObject("FixedRotationPoint", &hero.transform());
        point.AddComponent<Player::FixedRotationPoint>();
        return point.transform();
    }

    // Frames until `latest()` names a thing other than the one it named at the call (which may
    // be gone by then); -1 when none comes within `limit`.
    template <class Latest>
    int UntilNew(Latest latest, int limit = 600) {
        using T = std::remove_pointer_t<decltype(latest())>;
        const engine::Handle<T> last(latest());
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            T* now = latest();
            if (now != nullptr && now != last.get()) return frame;
        }
        return -1;
    }

    bool Stunned(const Body& body) {
        return world().Has<Ecs::Abilities::Stun::AddStun>(body.entity) ||
               world().Has<Ecs::Abilities::Stun::StunComponent>(body.entity);
    }
};

}  // namespace SkillTests
