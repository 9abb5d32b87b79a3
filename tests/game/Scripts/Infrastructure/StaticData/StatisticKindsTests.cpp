/*
 * Checks the player's statistics data from the kind registry up to the ids of the hero variants.
 * The registry decides whether a kind is a whole number or a fraction, the normalizer sorts
 * entries into the float and int lists by that decision, and the base hero and the variants are
 * read from those lists. Helpers at the top build a registry and the expected kind lists in
 * memory, so the normalizer tests need no assets. Tests of shipped data start a plain
 * engine::Runtime, while tests of broken or special data write JSON into an AssetFixture and start
 * the runtime with its options.
 */
#include <gtest/gtest.h>

#include "game/Scripts/Infrastructure/AssetFixture.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/BasePlayer.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariantsOrder.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/StatListNormalizer.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeTypeComparator.h"
#include "engine/Engine.h"

namespace {

using namespace Infrastructure::StaticData;
using Infrastructure::AssetData::AssetPath;

// Fractions everywhere except the two whole-number kinds, as the shipped registry has it.
UpgradeTypeComparator Registry() {
    UpgradeTypeComparator registry;
    // Rows go in following AllUpgradeTypes(), the same source FloatKinds() walks, so the registry
    // and the expected lists agree on order.
    for (UpgradeType t : AllUpgradeTypes())
        registry.UpgradeTypes.push_back(
            {t, t == UpgradeType::ProjectilesCount || t == UpgradeType::PenetrationPower ? DataType::Int : DataType::Float,
             "kind"});
    return registry;
}

// Keeps order and repeats, so comparing the result with FloatKinds() or kIntKinds checks missing,
// doubled, misplaced and wrongly ordered kinds in one go.
template <class C>
std::vector<UpgradeType> Kinds(const std::vector<C>& list) {
    std::vector<UpgradeType> kinds;
    for (auto& c : list) kinds.push_back(c.UpgradeType);
    return kinds;
}

// Returns the first entry of the kind as a reference into the list, so the list must outlive the
// result. A missing kind throws, which fails the test instead of reading past the end.
const UpgradeFloatContainer& FloatOf(const std::vector<UpgradeFloatContainer>& list, UpgradeType t) {
    for (auto& c : list)
        if (c.UpgradeType == t) return c;
    throw std::out_of_range("missing");
}
const UpgradeIntContainer& IntOf(const std::vector<UpgradeIntContainer>& list, UpgradeType t) {
    for (auto& c : list)
        if (c.UpgradeType == t) return c;
    throw std::out_of_range("missing");
}

// The 24 kinds less the two whole-number ones leave 22, in the order the normalizer is expected to
// produce.
std::vector<UpgradeType> FloatKinds() {
    std::vector<UpgradeType> kinds;
    for (UpgradeType t : AllUpgradeTypes())
        if (t != UpgradeType::ProjectilesCount && t != UpgradeType::PenetrationPower) kinds.push_back(t);
    return kinds;
}
// The order matters here: vectors compare element by element, so a list with PenetrationPower
// first would not match.
const std::vector<UpgradeType> kIntKinds = {UpgradeType::ProjectilesCount, UpgradeType::PenetrationPower};

// Starts from two rows in the wrong order, Chance before Health, and expects 22 more to be added
// around them. The rows already present keep their name and data type; Armor had no row, so its
// Int shows the type that added rows get.
TEST(UpgradeTypeComparatorTest, FillListAddsMissingKindsAsWholeNumbersInKindOrder) {
    UpgradeTypeComparator registry;
    registry.UpgradeTypes = {{UpgradeType::Chance, DataType::Float, "Luck"}, {UpgradeType::Health, DataType::Float, "HP"}};
    registry.FillList();
    // Asserted rather than expected, because the loop below indexes 24 rows and would run past a
    // shorter list.
    ASSERT_EQ(registry.UpgradeTypes.size(), 24u);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(registry.UpgradeTypes[i].UpgradeType, static_cast<UpgradeType>(i));
    EXPECT_EQ(registry.Single(UpgradeType::Health).Name, "HP");
    EXPECT_EQ(registry.Single(UpgradeType::Chance).DataType, DataType::Float);
    EXPECT_EQ(registry.Single(UpgradeType::Armor).DataType, DataType::Int);
    EXPECT_EQ(registry.Single(UpgradeType::Armor).Name, "");
}

// Reads the real registry asset and holds it to the same split that Registry() hard-codes, so the
// in-memory tests stay representative of the game's data.
TEST(UpgradeTypeComparatorTest, ShippedRegistryClassesOnlyTheTwoCountsAsWholeNumbersAndNamesEveryKind) {
    engine::Runtime runtime;
    const auto& registry = runtime.resources().Load<UpgradeTypeComparator>(AssetPath::UpgradeTypeComparator);
    ASSERT_EQ(registry.UpgradeTypes.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        const auto& row = registry.UpgradeTypes[i];
        EXPECT_EQ(row.UpgradeType, static_cast<UpgradeType>(i));
        const bool whole = row.UpgradeType == UpgradeType::ProjectilesCount || row.UpgradeType == UpgradeType::PenetrationPower;
        EXPECT_EQ(row.DataType, whole ? DataType::Int : DataType::Float) << i;
        EXPECT_FALSE(row.Name.empty()) << i;
    }
}

TEST(UpgradeTypeComparatorTest, RowsOfUnknownOrRepeatedKindsAreLoadErrors) {
    TestSupport::AssetFixture assets;
    // The known kinds run from 0 to 23, so 40 has no meaning; the error must point at row 0.
    assets.Write("Unknown", R"({"UpgradeTypes":[{"UpgradeType":40,"DataType":1,"Name":"x"}]})");
    // Kind 3 appears twice with different data types. The error blames the second row, index 1,
    // since the first was still valid when it was read.
    assets.Write("Twice", R"({"UpgradeTypes":[{"UpgradeType":3,"DataType":1},{"UpgradeType":3,"DataType":0}]})");
    engine::Runtime runtime(assets.Options());
    EXPECT_NE(TestSupport::LoadErrorOf<UpgradeTypeComparator>(runtime, "Unknown").find("UpgradeTypes[0]"),
              std::string::npos);
    const std::string twice = TestSupport::LoadErrorOf<UpgradeTypeComparator>(runtime, "Twice");
    EXPECT_NE(twice.find("Twice.json"), std::string::npos) << twice;
    EXPECT_NE(twice.find("UpgradeTypes[1]"), std::string::npos) << twice;
}

// Starts with a single float and no ints. Speed keeps its 5, the other 21 fractions come in as 0,
// and both whole-number kinds appear in the int list.
TEST(StatListNormalizerTest, MissingKindsAreAddedWithZeroInTheListOfTheirValueKind) {
    std::vector<UpgradeFloatContainer> floats = {{UpgradeType::Speed, 5.f}};
    std::vector<UpgradeIntContainer> ints;
    NormalizeStatLists(floats, ints, Registry());
    EXPECT_EQ(Kinds(floats), FloatKinds());
    EXPECT_EQ(Kinds(ints), kIntKinds);
    EXPECT_EQ(FloatOf(floats, UpgradeType::Speed).Value, 5.f);
    EXPECT_EQ(FloatOf(floats, UpgradeType::Health).Value, 0.f);
    EXPECT_EQ(IntOf(ints, UpgradeType::ProjectilesCount).Value, 0);
}

// Each case puts one entry in each wrong list: ProjectilesCount among the floats and Armor among
// the ints. 2.9 becomes 2 and -2.9 becomes -2, so the fraction is cut off, not rounded down. 1e20
// does not fit an int and must be clamped to the largest one, because a plain cast of such a float
// is undefined in C++.
TEST(StatListNormalizerTest, MisplacedEntriesMoveTruncatingTowardZeroOrKeepingTheirValue) {
    struct Case {
        float misplacedFloat;
        int expectedInt;
    };
    for (Case c : {Case{2.9f, 2}, Case{-2.9f, -2}, Case{3.f, 3}, Case{0.5f, 0}, Case{1e20f, 2147483647},
                   Case{-1e20f, -2147483647 - 1}}) {
        std::vector<UpgradeFloatContainer> floats = {{UpgradeType::ProjectilesCount, c.misplacedFloat, "x"}};
        std::vector<UpgradeIntContainer> ints = {{UpgradeType::Armor, 7, "y"}};
        NormalizeStatLists(floats, ints, Registry());
        EXPECT_EQ(IntOf(ints, UpgradeType::ProjectilesCount).Value, c.expectedInt) << c.misplacedFloat;
        EXPECT_EQ(FloatOf(floats, UpgradeType::Armor).Value, 7.f);
        // An entry moved out of the int list ends up with this show type in the float list.
        EXPECT_EQ(FloatOf(floats, UpgradeType::Armor).ShowType, ShowType::FromBaseValue);
        EXPECT_EQ(Kinds(floats), FloatKinds());
        EXPECT_EQ(Kinds(ints), kIntKinds);
    }
}

// Health stands as 1 and 2 among the floats and as 3 among the ints; the first entry already in
// the right list wins, so 1 stays. PenetrationPower has 9 among the floats and 4 and 5 among the
// ints, and 4 stays for the same reason: a moved entry never displaces one that was in place.
TEST(StatListNormalizerTest, TheFirstEntryOfAKindSurvivesAlsoAgainstAMovedOne) {
    std::vector<UpgradeFloatContainer> floats = {{UpgradeType::Health, 1.f}, {UpgradeType::Health, 2.f},
                                                 {UpgradeType::PenetrationPower, 9.f}};
    std::vector<UpgradeIntContainer> ints = {{UpgradeType::Health, 3}, {UpgradeType::PenetrationPower, 4},
                                             {UpgradeType::PenetrationPower, 5}};
    NormalizeStatLists(floats, ints, Registry());
    EXPECT_EQ(FloatOf(floats, UpgradeType::Health).Value, 1.f);
    EXPECT_EQ(IntOf(ints, UpgradeType::PenetrationPower).Value, 4);
    EXPECT_EQ(floats.size(), 22u);
    EXPECT_EQ(ints.size(), 2u);
}

// Without the Vampirism row 23 kinds remain, which makes 21 floats and 2 ints. The values 77 and
// -1 lie outside the enum and have no row either, so they must vanish instead of being kept or
// moved.
TEST(StatListNormalizerTest, KindsTheRegistryLacksAreDropped) {
    UpgradeTypeComparator registry = Registry();
    std::erase_if(registry.UpgradeTypes, [](auto& row) { return row.UpgradeType == UpgradeType::Vampirism; });
    std::vector<UpgradeFloatContainer> floats = {{UpgradeType::Vampirism, 5.f}, {static_cast<UpgradeType>(77), 1.f}};
    std::vector<UpgradeIntContainer> ints = {{static_cast<UpgradeType>(-1), 2}};
    NormalizeStatLists(floats, ints, registry);
    EXPECT_EQ(floats.size(), 21u);
    EXPECT_EQ(ints.size(), 2u);
    for (auto& c : floats) EXPECT_TRUE(IsKnown(c.UpgradeType) && c.UpgradeType != UpgradeType::Vampirism);
}

// A repeated kind throws just like a missing one, so a lookup never picks silently between Health
// 1 and Health 2. Each getter searches its own list: Speed exists as a float, yet GetInt does not
// find it.
TEST(BasePlayerTest, LookupsFailForAMissingOrRepeatedKind) {
    BasePlayer base;
    base.UpgradeFloatContainers = {{UpgradeType::Speed, 5.f}, {UpgradeType::Health, 1.f}, {UpgradeType::Health, 2.f}};
    base.UpgradeIntContainers = {{UpgradeType::ProjectilesCount, 2}};
    EXPECT_EQ(base.GetFloat(UpgradeType::Speed), 5.f);
    EXPECT_EQ(base.GetInt(UpgradeType::ProjectilesCount), 2);
    EXPECT_THROW(base.GetFloat(UpgradeType::Health), std::out_of_range);
    EXPECT_THROW(base.GetFloat(UpgradeType::Armor), std::out_of_range);
    EXPECT_THROW(base.GetInt(UpgradeType::Speed), std::out_of_range);
}

TEST(BasePlayerTest, ShippedBaseHeroAndVariantsHoldOneEntryPerKindInTheRightList) {
    engine::Runtime runtime;
    const auto& base = runtime.resources().Load<BasePlayer>(AssetPath::BasePlayerStats);
    EXPECT_EQ(Kinds(base.UpgradeFloatContainers), FloatKinds());
    EXPECT_EQ(Kinds(base.UpgradeIntContainers), kIntKinds);
    EXPECT_GT(base.GetFloat(UpgradeType::Health), 0.f);
    EXPECT_GT(base.GetFloat(UpgradeType::Armor), 0.f);  // damage is divided by it
    const auto& order = runtime.resources().Load<PlayerVariantsOrder>(AssetPath::PlayerVariantsOrder);
    // The loop below would pass on an empty order without testing anything, so the count is pinned
    // first.
    ASSERT_GE(order.PlayerVariants.size(), 4u);
    for (auto& variant : order.PlayerVariants) {
        EXPECT_EQ(Kinds(variant->UpgradeFloatContainers), FloatKinds()) << variant.path;
        EXPECT_EQ(Kinds(variant->UpgradeIntContainers), kIntKinds) << variant.path;
        // 36 characters is the length of an id written as 8-4-4-4-12 digits with four dashes.
        EXPECT_EQ(variant->UniqueId.size(), 36u);
        EXPECT_GT(variant->ActiveSkillSlots, 0);
    }
}

TEST(PlayerVariantTest, ShippedOrderHasOneFreeDefaultVariantFirstAndPricedOthers) {
    engine::Runtime runtime;
    const auto& order = runtime.resources().Load<PlayerVariantsOrder>(AssetPath::PlayerVariantsOrder);
    int defaults = 0, free = 0;
    std::set<std::string> ids;
    for (auto& variant : order.PlayerVariants) {
        // The bool adds 0 or 1, so this counts the default variants.
        defaults += variant->Price.IsDefault;
        free += variant->Price.Price == 0;
        ids.insert(variant->UniqueId);
    }
    EXPECT_EQ(defaults, 1);
    // Together with the count of one above, this makes the first variant the only default.
    EXPECT_TRUE(order.PlayerVariants.front()->Price.IsDefault);
    EXPECT_EQ(order.PlayerVariants.front()->Price.Price, 0);
    // The free variants are a part of the list, so the unsigned subtraction cannot wrap; four
    // variants with one free leave the required 3.
    EXPECT_GE(order.PlayerVariants.size() - free, 3u);
    // A set drops repeats, so equal sizes mean that no two variants share an id.
    EXPECT_EQ(ids.size(), order.PlayerVariants.size());
}

// A float label shows the variant's percentage of the base value: 125 % of 10 is 12.50. An int
// label shows the sum: base 2 plus the variant's 1 is 3.
TEST(PlayerVariantTest, RefreshWritesTheEditorLabelsFromTheBaseHero) {
    BasePlayer base;
    base.UpgradeFloatContainers = {{UpgradeType::AttackStrength, 10.f}};
    base.UpgradeIntContainers = {{UpgradeType::ProjectilesCount, 2}};
    base.Refresh(Registry());
    PlayerVariant variant;
    variant.UpgradeFloatContainers = {{UpgradeType::AttackStrength, 125.f}};
    variant.UpgradeIntContainers = {{UpgradeType::ProjectilesCount, 1}};
    variant.Refresh(Registry(), base);
    EXPECT_EQ(FloatOf(variant.UpgradeFloatContainers, UpgradeType::AttackStrength).Suffix, "%  12.50");
    EXPECT_EQ(IntOf(variant.UpgradeIntContainers, UpgradeType::ProjectilesCount).Suffix, "3");
}

// Puts the shipped registry and base hero, the two inputs a variant is refreshed from, into the
// fixture before each test. The tests then only have to write their variants.
class VariantIdTest : public ::testing::Test {
protected:
    TestSupport::AssetFixture assets;
    void SetUp() override {
        assets.CopyShipped(AssetPath::UpgradeTypeComparator);
        assets.CopyShipped(AssetPath::BasePlayerStats);
    }
    // The id is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    static std::string Variant(const std::string& id, bool isDefault = true) {
        return R"({"Price":{"Price":0,"IsDefault":)" + std::string(isDefault ? "true" : "false") +
               R"(},"UniqueId":")" + id + R"("})";
    }
};

TEST_F(VariantIdTest, TheSecondVariantWithATakenIdGetsAFreshOneThatIsTheSameOnEveryLaunch) {
    const std::string id = "11111111-2222-4333-8444-555555555555";
    assets.Write("PlayerVariants/A", Variant(id));
    assets.Write("PlayerVariants/B", Variant(id));
    std::string fresh;
    // Each pass builds a new runtime over the same files, which stands for a new launch of the
    // game with nothing kept in memory.
    for (int launch = 0; launch < 2; ++launch) {
        engine::Runtime runtime(assets.Options());
        engine::LogCapture log;
        // The order of these two loads decides who keeps the id: A claims it first, so B is the
        // one that gets a new one.
        const auto& a = runtime.resources().Load<PlayerVariant>("PlayerVariants/A");
        const auto& b = runtime.resources().Load<PlayerVariant>("PlayerVariants/B");
        EXPECT_EQ(a.UniqueId, id);
        EXPECT_NE(b.UniqueId, id);
        EXPECT_EQ(b.UniqueId.size(), 36u);
        // Index 14 follows eight digits, a dash, four digits and another dash, which is where a
        // UUID holds its version. Version 5 is derived from a name rather than from chance, which
        // fits an id that repeats on each launch.
        EXPECT_EQ(b.UniqueId[14], '5');
        EXPECT_TRUE(log.Contains("already used"));
        if (launch == 0) fresh = b.UniqueId;
        else EXPECT_EQ(b.UniqueId, fresh);
    }
}

// Both variants have the same content, so only their paths can make the derived ids differ.
TEST_F(VariantIdTest, AVariantWithoutAnIdGetsOneDerivedFromItsPath) {
    assets.Write("PlayerVariants/A", Variant(""));
    assets.Write("PlayerVariants/B", Variant(""));
    engine::Runtime runtime(assets.Options());
    auto all = runtime.resources().LoadAll<PlayerVariant>(AssetPath::PlayerVariants);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->UniqueId.size(), 36u);
    EXPECT_NE(all[0]->UniqueId, all[1]->UniqueId);
    EXPECT_EQ(all[0]->ResourcePath(), "PlayerVariants/A");
}

// The only variant is not a default, so the order has no hero to fall back on. The message must
// name the file, the list and the missing flag, so that whoever edits the data can find the place.
TEST_F(VariantIdTest, AnOrderWithoutADefaultVariantIsALoadErrorNamingTheField) {
    assets.Write("PlayerVariants/A", Variant("a", false));
    assets.Write(AssetPath::PlayerVariantsOrder, R"({"PlayerVariants":["PlayerVariants/A"]})");
    assets.Write("Empty", R"({"PlayerVariants":[]})");
    engine::Runtime runtime(assets.Options());
    const std::string error = TestSupport::LoadErrorOf<PlayerVariantsOrder>(runtime, AssetPath::PlayerVariantsOrder);
    EXPECT_NE(error.find("Player Variants Order.json"), std::string::npos) << error;
    EXPECT_NE(error.find("'PlayerVariants'"), std::string::npos) << error;
    EXPECT_NE(error.find("IsDefault"), std::string::npos) << error;
    EXPECT_NE(TestSupport::LoadErrorOf<PlayerVariantsOrder>(runtime, "Empty"), "");
}

}  // namespace
