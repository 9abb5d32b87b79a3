// The shared parts of the boss skills: the turn a pattern gets (wait, act, wait), the damage it
// deals, the hit rule with the hero's critical roll, and the warning marks on the ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "tween/Tween.h"

#include "game/Scripts/Ecs/EcsFixture.h"
#include "game/Scripts/Infrastructure/AssetFixture.h"
#include "Scripts/Ecs/Components/DamageDealer/DamageComponents.h"
#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"
#include "Scripts/Skills/BossSkills/BossSkillHit.h"
#include "Scripts/Skills/BossSkills/LightSaberThrow/SkillPrepareZone.h"
#include "Scripts/Skills/BossSkills/WarningZone.h"

namespace BossSkillTests {
namespace {

using Skills::BossSkills::BossSkillBehaviour;
using Skills::BossSkills::BossSkillHit;
using Skills::BossSkills::WarningZone;

// A pattern whose activity lasts `activeSeconds` and notes when it starts and ends.
class TimedSkill : public BossSkillBehaviour {
public:
    // Read when the activity starts, so a test may change it between MakeSkill and the first frame
    // of Activate.
    float activeSeconds = 1.f;
    // Both hold times on the engine clock. An activity cut short leaves its entry in started
    // without a partner in ended.
    std::vector<double> started, ended;
    engine::Routine Activate() override {
        started.push_back(engine::Time::Now());
        co_await engine::WaitSeconds(activeSeconds);
        ended.push_back(engine::Time::Now());
    }
};

// An empty component for running a routine or standing in for a touched collider. A turn started
// on it belongs to the boss object, so it can outlive the skill.
class Host : public engine::Component {};

struct BossSkillBase : ::testing::Test {
    TestSupport::AssetFixture assets;
    // The comma runs Write() first, so both records exist before the runtime is built on the
    // folder. This also needs assets to be declared above rt.
    engine::Runtime rt{(Write(), assets.Options())};
    void Write() const {
        // With the default activity of 1 s, a turn on this record takes 0.5 + 1 + 0.7 = 2.2 s.
        assets.Write("Skill150", R"({"AttackPercentage": 150, "DelayBeforeSkill": 0.5, "DelayAfterSkill": 0.7})");
        assets.Write("Skill0", R"({"AttackPercentage": 0})");
    }
    TimedSkill& MakeSkill(const std::string& data) {
        auto& skill = engine::CreateObject("Skill").AddComponent<TimedSkill>();
        skill.BossSkill = {data, &rt.resources().Load<Infrastructure::StaticData::BossSkill>(data)};
        return skill;
    }
    // Takes a point on the engine clock, not a duration; a time already reached runs no frame. The
    // small margin keeps rounding in the summed 0.02 s steps from adding an extra frame.
    void RunTo(double seconds) {
        while (engine::Time::Now() < seconds - 1e-9) rt.Frame(0.02f);
    }
};

// 40 × 150 % = 60, then 10 × 150 % = 15 with no second Initialize, so a result stored at
// initialisation would fail here.
TEST_F(BossSkillBase, ResultDamageIsTheBossAttackScaledByThePatternShareWhenRead) {
    TimedSkill& strong = MakeSkill("Skill150");
    strong.Initialize(nullptr, {}, nullptr, 40.f);
    EXPECT_FLOAT_EQ(strong.ResultDamage(), 60.f);
    strong.AttackDamage = 10.f;  // read anew each time
    EXPECT_FLOAT_EQ(strong.ResultDamage(), 15.f);
    EXPECT_FLOAT_EQ(MakeSkill("Skill0").ResultDamage(), 0.f);
}

TEST_F(BossSkillBase, ATurnIsTheDelayBeforeTheActivityAndTheDelayAfter) {
    TimedSkill& skill = MakeSkill("Skill150");
    auto& host = engine::CreateObject("Boss").AddComponent<Host>();
    const engine::RoutineHandle turn = host.StartRoutine(skill.Process());
    RunTo(0.45);
    EXPECT_TRUE(skill.started.empty());
    RunTo(0.55);
    ASSERT_EQ(skill.started.size(), 1u);
    // Waits end on a frame, so the start may come one 0.02 s step late.
    EXPECT_NEAR(skill.started[0], 0.5, 0.021);
    RunTo(1.45);
    EXPECT_TRUE(skill.ended.empty());
    RunTo(1.55);
    ASSERT_EQ(skill.ended.size(), 1u);
    EXPECT_TRUE(turn.running());  // the delay after
    RunTo(2.15);
    EXPECT_TRUE(turn.running());
    // The turn is due at 2.2 s; three waits that each end up to a frame late still fit before 2.3
    // s.
    RunTo(2.3);
    EXPECT_FALSE(turn.running());
}

TEST_F(BossSkillBase, DestroyingThePatternEndsItsActivityAndItsTurnGoesOnWithoutIt) {
    TimedSkill& skill = MakeSkill("Skill150");
    auto& host = engine::CreateObject("Boss").AddComponent<Host>();
    const engine::RoutineHandle turn = host.StartRoutine(skill.Process());
    RunTo(0.6);
    // The skill reference dangles from here on, so only the turn's handle is read afterwards.
    engine::DestroyImmediate(skill.object());
    RunTo(1.0);
    EXPECT_TRUE(turn.running());  // only the delay after is left
    RunTo(1.5);
    EXPECT_FALSE(turn.running());
}

class BossSkillHitTest : public EcsTests::EcsFixture {
protected:
    // A body with an entity that records what it is dealt, and its collider's object.
    engine::SceneObject& Body(EcsTests::FakeHealth& health, ecs::Entity& entity) {
        entity = world().NewEntity();
        // Called for its effect on the entity, not for its result: it puts the flag there.
        world().Get<Ecs::Flags::Active>(entity);
        world().Get<Ecs::Components::HealthComponent>(entity).Damageable = health.handle();
        engine::SceneObject& object = engine::CreateObject("Body");
        // The link Deal follows from a touched object to its entity; an object without it is no
        // body to hit.
        object.AddComponent<Enemy::EntityHolder>().EcsEntity = entity;
        return object;
    }
};

// A chance of 100 makes the roll certain, so 8 × 2.5 = 20 is exact.
TEST_F(BossSkillHitTest, ATouchedBodyTakesTheDamageWithTheHerosCriticalRoll) {
    SetCritical(100, 2.5f);
    EcsTests::FakeHealth health;
    ecs::Entity entity;
    engine::SceneObject& body = Body(health, entity);
    auto& collider = body.AddComponent<Host>();
    EXPECT_TRUE(BossSkillHit::Deal(collider, 8.f));
    // Looked at before the frame, because Deal only leaves a request on the entity and the frame
    // turns it into damage.
    EXPECT_TRUE(world().Get<Ecs::Components::DamageDealer::DamageComponent>(entity).ConsiderPlayerModifiers);
    Frame();
    ASSERT_EQ(health.taken.size(), 1u);
    EXPECT_FLOAT_EQ(health.taken[0], 20.f);
}

// The result tells whether a body was found, not whether it was hurt: a hit of 0 on a body still
// returns true.
TEST_F(BossSkillHitTest, NothingWithoutAnEntityHolderAndNoRequestForNoDamage) {
    auto& wall = engine::CreateObject("Wall").AddComponent<Host>();
    EXPECT_FALSE(BossSkillHit::Deal(wall, 8.f));
    EcsTests::FakeHealth health;
    ecs::Entity entity;
    engine::SceneObject& body = Body(health, entity);
    EXPECT_TRUE(BossSkillHit::Deal(body.AddComponent<Host>(), 0.f));
    EXPECT_FALSE(world().Has<Ecs::Components::DamageDealer::DamageComponent>(entity));
    Frame();
    EXPECT_TRUE(health.taken.empty());
}

struct WarningZoneTest : ::testing::Test {
    engine::Runtime rt;
    // The comma gives the call a value, so it can run as a member initialiser. Members are built
    // in declaration order, which puts it after the runtime and before the Renderer is added.
    bool registered = (engine::RegisterRenderingComponents(), true);
    engine::SceneObject& zone = engine::CreateObject("Zone");
    engine::Renderer& sprite = zone.AddComponent<engine::Renderer>();
    WarningZoneTest() {
        // Starts transparent and at zero size, so whatever becomes visible later was brought in by
        // the code under test.
        sprite.SetColor({1.f, 1.f, 1.f, 0.f});
        zone.transform().SetLocalScale(engine::Vec3(0.f));
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest whole frame: 0.32 s gives 16 frames even if the
        // division lands just below 16.
        for (int i = 0, n = static_cast<int>(s / 0.02 + 0.5); i < n; ++i) rt.Frame(0.02f);
    }
    // Zero when facing +z, and wrapped to ±180 degrees, so 270 reads as -90.
    float Yaw() const {
        const engine::Vec3 f = zone.transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(WarningZoneTest, FadesAndGrowsInThenTurnsHalfARoundEveryThreeSeconds) {
    WarningZone::Appear(&sprite, zone.transform());
    Seconds(0.32);
    EXPECT_EQ(sprite.color(), (engine::Color{255.f, 255.f, 255.f, 1.f}));
    EXPECT_NEAR(zone.transform().localScale().x, 1.f, 1e-4);
    Seconds(1.5 - 0.32);
    // Half a round in 3 s is 60 degrees a second, so 90 at 1.5 s. Either direction is accepted
    // here.
    EXPECT_NEAR(std::abs(Yaw()), 90.f, 0.5f);
    const float quarter = Yaw();
    Seconds(3.0);  // 4.5 s: three quarters, still the same way round
    // Going on the same way reaches 270, which reads as the opposite sign. Swinging back or
    // restarting after 3 s would give the same sign as before.
    EXPECT_NEAR(Yaw(), -quarter, 0.5f);
}

TEST_F(WarningZoneTest, AZoneMadeDuringAPauseStaysHiddenAndStillUntilItEnds) {
    engine::Time::SetScale(0.f);
    WarningZone::Appear(&sprite, zone.transform());
    // Far longer than the 0.32 s appearance, so an animation that ignored the time scale would
    // show.
    Seconds(2.0);
    EXPECT_EQ(sprite.color().a, 0.f);
    EXPECT_EQ(zone.transform().localScale(), engine::Vec3(0.f));
    EXPECT_NEAR(Yaw(), 0.f, 1e-3);
    engine::Time::SetScale(1.f);
    Seconds(0.32);
    EXPECT_EQ(sprite.color().a, 1.f);
}

TEST_F(WarningZoneTest, ThePrepareZoneShowsOnlyWhenAskedAndGoesWithItsTweens) {
    auto& prepare = zone.AddComponent<Skills::BossSkills::LightSaberThrow::SkillPrepareZone>();
    // Idle frames first, to show that adding the component does not start the growth by itself.
    Seconds(0.5);
    EXPECT_EQ(zone.transform().localScale(), engine::Vec3(0.f));  // no sprite linked: only the zone grows
    prepare.EnableZone();
    Seconds(0.1);
    EXPECT_GT(zone.transform().localScale().x, 0.f);
    // A handle, since the zone reference may not be used once the object is destroyed.
    const engine::Handle<engine::SceneObject> handle(&zone);
    prepare.DisableZone();
    Seconds(0.1);
    EXPECT_EQ(handle.get(), nullptr);
}

}  // namespace
}  // namespace BossSkillTests
