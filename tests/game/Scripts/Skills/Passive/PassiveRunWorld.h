// The game scene with a run's hero switched on, for the passives that need the hero itself:
// skills taken through the holder, its entity, creeps and mini-bosses from the enemy factory.
#pragma once

#include <stdexcept>
#include <string>

#include "ecs/Ecs.h"

#include "game/Scripts/Player/HeroWorld.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Enemy/Unit.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/Skills/Skill.h"

namespace PassiveTests {

class PassiveRun : public HeroTests::HeroWorld {
protected:
    using UpgradeType = Infrastructure::StaticData::UpgradeType;
    using SkillData = Infrastructure::StaticData::SkillData;

    // A run's hero without its start skills, so no shot of theirs adds hits of its own.
    void SetUp() override {
        HeroWorld::SetUp();
        StartRun();
        while (!Holder().ActiveSkills().empty()) Holder().RemoveSkill(Holder().ActiveSkills().front().first);
        Frames(1);
    }

    Infrastructure::Services::Skills::SkillHolderService& Holder() {
        return Get<Infrastructure::Services::Skills::SkillHolderService>();
    }
    const SkillData& Passive(const std::string& name) {
        return rt.resources().Load<SkillData>("Skills/Passive/" + name);
    }
    // Picks the passive (a new one or a level more) and returns it as the holder has it.
    template <class T>
    T& Take(const std::string& name) {
        Holder().AddSkill(&Passive(name));
        Skills::Skill* skill = nullptr;
        Holder().Has(&Passive(name), &skill);
        T* typed = dynamic_cast<T*>(skill);
        if (typed == nullptr) throw std::logic_error(name + " is not held as the expected class");
        return *typed;
    }

    ecs::World& World() { return Ecs::EcsStartup::World(); }
    Player::PlayerHealth& Health() { return *Factory().Player->GetComponent<Player::PlayerHealth>(); }
    float Max() { return Stat(UpgradeType::Health).Value(); }
    engine::Vec3 HeroAt() { return Factory().PlayerTransform->position(); }

    // "Zombie" is a creep, "Ogre" a mini-boss; either survives every hit of these tests.
    ::Enemy::Unit& Spawn(const char* kind, engine::Vec3 offset) {
        ::Enemy::Unit& unit = Get<Infrastructure::Factories::EnemyFactory>().CreateEnemy(
            rt.resources().LoadTemplate(std::string("Enemies/") + kind), HeroAt() + offset);
        unit.GetComponent<::Enemy::EnemyHealth>()->Health.SetValue(Tough);
        return unit;
    }
    static constexpr float Tough = 1e6f;
    static ecs::Entity EntityOf(::Enemy::Unit& unit) { return unit.GetComponent<::Enemy::EntityHolder>()->EcsEntity; }
};

}  // namespace PassiveTests
