// The skill holder: new skills made under the hero with injection and activated before the
// announcement, levels of owned ones, buddies beside the hero, removal, run start and run end.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "di/Di.h"
#include "di/EngineBridge.h"
#include "support/BuddyOffer.h"
#include "support/RunScreens.h"
#include "engine/Engine.h"

#include "game/Scripts/Infrastructure/AssetFixture.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillChooser.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelService.h"
#include "Scripts/Infrastructure/Services/Upgrades/UpgradeService.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Projectilles/ProjectilesParent.h"
#include "Scripts/Skills/Skill.h"

namespace SkillHolderTests {
namespace {

using Infrastructure::Services::PlayerStatsService;
using Infrastructure::Services::Skills::SkillHolderService;
using Infrastructure::StaticData::PlayerVariant;
using Infrastructure::StaticData::SkillData;
using Calls = std::vector<std::string>;

// Drives a real skill holder with probe components that write down what is done to them and when.
// Assets writes small skills and templates to the asset folder, the fixture starts a run with
// them, and the probes report through Note into the log of the current fixture. The tests then
// compare three views of the same action: the order in the log, the number of announcements heard,
// and the records and scene objects that remain. The global pointer is needed because the engine
// makes the probes from templates, which leaves no way to hand them the log; it must be set before
// a probe is made.
Calls* gLog = nullptr;
// Without a current log the call is dropped, so a probe that outlives its test's log does no harm.
void Note(std::string call) {
    if (gLog) gLog->push_back(std::move(call));
}

// Notes its injection, activation, levels, upgrades and the holder's announcements.
class ProbeSkill : public Skills::Skill {
public:
    using InjectBase = Skills::Skill;
    // Injection runs for the base class first and then for this one. The probe records which came
    // first by asking whether the base can already give its holder.
    void Construct(SkillHolderService& holder) {
        Note("Construct " + std::string(holderSeen() ? "after base" : "before base"));
        injectedHolder = &holder;
    }
    void Activate() override {
        Note("Activate");
        // Tied to the component's own life, so the subscription ends with the skill and a removed
        // probe writes no more levels.
        Level.Subscribe([](int level) { Note("Level " + std::to_string(level)); }).AddTo(*this, engine::Lifetime::UntilDestroyed);
        RecomputeOnSkillUpdate([] { Note("OnSkillUpdate"); });
    }
    void Deactivate() override {}
    void InternalUpgrade() override { Note("InternalUpgrade"); }
    // Holder() throws a logic_error as long as the base has not been injected; that is turned into
    // false here, so the order can be logged instead of ending the test.
    bool holderSeen() const {
        try {
            Holder();
            return true;
        } catch (const std::logic_error&) {
            return false;
        }
    }
    SkillHolderService* injectedHolder = nullptr;
};
// The registered name is what the "type" entry in the template JSON refers to, so the two must
// stay the same.
ENGINE_REGISTER_COMPONENT(ProbeSkill, "ProbeSkill");
// The constant exists for its initializer: the registration runs at program start, before a test
// asks for injection.
[[maybe_unused]] const bool kProbeInjectable = di::RegisterInjectable<ProbeSkill>();

// A plain component and no Skill, so a buddy has neither level nor activation, and its injection
// is all it can log.
class ProbeBuddy : public engine::Component {
public:
    void Construct(SkillHolderService&) { Note("Buddy Construct"); }
};
ENGINE_REGISTER_COMPONENT(ProbeBuddy, "ProbeBuddy");
[[maybe_unused]] const bool kBuddyInjectable = di::RegisterInjectable<ProbeBuddy>();

// Builds the smallest skill the tests need: one upgrade type with a base value of 100 and one
// upgrade of 10. The type number decides how the holder treats it: 0 and 1 are kept as owned
// skills here, while 2 is placed as a buddy.
std::string SkillJson(const std::string& prefab, int type) {
    return R"({"SkillPrefab": ")" + prefab + R"(", "SkillType": )" + std::to_string(type) +
           R"(, "SkillName": "Probe", "_upgradeTypes": [0],
              "BaseFloatUpgrades": [{"UpgradeType": 0, "Value": 100}],
              "Upgrades": [{"UpgradeTypes": [0], "UpgradeFloatContainers": [{"UpgradeType": 0, "Value": 10}]}]})";
}

// The files must be in place before the runtime starts, so all the writing is done in the
// constructor. Shipped assets serve the run start, and the Test/ paths hold the probes.
struct Assets : TestSupport::AssetFixture {
    Assets() {
        for (const char* path : {"PlayerVariants/Behaviour/Comparator", "PlayerVariants/Behaviour/Base Player Stats",
                                 "PlayerVariants/Behaviour/Player Variants Order", "PlayerVariants/Ranger",
                                 "PlayerVariants/Bruiser", "PlayerVariants/Gunner", "PlayerVariants/Scout",
                                 "Skills/Active/ShootGun"})
            CopyShipped(path);
        for (const char* path : testsupport::kRunScreenTemplates) CopyShipped(path);
        Write("Test/Skills/Probe", SkillJson("Test/Prefabs/Probe", 1));
        Write("Test/Skills/Other", SkillJson("Test/Prefabs/Other", 0));
        Write("Test/Skills/Buddy", SkillJson("Test/Prefabs/Buddy", 2));
        Write("TrophyRoad/Trophy Constructor", R"({"TrophyEntities": []})");  // nothing held back
        // Valid data that points to a template with no components, for the case where the holder
        // makes an object and then finds no skill on it.
        Write("Test/Skills/Broken", SkillJson("Test/Prefabs/Empty", 1));
        Write("Test/Prefabs/Probe", R"({"name": "Probe", "components": [{"type": "ProbeSkill", "SkillData": "Test/Skills/Probe"}]})");
        Write("Test/Prefabs/Other", R"({"name": "Other", "components": [{"type": "ProbeSkill", "SkillData": "Test/Skills/Other"}]})");
        Write("Test/Prefabs/Buddy", R"({"name": "Buddy", "components": [{"type": "ProbeBuddy"}]})");
        Write("Test/Prefabs/Empty", R"({"name": "Empty"})");
        // The offers' pools: the two probe skills from level 1.
        for (const char* pool : {"Skills/SkillsForLevel/Tutorial", "Skills/SkillsForLevel/Standart"})
            Write(pool, R"({"SkillsForLevels": [{"Level": 1, "Skills": ["Test/Skills/Probe", "Test/Skills/Other"]}]})");
    }
};

class SkillHolder : public ::testing::Test {
protected:
    SkillHolder() {
        // Comes first, so that probes made during the run start would be logged too.
        gLog = &log;
        container.Bind<PlayerStatsService>().FromInstance(stats);
        testsupport::BindRunScreens(container);
        container.Bind<Infrastructure::Services::ParentService>();
        container.Bind<Infrastructure::Services::PersistentProgressService>();
        container.Bind<Infrastructure::Services::InGameStats::InGameStatsService>();
        container.Bind<Infrastructure::Services::Skills::SkillChooser>();
        // Bare: with no first-time panel under it, its first-time offer shows nothing.
        container.Bind<Infrastructure::Services::SkillChoose::SkillChoosePanelService>().FromInstance(
            engine::CreateObject("panel").AddComponent<Infrastructure::Services::SkillChoose::SkillChoosePanelService>());
        container.Bind<SkillHolderService>();
        container.Build();
        stats.LoadStats(Variant("PlayerVariants/Ranger"));
        // Away from the origin and turned, so that a skill or buddy left at the default place and
        // rotation fails the comparisons.
        heroObject->transform().SetPosition({3, 0, -2});
        heroObject->transform().SetEulerAngles({0, 90, 0});
        holder().SetPlayerVariant(Variant("PlayerVariants/Ranger"), heroObject->transform());
        Decline();
        // Subscribed after the start of the run and the declined offer, so the counter begins at
        // zero with the test's own actions.
        holder().OnSkillUpdate.Subscribe([this] { ++announcements; }).AddTo(subscriptions);
    }
    // Runs before the members are destroyed, so probes torn down with the runtime no longer reach
    // the log.
    ~SkillHolder() override { gLog = nullptr; }

    SkillHolderService& holder() { return container.Resolve<SkillHolderService>(); }
    // The helper is given a way to run frames, since the offer is answered through the running
    // game and not by a direct call.
    void Decline() {
        testsupport::DeclineBuddyOffer(container, [this](int n) {
            for (int i = 0; i < n; ++i) rt.Frame(0.02f);
        });
    }
    const SkillData* Data(const char* name) { return &rt.resources().Load<SkillData>(std::string("Test/Skills/") + name); }
    const PlayerVariant& Variant(const char* path) { return rt.resources().Load<PlayerVariant>(path); }
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        rt.scene().FindAll(found, true);
        return found;
    }
    Projectilles::ProjectilesParent& projectiles() {
        return *container.Resolve<Infrastructure::Services::ParentService>().ProjectilesParent.get();
    }
    // Null when the skill is not owned, because the pointer starts empty and Has fills it only on
    // a find.
    Skills::Skill* Owned(const char* name) {
        Skills::Skill* skill = nullptr;
        holder().Has(Data(name), &skill);
        return skill;
    }

    // The order of these members matters: the runtime takes its options from the assets, the hero
    // needs a running engine, and the container refers to the stats. Destruction goes the other
    // way, so the subscriptions end first and the asset files go last.
    Assets assets;
    engine::Runtime rt{assets.Options()};
    Calls log;
    PlayerStatsService stats;
    di::Container container;
    engine::SceneObject* heroObject = &engine::CreateObject("hero");
    int announcements = 0;
    rx::CompositeDisposable subscriptions;
};

TEST_F(SkillHolder, ANewSkillIsMadeUnderTheHeroInjectedAndActivatedBeforeItIsAnnounced) {
    holder().AddSkill(Data("Probe"));

    // The announcement comes last, so a listener that reads the skill finds it injected, active
    // and at level 1.
    EXPECT_EQ(log, (Calls{"Construct after base", "Activate", "Level 1", "OnSkillUpdate"}));
    EXPECT_EQ(announcements, 1);
    ProbeSkill* skill = dynamic_cast<ProbeSkill*>(Owned("Probe"));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->injectedHolder, &holder());
    EXPECT_EQ(skill->transform().parent(), &heroObject->transform());
    EXPECT_NEAR(glm::length(skill->transform().position() - engine::Vec3(3, 0, -2)), 0.f, 1e-5f);
    EXPECT_NEAR(engine::AngleBetween(skill->transform().rotation(), heroObject->transform().rotation()), 0.f, 1e-3f);
    ASSERT_EQ(holder().ActiveSkills().size(), 1u);
    EXPECT_EQ(holder().ActiveSkills()[0].first, Data("Probe"));
}

TEST_F(SkillHolder, TakingAnOwnedSkillAgainRaisesItsLevelAndAnnouncesAgain) {
    holder().AddSkill(Data("Probe"));
    // Clears the entries of the first pick, so the comparison below covers the second one alone.
    log.clear();
    holder().AddSkill(Data("Probe"));

    // Listeners of the level hear 2 before the skill's own upgrade step runs, and the announcement
    // follows both.
    EXPECT_EQ(log, (Calls{"Level 2", "InternalUpgrade", "OnSkillUpdate"}));
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(All<ProbeSkill>().size(), 1u);
    EXPECT_EQ(Owned("Probe")->Level.Value(), 2);
    EXPECT_EQ(holder().ActiveSkills().size(), 1u);
}

TEST_F(SkillHolder, BuddiesArePlacedBesideTheHeroWithoutRecordOrAnnouncement) {
    holder().AddSkill(Data("Buddy"));
    holder().AddSkill(Data("Buddy"));

    EXPECT_EQ(log, (Calls{"Buddy Construct", "Buddy Construct"}));
    const std::vector<ProbeBuddy*> buddies = All<ProbeBuddy>();
    ASSERT_EQ(buddies.size(), 2u);
    for (ProbeBuddy* buddy : buddies) {
        // The hero stands at x = 3 and the buddy 2.5 further along x, which gives 5.5; y and z
        // stay the hero's. Both buddies get the same place.
        EXPECT_NEAR(glm::length(buddy->transform().position() - engine::Vec3(5.5f, 0, -2)), 0.f, 1e-5f);
        EXPECT_NEAR(engine::AngleBetween(buddy->transform().rotation(), heroObject->transform().rotation()), 0.f, 1e-3f);
        // The parent is the projectiles container, not the hero, so buddies do not move along as
        // his children.
        EXPECT_EQ(buddy->transform().parent(), &projectiles().transform());
    }
    EXPECT_TRUE(holder().ActiveSkills().empty());
    EXPECT_EQ(announcements, 0);
}

TEST_F(SkillHolder, NoDataDoesNothing) {
    holder().AddSkill(nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(holder().ActiveSkills().empty());
    EXPECT_EQ(announcements, 0);
}

TEST_F(SkillHolder, MoreThanOneOwnedSkillIsWhatTheChestsWaitFor) {
    EXPECT_FALSE(holder().CheckActiveSkills());
    holder().AddSkill(Data("Probe"));
    // The same skill twice is one record at level 2, so the check stays false: it counts skills,
    // not levels.
    holder().AddSkill(Data("Probe"));
    EXPECT_FALSE(holder().CheckActiveSkills());
    holder().AddSkill(Data("Other"));
    EXPECT_TRUE(holder().CheckActiveSkills());
}

TEST_F(SkillHolder, RemovingASkillSwitchesItOffNowDestroysItAtFrameEndAndAnnounces) {
    EXPECT_THROW(holder().RemoveSkill(Data("Probe")), std::out_of_range);
    holder().AddSkill(Data("Probe"));
    holder().AddSkill(Data("Other"));
    // A handle turns null once its object is destroyed, which lets the test tell switched off from
    // gone.
    engine::Handle<Skills::Skill> removed(Owned("Probe"));

    holder().RemoveSkill(Data("Probe"));
    // Two picks and one removal make three.
    EXPECT_EQ(announcements, 3);
    EXPECT_FALSE(holder().Has(Data("Probe")));
    EXPECT_TRUE(holder().Has(Data("Other")));
    ASSERT_NE(removed.get(), nullptr);  // a caller may still touch it in this frame
    EXPECT_FALSE(removed->object().activeSelf());
    rt.Frame(0.02f);
    EXPECT_EQ(removed.get(), nullptr);
    EXPECT_THROW(holder().RemoveSkill(Data("Probe")), std::out_of_range);
}

TEST_F(SkillHolder, RunEndDropsEveryListenerAndEverySkill) {
    holder().AddSkill(Data("Probe"));
    holder().AddSkill(Data("Other"));
    // Brings Other to level 2, so the level 1 found after the run end shows a fresh skill and not
    // the old one.
    holder().AddSkill(Data("Other"));
    const int before = announcements;
    log.clear();

    holder().Disable();
    EXPECT_TRUE(holder().ActiveSkills().empty());
    rt.Frame(0.02f);
    EXPECT_TRUE(All<ProbeSkill>().empty());

    holder().AddSkill(Data("Other"));
    // Disable cuts the subscription itself, so the pick above works but is not heard by this test.
    EXPECT_EQ(announcements, before);  // the old listener is gone
    EXPECT_EQ(Owned("Other")->Level.Value(), 1);
}

TEST_F(SkillHolder, ASkillGoneWithItsHeroIsTakenAnewUnderTheNextHero) {
    holder().AddSkill(Data("Probe"));
    holder().AddSkill(Data("Probe"));
    // The skill is a child of the hero and is destroyed with him, without a call to RemoveSkill.
    // The holder must notice by itself that its record points to nothing.
    engine::DestroyImmediate(*heroObject);
    EXPECT_FALSE(holder().Has(Data("Probe")));
    EXPECT_THROW(holder().AddSkill(Data("Probe")), std::logic_error);  // no hero

    engine::SceneObject& next = engine::CreateObject("next hero");
    holder().SetPlayerVariant(Variant("PlayerVariants/Ranger"), next.transform());
    Decline();
    holder().AddSkill(Data("Probe"));
    ASSERT_NE(Owned("Probe"), nullptr);
    EXPECT_EQ(Owned("Probe")->Level.Value(), 1);
    EXPECT_EQ(Owned("Probe")->transform().parent(), &next.transform());
    // The dead record does not stay beside the new one, though both belong to the same skill data.
    EXPECT_EQ(holder().ActiveSkills().size(), 1u);
}

TEST_F(SkillHolder, ATemplateWithoutASkillIsAnErrorThatLeavesNothingBehind) {
    EXPECT_THROW(holder().AddSkill(Data("Broken")), std::runtime_error);
    EXPECT_TRUE(holder().ActiveSkills().empty());
    // The object is made before the missing skill is noticed, so the holder has to take it away
    // again before the error leaves AddSkill.
    EXPECT_EQ(rt.scene().FindByName("Empty"), nullptr);
    EXPECT_EQ(announcements, 0);
}

TEST_F(SkillHolder, TheRunStartsStoppedAndResumesAfterTheBuddyOfferOnlyWithStartSkills) {
    struct Case {
        const char* variant;
        float timeScale;
        bool pauseButtonShown;
    };
    auto& pauseButton = container.Resolve<Infrastructure::Services::Pause::PauseButton>();
    for (const Case& c : {Case{"PlayerVariants/Ranger", 1.f, true}, Case{"PlayerVariants/Bruiser", 0.f, false}}) {
        // Set to running before each case, so the zero below must come from SetPlayerVariant and
        // not from the case before.
        engine::Time::SetScale(1.f);
        // From the other side, so a missed switch shows.
        if (c.pauseButtonShown)
            pauseButton.Disable();
        else
            pauseButton.Enable();
        // The same hero is started again with another variant; the holder accepts this without a
        // run end in between.
        holder().SetPlayerVariant(Variant(c.variant), heroObject->transform());
        rt.Frame(0.02f);
        EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f) << c.variant << ": the buddy offer waits for an answer";
        EXPECT_FALSE(pauseButton.isShown()) << c.variant;
        Decline();
        // After the declined offer the Ranger's run goes on at scale 1, while the Bruiser's stays
        // at 0 with the pause button hidden.
        EXPECT_FLOAT_EQ(engine::Time::Scale(), c.timeScale) << c.variant;
        EXPECT_EQ(pauseButton.isShown(), c.pauseButtonShown) << c.variant;
    }
}

}  // namespace
}  // namespace SkillHolderTests
