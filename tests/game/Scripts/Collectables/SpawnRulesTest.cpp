// The pick-up spawn rules and the spawner's checks: each rule's chance, trigger and limits (the
// visible cap, the cool-down, a check another rule already spawned in), the spawn point, one
// pick-up per check, the three periods, and the debug keys C and K.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Scripts/Collectables/PickUpWorld.h"

#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace PickUpTests {
namespace {

using C::CollectableSpawnerEntity;

// Writes a rule as its editor text, with a visible cap of 1. What `extra` holds is pasted in
// before the closing brace, so it must be empty or begin with a comma.
std::string RuleJson(int type, const char* prefab, float startChance, float maxGain, const std::string& extra = "") {
    return "{\"_type\":" + std::to_string(type) + ",\"_maxAmount\":1,\"_startChance\":" +
           std::to_string(startChance) + ",\"_maxGainChance\":" + std::to_string(maxGain) +
           ",\"_collectablePrefab\":\"Collectables/" + prefab + "\",\"_coinPrefab\":\"Collectables/Coin\"" + extra +
           "}";
}

struct SpawnRules : PickUpWorld {
    // The chance rolled is the start chance plus the rule's own gain. The tests use 100 for a rule
    // that passes whatever it rolls and -200 for one that fails every roll, since the gains used
    // with it stay far below 200. A kind without a rule here gives null.
    std::unique_ptr<CollectableSpawnerEntity> Rule(CollectableTypes type, float startChance, float maxGain = 10.f,
                                                   const std::string& extra = "") {
        switch (type) {
            case CollectableTypes::Bomb:
                return MakeRule<C::SpawnBomb>(RuleJson(0, "Bomb", startChance, maxGain, extra));
            case CollectableTypes::Freeze:
                return MakeRule<C::SpawnFreeze>(RuleJson(4, "Freeze", startChance, maxGain, extra));
            case CollectableTypes::Heal:
                return MakeRule<C::SpawnHeal>(RuleJson(5, "Heal", startChance, maxGain, extra));
            case CollectableTypes::Magnet:
                return MakeRule<C::SpawnMagnet>(RuleJson(6, "Magnet", startChance, maxGain, extra));
            case CollectableTypes::CoinBag:
                return MakeRule<C::SpawnCoinBag>(RuleJson(3, "CoinBag", startChance, maxGain, extra));
            case CollectableTypes::Chest:
                return MakeRule<C::SpawnChest>(RuleJson(7, "Chest", startChance, maxGain, extra));
            default:
                return nullptr;
        }
    }
    // Points at the spawner's own flag, so a test can both read and set it; true means the kind
    // may spawn. Coin bags have no such flag and give null.
    bool* CoolDown(CollectableTypes type) {
        switch (type) {
            case CollectableTypes::Bomb: return &Spawner().CanBomb;
            case CollectableTypes::Freeze: return &Spawner().CanFreeze;
            case CollectableTypes::Heal: return &Spawner().CanHeal;
            case CollectableTypes::Magnet: return &Spawner().CanMagnet;
            case CollectableTypes::Chest: return &Spawner().CanChest;
            default: return nullptr;
        }
    }
    // Points at the spawner's count of this kind in view, which the rules compare with their cap.
    // Tests write to it instead of placing pick-ups before a camera.
    int* Visible(CollectableTypes type) {
        switch (type) {
            case CollectableTypes::Bomb: return &Spawner().VisibleBombsAmount;
            case CollectableTypes::Freeze: return &Spawner().VisibleFreezeAmount;
            case CollectableTypes::Heal: return &Spawner().VisibleHealAmount;
            case CollectableTypes::Magnet: return &Spawner().VisibleMagnetAmount;
            case CollectableTypes::CoinBag: return &Spawner().VisibleCoinBagsAmount;
            case CollectableTypes::Chest: return &Spawner().VisibleChestAmount;
            default: return nullptr;
        }
    }
    // The freeze and heal rules go by the share of hit points lost, so the maximum is set along
    // with the current value.
    void HitPoints(float hp, float maximum = 100.f) {
        Get<S::PlayerStatsService>().GetCurrentFloat(Infrastructure::StaticData::UpgradeType::Health) = maximum;
        Get<S::PlayerStatsService>().Health() = hp;
    }
    // Crystals are left out because enemies killed during a run drop them, and they would blur the
    // count of what the spawner made.
    int NonCrystals() {
        int n = 0;
        for (const auto& handle : Spawner().Collectables)
            if (handle && handle->Type() != CollectableTypes::Exp) ++n;
        return n;
    }
};

// The coin bag is not among these: it has no cool-down flag, and its rule leaves a coin where
// these spawn nothing.
const CollectableTypes kCooledKinds[] = {CollectableTypes::Bomb, CollectableTypes::Freeze, CollectableTypes::Heal,
                                         CollectableTypes::Magnet, CollectableTypes::Chest};

TEST_F(SpawnRules, ARuleThatPassesSpawnsOnePickUpOfItsKindLinkedAndUnderTheParent) {
    for (CollectableTypes type : {CollectableTypes::Bomb, CollectableTypes::Freeze, CollectableTypes::Heal,
                                  CollectableTypes::Magnet, CollectableTypes::CoinBag, CollectableTypes::Chest}) {
        auto rule = Rule(type, 100.f);
        Collectable* spawned = Check(*rule);
        ASSERT_NE(spawned, nullptr) << static_cast<int>(type);
        EXPECT_EQ(spawned->Type(), type);
        EXPECT_TRUE(Listed(*spawned));
        EXPECT_EQ(spawned->transform().parent(), &Spawner().transform());
        const float height = spawned->transform().position().y;
        if (type == CollectableTypes::Chest) {
            EXPECT_NEAR(height, Hero().position().y + 20.f, 1e-3f) << "a chest falls from above";
            // The fall from 20 units up is over within 2.1 s. The check point is 12 units from the
            // hero, so the chest is not taken when it lands.
            Seconds(2.1);
            EXPECT_NEAR(spawned->transform().position().y, Hero().position().y, 1e-3f);
        }
    }
}

// At -200 no roll can pass. The coin bag rule then falls back to its coin template, worth 1, so a
// check that reaches it does not end empty.
TEST_F(SpawnRules, ARuleThatFailsItsRollSpawnsNothingButTheCoinBagRuleLeavesACoin) {
    for (CollectableTypes type : kCooledKinds) {
        auto rule = Rule(type, -200.f);
        EXPECT_EQ(Check(*rule), nullptr) << static_cast<int>(type);
    }
    auto bags = Rule(CollectableTypes::CoinBag, -200.f);
    Collectable* coin = Check(*bags);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Type(), CollectableTypes::Coin);
    EXPECT_EQ(dynamic_cast<Collectables::MoneyCollectables*>(coin)->amount(), 1);
}

// Each obstacle is set alone on a rule that would otherwise pass and is lifted before the next, so
// a null result can come only from the one under test.
TEST_F(SpawnRules, TheVisibleCapTheCoolDownAndAnEarlierSpawnInTheCheckEachHoldARuleBack) {
    for (CollectableTypes type : kCooledKinds) {
        auto rule = Rule(type, 100.f);
        *Visible(type) = 1;  // at the cap of 1
        EXPECT_EQ(Check(*rule), nullptr) << static_cast<int>(type);
        *Visible(type) = 0;
        *CoolDown(type) = false;
        EXPECT_EQ(Check(*rule), nullptr) << static_cast<int>(type);
        *CoolDown(type) = true;
        Spawner().IsSpawned = true;
        // The chest rule alone ignores what the other rules did.
        EXPECT_EQ(Check(*rule) != nullptr, type == CollectableTypes::Chest) << static_cast<int>(type);
        Spawner().IsSpawned = false;
    }
    auto bags = Rule(CollectableTypes::CoinBag, 100.f);
    Spawner().VisibleCoinBagsAmount = 1;
    Collectable* coin = Check(*bags);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Type(), CollectableTypes::Coin) << "a coin while a bag is in view";
    // An earlier spawn in the same check stops this rule altogether, the coin included, whereas
    // the cap only turns the bag into a coin.
    Spawner().IsSpawned = true;
    EXPECT_EQ(Check(*bags), nullptr);
}

TEST_F(SpawnRules, ASpawnStartsTheKindsCoolDownOnGameTime) {
    struct Case {
        CollectableTypes type;
        const char* timer;
    };
    for (const Case& c : {Case{CollectableTypes::Bomb, "_bombTimer"}, Case{CollectableTypes::Freeze, "_freezeTimer"},
                          Case{CollectableTypes::Heal, "_healTimer"}, Case{CollectableTypes::Magnet, "_magnetTimer"},
                          Case{CollectableTypes::Chest, "_chestTimer"}}) {
        // Sets this kind's cool-down to one second, short enough to wait out.
        auto rule = Rule(c.type, 100.f, 10.f, std::string(",\"") + c.timer + "\":1");
        ASSERT_NE(Check(*rule), nullptr);
        EXPECT_FALSE(*CoolDown(c.type)) << c.timer;
        EXPECT_EQ(Check(*rule), nullptr) << c.timer;
        // With the scale at 0 two seconds of frames pass without game time, so a one-second
        // cool-down that ended here would be running on real time. Once the scale is back at 1,
        // 1.1 s is enough to end it.
        engine::Time::SetScale(0.f);
        Seconds(2.0);
        EXPECT_FALSE(*CoolDown(c.type)) << c.timer << " waits while time stands still";
        engine::Time::SetScale(1.f);
        Seconds(1.1);
        EXPECT_TRUE(*CoolDown(c.type)) << c.timer;
    }
}

TEST_F(SpawnRules, TheBombChanceGrowsByOneACheckUpToItsCapEvenWhenAnotherRuleSpawnedAndRestartsAtOne) {
    // With every roll failing the gain is never reset, so it climbs 1, 2, 3 and stays at its cap
    // of 3, and the chance rolled goes from -199 to -197.
    auto rule = Rule(CollectableTypes::Bomb, -200.f, 3.f);
    for (float expected : {1.f, 2.f, 3.f, 3.f}) {
        Check(*rule);
        EXPECT_FLOAT_EQ(rule->chance(), expected);
        EXPECT_FLOAT_EQ(rule->countChance(), -200.f + expected);
    }
    auto later = Rule(CollectableTypes::Bomb, 100.f, 5.f);
    // As if another rule had already spawned in this check: nothing comes of it, but the gain
    // still goes from 0 to 1.
    Spawner().IsSpawned = true;
    EXPECT_EQ(Check(*later), nullptr);
    EXPECT_FLOAT_EQ(later->chance(), 1.f) << "the gain still grows";
    Spawner().IsSpawned = false;
    Check(*later);
    // Proves the bomb did spawn, so the gain of 1 below is a restart and not a check that was
    // skipped.
    ASSERT_FALSE(Spawner().CanBomb);
    EXPECT_FLOAT_EQ(later->chance(), 1.f) << "back to 1 after a bomb";
}

// The gain is the share of hit points lost times the maximum gain: at 50 of 100 it is 0.5 * 40 =
// 20, at 25 it is 0.75 * 40 = 30. At zero hit points with a maximum of 400 the freeze gain stops
// at 100 while the heal gain reaches the full 400.
TEST_F(SpawnRules, FreezeAndHealChancesGrowWithTheHitPointsLost) {
    struct Case {
        float hp;
        float maxGain;
        float freeze;
        float heal;
    };
    for (const Case& c : {Case{100.f, 40.f, 0.f, 0.f}, Case{50.f, 40.f, 20.f, 20.f}, Case{25.f, 40.f, 30.f, 30.f},
                          Case{0.f, 400.f, 100.f, 400.f}}) {
        HitPoints(c.hp);
        // New rules for each case, so no gain carries over from the one before.
        auto freeze = Rule(CollectableTypes::Freeze, -200.f, c.maxGain);
        auto heal = Rule(CollectableTypes::Heal, -200.f, c.maxGain);
        Check(*freeze);
        Check(*heal);
        EXPECT_FLOAT_EQ(freeze->chance(), c.freeze) << c.hp;
        EXPECT_FLOAT_EQ(heal->chance(), c.heal) << c.hp << " (not clamped)";
    }
}

TEST_F(SpawnRules, TheMagnetChanceGrowsWithThePickUpsLyingAbout) {
    struct Case {
        int live;
        float maxGain;
        float chance;
    };
    // The cases fit a gain of a fifth of a point per pick-up, limited by the maximum: 30 give 6,
    // or 4 under a cap of 4, and 200 would give 40 but stop at 10. The number is passed in, so
    // nothing has to be placed.
    for (const Case& c : {Case{30, 10.f, 6.f}, Case{0, 10.f, 0.f}, Case{30, 4.f, 4.f}, Case{200, 10.f, 10.f}}) {
        auto magnet = Rule(CollectableTypes::Magnet, -200.f, c.maxGain);
        Check(*magnet, c.live);
        EXPECT_FLOAT_EQ(magnet->chance(), c.chance) << c.live;
    }
}

TEST_F(SpawnRules, TheChestChanceJumpsOnceTheEnemiesCatchUpWithTheHerosLevel) {
    auto chest = Rule(CollectableTypes::Chest, -200.f, 100.f, ",\"_emergencyChestChance\":80");
    // The levels are equal, so the gain jumps straight to the emergency value of 80.
    Check(*chest);  // enemy level 1, hero level 1
    EXPECT_FLOAT_EQ(chest->countChance(), -200.f + 80.f);
    Xp().RealLevel = 3;  // the hero ahead: one more a check from where it stands
    // Two checks with the hero ahead add one each, 81 and then 82. Once the levels meet again the
    // gain is set back to 80, not raised by 80.
    Check(*chest);
    Check(*chest);
    EXPECT_FLOAT_EQ(chest->chance(), 82.f);
    Xp().RealLevel = 1;
    Check(*chest);
    EXPECT_FLOAT_EQ(chest->chance(), 80.f);
}

// The gain is the stat itself, 7, and the start chance of 2 is added on top for a roll against 9.
TEST_F(SpawnRules, TheCoinBagChanceIsTheHerosLuck) {
    Get<S::PlayerStatsService>().GetCurrentFloat(Infrastructure::StaticData::UpgradeType::Chance) = 7.f;
    auto bags = Rule(CollectableTypes::CoinBag, 2.f);
    Check(*bags);
    EXPECT_FLOAT_EQ(bags->chance(), 7.f);
    EXPECT_FLOAT_EQ(bags->countChance(), 9.f);
}

TEST_F(SpawnRules, SpawnPointsLieWithinTheRadiusOutsideTheDeadZoneJustAboveTheGround) {
    // The points are random, so many are drawn to make a miss of either bound likely to show.
    for (int i = 0; i < 200; ++i) {
        engine::Vec3 point;
        ASSERT_TRUE(Spawner().GetSpawnPoint(point));
        EXPECT_FLOAT_EQ(point.y, 0.3f);
        EXPECT_GT(engine::Distance(Hero().position(), point), 8.f);
        // Flattened, because the radius holds along the ground: with the hero at height 0, a point
        // 20 units out and 0.3 up is 20.002 away in a straight line, already past the tolerance.
        EXPECT_LE(engine::Distance(engine::Flat(Hero().position()), engine::Flat(point)), 20.f + 1e-3f);
    }
}

// The coin bag rule's fallback coin is what keeps a check from ending empty, and the IsSpawned
// flag is what keeps it from giving two. The flag has to be down again after each check, or the
// next one would be held back.
TEST_F(SpawnRules, EachSpawnCheckOfTheShippedRulesSpawnsExactlyOnePickUp) {
    Spawner().Disable();  // its own periods stay out of the count
    for (int check = 1; check <= 12; ++check) {
        Spawner().SpawnCollectable();
        EXPECT_EQ(NonCrystals(), check);
        EXPECT_FALSE(Spawner().IsSpawned);
    }
}

TEST_F(SpawnRules, TheSpawnerChecksEverySevenSecondsAndAddsACoinEveryTwelve) {
    Experience().Disable();  // the hero's gun kills: no level-up may stop the clock
    // Turning the spawner off and on starts its periods afresh, so the times below count from
    // here: nothing at 6.9 s, the first check by 7.1 s, the coin by 12.1 s and the second check by
    // 14.1 s.
    Spawner().Disable();
    Spawner().Enable();
    Seconds(6.9);
    EXPECT_EQ(NonCrystals(), 0);
    Seconds(0.2);
    EXPECT_EQ(NonCrystals(), 1) << "the first check, one period in";
    Seconds(5.0);
    EXPECT_EQ(NonCrystals(), 2) << "the extra coin at 12 s";
    Seconds(2.0);
    EXPECT_EQ(NonCrystals(), 3) << "the second check at 14 s";
}

TEST_F(SpawnRules, TheChestCheckComesEveryMinuteOnlyWhenTheHeroHoldsMoreThanOneSkill) {
    const auto& chestRule = *Spawner().rules()[C::CollectablesSpawnerService::ChestRuleIndex];
    Experience().Disable();  // no level-up stops the minute
    // The test runs for two minutes of game time, and the hero has to live through them.
    HeroTakesNoDamage();
    Spawner().Disable();
    Spawner().Enable();
    Seconds(60.5);
    // Makes sure the clock really ran past the minute; a stopped run would also leave the chance
    // at 0.
    ASSERT_GE(engine::Time::Now(), 60.5);
    // countChance keeps the chance of the rule's last check, so 0 here means that the rule has not
    // been asked yet.
    EXPECT_FLOAT_EQ(chestRule.countChance(), 0.f) << "one skill: not asked";
    Holder().AddSkill(rt.resources().Load<Infrastructure::StaticData::SkillData>("Skills/Passive/ArmorBoost"));
    // Goes past the second minute mark, where the check now finds two skills.
    Seconds(60.0);
    EXPECT_GT(chestRule.countChance(), 0.f) << "asked with two skills";
}

TEST_F(SpawnRules, DebugKeyCAsksTheChestRuleInFrontOfTheHeroAndKDropsAChestAtTheOrigin) {
    const auto& chestRule = *Spawner().rules()[C::CollectablesSpawnerService::ChestRuleIndex];
    Press(engine::Key::C);
    EXPECT_GT(chestRule.countChance(), 0.f);

    // The check by C may have spawned a chest and started the cool-down, so the flag is raised
    // again to see K lower it. The count is taken after C for the same reason.
    Spawner().CanChest = true;
    const int before = NonCrystals();
    Press(engine::Key::K);
    EXPECT_EQ(NonCrystals(), before + 1);
    const Collectable* chest = Spawner().Collectables.back().get();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->Type(), CollectableTypes::Chest);
    // No parent and exactly the origin, unlike a chest from a normal check, which hangs under the
    // spawner and falls from above. The cool-down and the restart of the gain at 1 apply to it all
    // the same.
    EXPECT_EQ(chest->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(engine::Distance(chest->transform().position(), engine::Vec3(0.f)), 0.f);
    EXPECT_FALSE(Spawner().CanChest);
    EXPECT_FLOAT_EQ(chestRule.chance(), 1.f);
}

TEST_F(SpawnRules, ASpawnerWhoseDataCouldNotWorkIsRejectedWhenRead) {
    const std::string coin = R"({"type":"SpawnBomb","_collectablePrefab":"Collectables/Bomb","_coinPrefab":"Collectables/Coin"})";
    const std::string bomb = R"({"type":"SpawnBomb","_collectablePrefab":"Collectables/Bomb"})";
    const std::string chest = R"({"type":"SpawnChest","_collectablePrefab":"Collectables/Chest"})";
    struct Case {
        std::string json;
        const char* problem;
    };
    // Each case breaks one rule: a dead zone that leaves no room inside the radius, a period of
    // zero, two rules where six are needed, a first rule without the coin template, a chest rule
    // that is not last, and a rule without its pick-up template. The last case also has too few
    // rules, yet the missing template is what gets reported.
    for (const Case& c : {Case{R"({"_spawnRadius":8,"_spawnDeadZone":8})", "_spawnDeadZone"},
                          Case{R"({"_spawnTime":0})", "positive"},
                          Case{"{\"_collectableSpawnerEntity\":[" + coin + "," + bomb + "]}", "six rules"},
                          Case{"{\"_collectableSpawnerEntity\":[" + bomb + "," + bomb + "," + bomb + "," + bomb + "," +
                                   bomb + "," + chest + "]}",
                               "coin template"},
                          Case{"{\"_collectableSpawnerEntity\":[" + coin + "," + bomb + "," + bomb + "," + bomb + "," +
                                   chest + "," + bomb + "]}",
                               "chest rule"},
                          Case{R"({"_collectableSpawnerEntity":[{"type":"SpawnHeal"}]})", "_collectablePrefab"}}) {
        auto& spawner = engine::CreateObject("Spawner").AddComponent<C::CollectablesSpawnerService>();
        const engine::Json j = engine::Json::parse(c.json);
        engine::FieldReader reader(j, "spawner");
        // Caught by hand rather than with an exception assertion, because the message must also
        // name the problem. Without a throw the failure line is reached.
        try {
            spawner.VisitFields(reader);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const engine::LoadError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace PickUpTests
