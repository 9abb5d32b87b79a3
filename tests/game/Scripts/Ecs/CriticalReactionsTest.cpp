// The blast and life-steal passives react to critical hits on enemies, each at most once per
// 0.3 s; a spent delay waits for the next critical hit, which then reacts at once.
#include "EcsFixture.h"
#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/Components/Skills/Boom/BoomSkillComponent.h"
#include "Scripts/Ecs/Components/Skills/Vampire/VampireComponent.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"

namespace EcsTests {
namespace {

using Ecs::Components::Skills::Boom::BoomSkillComponent;
using Ecs::Components::Skills::Boom::IBoom;
using Ecs::Components::Skills::Vampire::IVampire;
using Ecs::Components::Skills::Vampire::VampireComponent;
using Ecs::Helper::Extension;
using Ecs::Movement::TransformComponent;

// Stands in for both of the hero's passives and records what they are told: the place of each
// blast and the damage behind each life-steal. The fixture hangs it on a hero through two handles,
// and Enemy makes the targets. A test queues hits with Extension::AddDamage, lets Frame process
// them and advance the time, then compares the records. Each enemy has its own position and most
// hits their own size, so a record also tells which hit was answered.
struct FakeSkills : engine::Trackable, IBoom, IVampire {
    void Boom(engine::Vec3 target) override { booms.push_back(target); }
    void Vampire(float damage) override { heals.push_back(damage); }
    std::vector<engine::Vec3> booms;
    std::vector<float> heals;
};

class CriticalReactions : public EcsFixture {
protected:
    // This hero gets neither Active, a transform nor health: the flag and the two skill components
    // are enough for the reactions. The members are built before this body runs, so the handles
    // can already point at skills.
    CriticalReactions() {
        const ecs::Entity hero = world().NewEntity();
        world().Get<Ecs::Flags::PlayerFlag>(hero);
        world().Get<BoomSkillComponent>(hero).BoomBoost = engine::Handle<IBoom>(&skills, skills.life());
        world().Get<VampireComponent>(hero).VampireGlasses = engine::Handle<IVampire>(&skills, skills.life());
    }

    // Enemies of one test share the fixture's health, so they are told apart by position and not
    // by damage taken.
    ecs::Entity Enemy(engine::Vec3 position) {
        engine::SceneObject& object = engine::CreateObject("enemy");
        object.transform().SetPosition(position);
        const ecs::Entity e = world().NewEntity();
        world().Get<Ecs::Flags::EnemyFlag>(e);
        world().Get<Ecs::Flags::Active>(e);
        world().Get<TransformComponent>(e).Transform = &object.transform();
        world().Get<Ecs::Components::HealthComponent>(e).Damageable = health.handle();
        return e;
    }

    FakeSkills skills;
    FakeHealth health;
};

TEST_F(CriticalReactions, OncePerDelayAtTheFirstCriticallyHitEnemy) {
    SetCritical(100, 2);
    const ecs::Entity a = Enemy({1, 0, 0});
    const ecs::Entity b = Enemy({2, 0, 0});
    // Both hits are critical in the same frame, worth 5 * 2 = 10 and 7 * 2 = 14. Only the first is
    // answered, with a blast at x = 1 and a heal from 10.
    Extension::AddDamage(a, 5, true);
    Extension::AddDamage(b, 7, true);
    Frame(0.15f);
    EXPECT_EQ(skills.booms, std::vector<engine::Vec3>{engine::Vec3(1, 0, 0)});
    EXPECT_EQ(skills.heals, std::vector<float>{10});

    Extension::AddDamage(b, 7, true);
    Frame(0.15f);  // within the delay
    EXPECT_EQ(skills.booms.size(), 1u);
    EXPECT_EQ(skills.heals.size(), 1u);

    // The hit inside the delay was dropped, not saved up: after this one the heals are 10 and 14,
    // with no second 14 between or behind them.
    Extension::AddDamage(b, 7, true);
    Frame(0.15f);  // 0.3 s after the first
    EXPECT_EQ(skills.booms, (std::vector<engine::Vec3>{{1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(skills.heals, (std::vector<float>{10, 14}));
}

TEST_F(CriticalReactions, PlainHitsSetNothingOffAndTheNextCriticalHitReactsAtOnce) {
    const ecs::Entity enemy = Enemy({3, 0, 0});
    // Ten frames of 0.1 s make a full second, over three delays long, so the delay is spent well
    // before the first critical hit.
    for (int i = 0; i < 10; ++i) {
        Extension::AddDamage(enemy, 5, false);
        Frame(0.1f);
    }
    EXPECT_TRUE(skills.booms.empty());
    EXPECT_TRUE(skills.heals.empty());

    SetCritical(100, 3);
    Extension::AddDamage(enemy, 5, true);
    // The frame is far shorter than the 0.3 s delay, so a reaction here cannot come from a delay
    // that began with this hit. The heal is 5 * 3 = 15.
    Frame(0.02f);
    EXPECT_EQ(skills.booms.size(), 1u);
    EXPECT_EQ(skills.heals, std::vector<float>{15});
}

// The damage taken, 5 * 2 = 10, proves that the roll was critical, so the empty records are due to
// the missing EnemyFlag and not to a plain hit.
TEST_F(CriticalReactions, CriticalHitsOnTheHeroAreNotEnemies) {
    SetCritical(100, 2);
    FakeHealth heroHealth;
    engine::SceneObject& body = engine::CreateObject("hero body");
    const ecs::Entity hero = world().NewEntity();
    world().Get<Ecs::Flags::PlayerFlag>(hero);
    world().Get<Ecs::Flags::Active>(hero);
    world().Get<TransformComponent>(hero).Transform = &body.transform();
    world().Get<Ecs::Components::HealthComponent>(hero).Damageable = heroHealth.handle();
    Extension::AddDamage(hero, 5, true);  // a boss skill's hit: rolled against the hero too
    Frame();
    EXPECT_EQ(heroHealth.taken, std::vector<float>{10});
    EXPECT_TRUE(skills.booms.empty());
    EXPECT_TRUE(skills.heals.empty());
}

}  // namespace
}  // namespace EcsTests
