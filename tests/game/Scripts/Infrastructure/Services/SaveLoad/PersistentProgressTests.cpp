/*
 * Drives PersistentProgressService through the preferences of a live engine runtime. A fixture
 * test puts a text under the progress key or leaves the key absent, constructs the service, which
 * loads at once, and then checks the record in memory, the text written by a save, or the copy
 * kept of input that could not be read. Stored text therefore has to be in place before the
 * service is constructed, unless the test calls LoadProgress itself. The autosave is reached by
 * running frames. Name cleaning and the vector helper are tested without a runtime.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Services/SaveLoad/DataExtensions.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "engine/Engine.h"
#include "engine/KeptAside.h"

namespace {

using namespace Infrastructure::Services;
using Infrastructure::AssetData::AssetPath;
using Infrastructure::StaticData::PlayerVariant;
using Infrastructure::StaticData::PlayerVariantsOrder;
using Json = engine::Json;

// The runtime is declared first because prefs and order are references into it, and members are
// built in declaration order. A service made in a test body is destroyed before the fixture, so it
// never outlives the runtime.
class PersistentProgressTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::Preferences& prefs = runtime.preferences();
    // Expected sizes and prices are read from this list, so adding a variant to the data does not
    // change the counts the tests compare with.
    const PlayerVariantsOrder& order =
        runtime.resources().Load<PlayerVariantsOrder>(AssetPath::PlayerVariantsOrder);

    const PlayerVariant& Variant(const std::string& name) {
        return runtime.resources().Load<PlayerVariant>("PlayerVariants/" + name);
    }
    // Parses the preference text afresh on each call, so it shows what was last saved and not what
    // the live record holds. The autosave test relies on that difference.
    Json Stored() { return Json::parse(prefs.GetString(PersistentProgressService::ProgressKey)); }
    // Returns the names in the iteration order of the Json. The first test compares them with a
    // list that is not alphabetical, so it holds only while engine::Json keeps members in
    // insertion order.
    static std::vector<std::string> Keys(const Json& j) {
        std::vector<std::string> keys;
        for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
        return keys;
    }
    // Each frame is 0.1 s of real time, so ten frames make a second. Game time follows only as far
    // as the time scale lets it.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(0.1f);
    }
};

TEST_F(PersistentProgressTest, FirstLaunchStoresANewPlayerWithEveryVariantReconciled) {
    PersistentProgressService service;
    // The explicit save is needed: constructing the service leaves the progress key unwritten.
    service.SaveProgress();
    const std::string text = prefs.GetString(PersistentProgressService::ProgressKey);
    EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos) << text;  // compact
    const Json stored = Json::parse(text);
    // Comparing whole lists checks order as well as presence, so a stored member that is added,
    // renamed or moved fails here.
    EXPECT_EQ(Keys(stored), (std::vector<std::string>{"PlayerName", "RankInfo", "LastPopUpShowTime", "AcceptedGDPR",
                                                      "PurchasedVariants", "PurchasedPlayerStats", "GameStats",
                                                      "GameAds", "TrophyRoadProgress"}));
    EXPECT_EQ(Keys(stored["GameStats"]), (std::vector<std::string>{"PlayedLevelsCount", "CurrentLevel", "AttemptCount",
                                                                   "LastGameClose", "Coins", "LevelCoins"}));
    EXPECT_EQ(stored["PlayerName"], "You");
    EXPECT_EQ(stored["RankInfo"]["CurrentRank"], 2500);
    EXPECT_EQ(stored["RankInfo"]["LastRankChange"], "0001-01-01T00:00:00");
    EXPECT_EQ(stored["LastPopUpShowTime"], "0001-01-01T00:00:00");
    EXPECT_EQ(stored["AcceptedGDPR"], false);
    // A subscribable number is stored as an object with Value and HasValue, not as a bare number.
    // That is why "Coins":7 counts as unreadable in a later test.
    EXPECT_EQ(stored["GameStats"]["Coins"], Json::parse(R"({"Value":0,"HasValue":true})"));
    EXPECT_EQ(stored["PurchasedPlayerStats"]["OfflineBonusLevel"]["Value"], 0);
    EXPECT_EQ(stored["GameAds"]["SkippedAds"], 0);
    EXPECT_EQ(stored["TrophyRoadProgress"]["CollectedProgress"], 0.0);

    const Json& purchased = stored["PurchasedVariants"]["PurchasedVariant"];
    const Json& played = stored["PurchasedVariants"]["PlayedVariant"];
    ASSERT_EQ(purchased.size(), order.PlayerVariants.size());
    ASSERT_EQ(played.size(), order.PlayerVariants.size());
    for (auto& variant : order.PlayerVariants) {
        // A price of 0 makes a variant both owned and played from the start; a priced one begins
        // as neither.
        EXPECT_EQ(purchased[variant->UniqueId], variant->Price.Price == 0) << variant.path;
        EXPECT_EQ(played[variant->UniqueId], variant->Price.Price == 0) << variant.path;
    }
    EXPECT_EQ(stored["PurchasedVariants"]["LastPlayedId"], Variant("Ranger").UniqueId);
    EXPECT_TRUE(Variant("Ranger").Price.IsDefault);
    EXPECT_FALSE(prefs.HasKey(PersistentProgressService::CorruptProgressKey));
}

// Loading reconciles the stored maps with the variant order. An id the order does not list leaves
// PurchasedVariant and is replaced by the default variant as LastPlayedId, but stays in
// PlayedVariant. Listed variants absent from the text are added, so the owned map ends up exactly
// as large as the order.
TEST_F(PersistentProgressTest, AWithdrawnVariantLeavesTheOwnedListButNotThePlayedOne) {
    const std::string ranger = Variant("Ranger").UniqueId, bruiser = Variant("Bruiser").UniqueId;
    // Ranger is free but was stored as not owned; Bruiser is priced but was owned.
    prefs.SetString("Progress", R"({"PurchasedVariants":{"PurchasedVariant":{"gone":true,")" + ranger +
                                    R"(":false,")" + bruiser + R"(":true},"PlayedVariant":{"gone":true},)" +
                                    R"("LastPlayedId":"gone"}})");
    PersistentProgressService service;
    const PurchasedVariants& variants = service.Progress().PurchasedVariants;
    EXPECT_EQ(variants.LastPlayedId, ranger);
    EXPECT_FALSE(variants.PurchasedVariant.count("gone"));
    EXPECT_TRUE(variants.PlayedVariant.at("gone"));
    EXPECT_FALSE(variants.PurchasedVariant.at(ranger));  // a stored entry is never changed
    EXPECT_TRUE(variants.PlayedVariant.at(ranger));      // free variants count as played
    EXPECT_TRUE(variants.PurchasedVariant.at(bruiser));
    EXPECT_FALSE(variants.PlayedVariant.at(bruiser));
    // Bruiser is now owned but not played, and one such variant is enough for a true result.
    EXPECT_TRUE(variants.HasAnyNewVariants());
    EXPECT_EQ(variants.PurchasedVariant.size(), order.PlayerVariants.size());
}

TEST_F(PersistentProgressTest, WinAndLossSettleTheRunsCoins) {
    PersistentProgressService service;
    GameStats& stats = service.Progress().GameStats;
    std::vector<int> seen;
    // Subscribing calls the callback at once with the current value, which is where the leading 0
    // in seen comes from.
    auto subscription = stats.Coins.Subscribe([&](int coins) { seen.push_back(coins); });
    stats.Coins = 300;
    stats.LevelCoins = 120;
    stats.AttemptCount = 2;
    stats.Start();
    // The win moves the run's coins into the total in one step, 300 + 120 = 420, so the subscriber
    // sees 420 once and no value in between. It also advances the level and clears the two
    // attempts.
    stats.Win();
    EXPECT_EQ(stats.Coins.Value(), 420);
    EXPECT_EQ(stats.LevelCoins.Value(), 0);
    EXPECT_EQ(stats.CurrentLevel, 1);
    EXPECT_EQ(stats.AttemptCount, 0);
    EXPECT_EQ(stats.PlayedLevelsCount, 1);
    EXPECT_EQ(seen, (std::vector<int>{0, 300, 420}));
    stats.LevelCoins = 5;
    // A loss pays out the run's coins too, 420 + 5 = 425, but it counts an attempt and leaves the
    // level where it was.
    stats.Loose();
    EXPECT_EQ(stats.Coins.Value(), 425);
    EXPECT_EQ(stats.AttemptCount, 1);
    EXPECT_EQ(stats.CurrentLevel, 1);
    // INT_MAX - 1 plus 10 does not fit an int, so the total has to stop at INT_MAX instead of
    // wrapping to a negative balance.
    stats.Coins = INT_MAX - 1;
    stats.LevelCoins = 10;
    stats.GameEnd();
    EXPECT_EQ(stats.Coins.Value(), INT_MAX);
}

TEST_F(PersistentProgressTest, TheRecordRoundTripsExactly) {
    // Pins the clock so that the stored times are known: 1700000000 is 22:13:20 UTC, and the
    // offset of -12600 s turns it into 18:43:20-03:30.
    engine::WallClock::Set([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)); },
                           -3 * 3600 - 1800);
    // Declared outside the block so that it outlasts the first service. The second service then
    // has only the preferences to read from.
    std::string first;
    {
        PersistentProgressService service;
        PlayerProgress& p = service.Progress();
        // Exactly 24 characters, the most that loading keeps, with a two-byte letter, quotes,
        // markup and a trailing backslash that must all survive escaping.
        p.PlayerName = "Zoë \"the\" <b>Brave</b> \\";
        p.RankInfo.CurrentRank = 17;
        p.RankInfo.LastRankChange = DateTime::Now();
        p.LastPopUpShowTime = DateTime::MaxValue();
        p.AcceptedGDPR = true;
        p.PurchasedVariants.PurchasedVariant[Variant("Scout").UniqueId] = true;
        p.PurchasedVariants.LastPlayedId = Variant("Scout").UniqueId;
        p.PurchasedPlayerStats.BonusHealthLevel = 4;
        p.GameStats.PlayedLevelsCount = 12;
        p.GameStats.CurrentLevel = 3;
        p.GameStats.Coins = 98765;
        p.GameStats.LevelCoins = 3;
        p.GameAds.SkippedAds = 6;
        p.TrophyRoadProgress.Progress = 347.5f;
        // 0.1 has no exact binary form, so the text must carry enough digits to give back the same
        // float; the comparison below allows no tolerance.
        p.TrophyRoadProgress.CollectedProgress = 0.1f;
        service.SaveProgress();
        first = prefs.GetString("Progress");
    }
    engine::WallClock::Reset();
    PersistentProgressService again;
    const PlayerProgress& p = again.Progress();
    EXPECT_EQ(p.PlayerName, "Zoë \"the\" <b>Brave</b> \\");
    EXPECT_EQ(p.RankInfo.LastRankChange.ToIso8601(), "2023-11-14T18:43:20-03:30");
    EXPECT_EQ(p.LastPopUpShowTime, DateTime::MaxValue());
    // No line above assigns LastGameClose, yet it holds the pinned time, so it was filled from the
    // clock inside the block. The offset read back is the stored one, although the clock has been
    // reset by now.
    EXPECT_EQ(p.GameStats.LastGameClose.ToIso8601(), "2023-11-14T18:43:20-03:30");
    EXPECT_EQ(p.TrophyRoadProgress.CollectedProgress, 0.1f);
    EXPECT_EQ(p.GameStats.LevelCoins.Value(), 3);
    EXPECT_EQ(p.PurchasedVariants.LastPlayedId, Variant("Scout").UniqueId);
    // Saving an unchanged record must reproduce the text byte for byte. A fresh timestamp, a
    // reordered member or a rounded number would show up here.
    again.SaveProgress();
    EXPECT_EQ(prefs.GetString("Progress"), first);
}

TEST_F(PersistentProgressTest, NullAndMissingMembersReadAsNewPlayerValues) {
    // Null is tried at several depths: a whole section, a map, a map entry, a wrapped number and
    // the Value inside one. An empty wrapper and an unknown member are there as well, and none of
    // them counts as corruption.
    prefs.SetString("Progress", R"({"PlayerName":null,"RankInfo":null,"LastPopUpShowTime":null,"GameStats":null,
        "PurchasedVariants":{"PurchasedVariant":null,"PlayedVariant":{"x":null},"LastPlayedId":null},
        "PurchasedPlayerStats":{"BonusAttackLevel":null,"BonusHealthLevel":{"Value":null},"OfflineBonusLevel":{}},
        "GameAds":null,"TrophyRoadProgress":{"Progress":null},"SomethingNew":{"deep":[1,2,3]}})");
    PersistentProgressService service;
    const PlayerProgress& p = service.Progress();
    EXPECT_FALSE(prefs.HasKey(PersistentProgressService::CorruptProgressKey));
    EXPECT_EQ(p.PlayerName, "You");
    EXPECT_EQ(p.RankInfo.CurrentRank, 2500);
    EXPECT_EQ(p.RankInfo.LastRankChange, DateTime::MinValue());
    EXPECT_EQ(p.LastPopUpShowTime, DateTime::MinValue());
    EXPECT_EQ(p.GameStats.Coins.Value(), 0);
    EXPECT_EQ(p.PurchasedPlayerStats.BonusHealthLevel.Value(), 0);
    EXPECT_EQ(p.PurchasedVariants.PurchasedVariant.size(), order.PlayerVariants.size());
    EXPECT_EQ(p.PurchasedVariants.LastPlayedId, Variant("Ranger").UniqueId);
    // A null map entry is dropped, not stored as false.
    EXPECT_FALSE(p.PurchasedVariants.PlayedVariant.count("x"));
}

// A number out of range is still a readable number: it moves to the nearest limit, the rest of the
// record loads, and no copy is kept aside.
TEST_F(PersistentProgressTest, NumbersAreClampedAtLoadToRangesTheGameCanComputeWith) {
    struct Case {
        const char* stored;
        // Returning double lets one table cover int and float members, since each 32-bit int and
        // each float converts to double exactly.
        std::function<double(const PlayerProgress&)> read;
        double expected;
    };
    auto level = [](const PlayerProgress& p) { return p.GameStats.CurrentLevel; };
    auto coins = [](const PlayerProgress& p) { return p.GameStats.Coins.Value(); };
    auto rank = [](const PlayerProgress& p) { return p.RankInfo.CurrentRank; };
    // Fractions are cut toward zero, so 12.7 gives 12, and negative counts become 0. A rank has 1
    // as its lower limit, so -4 gives 1. The inputs go past int, up to the largest unsigned 64-bit
    // value, and past float with 1e300, so the limit has to be applied before narrowing. A
    // HasValue of false does not stop the Value from being read.
    const Case cases[] = {
        {R"({"GameStats":{"CurrentLevel":2147483647}})", level, MaxStoredLevel},
        {R"({"GameStats":{"CurrentLevel":-3.9}})", level, 0},
        {R"({"GameStats":{"CurrentLevel":12.7}})", level, 12},
        {R"({"GameStats":{"Coins":{"Value":-5}}})", coins, 0},
        {R"({"GameStats":{"Coins":{"Value":99999999999,"HasValue":false}}})", coins, INT_MAX},
        {R"({"GameStats":{"LevelCoins":{"Value":-1e300}}})", [](auto& p) { return p.GameStats.LevelCoins.Value(); }, 0},
        {R"({"GameStats":{"PlayedLevelsCount":18446744073709551615}})",
         [](auto& p) { return p.GameStats.PlayedLevelsCount; }, INT_MAX},
        {R"({"GameStats":{"AttemptCount":-99999999999}})", [](auto& p) { return p.GameStats.AttemptCount; }, 0},
        {R"({"RankInfo":{"CurrentRank":1e12}})", rank, 100000000},
        {R"({"RankInfo":{"CurrentRank":-4}})", rank, 1},
        {R"({"PurchasedPlayerStats":{"BonusAttackLevel":{"Value":2147483647}}})",
         [](auto& p) { return p.PurchasedPlayerStats.BonusAttackLevel.Value(); }, 10000},
        {R"({"PurchasedPlayerStats":{"OfflineBonusLevel":{"Value":-2}}})",
         [](auto& p) { return p.PurchasedPlayerStats.OfflineBonusLevel.Value(); }, 0},
        {R"({"GameAds":{"SkippedAds":2147483647}})", [](auto& p) { return p.GameAds.SkippedAds; }, 1000000},
        {R"({"GameAds":{"SkippedAds":2.7}})", [](auto& p) { return p.GameAds.SkippedAds; }, 2},
        {R"({"TrophyRoadProgress":{"Progress":1e300}})", [](auto& p) { return p.TrophyRoadProgress.Progress; },
         FLT_MAX},
        {R"({"TrophyRoadProgress":{"CollectedProgress":-1e300}})",
         [](auto& p) { return p.TrophyRoadProgress.CollectedProgress; }, -FLT_MAX},
    };
    for (const Case& c : cases) {
        prefs.SetString("Progress", c.stored);
        // A new service for each row, because the constructor does the loading. The row before has
        // already been overwritten in the preferences.
        PersistentProgressService service;
        EXPECT_EQ(c.read(service.Progress()), c.expected) << c.stored;
        EXPECT_FALSE(prefs.HasKey(PersistentProgressService::CorruptProgressKey)) << c.stored;
    }
}

// Damage is contained at the smallest unit that fails to read. RankInfo is a number instead of an
// object, so all of it resets; in GameStats only CurrentLevel and LastGameClose are bad, so the
// attempts and the coins stay.
TEST_F(PersistentProgressTest, OneBadMemberTakesItsNewPlayerValueAndEveryOtherIsKept) {
    const std::string text = R"({"PlayerName":"Ann","RankInfo":5,"AcceptedGDPR":true,)"
                             R"("PurchasedVariants":{"PlayedVariant":{"a":true,"b":"yes"}},)"
                             R"("GameStats":{"CurrentLevel":"seven","AttemptCount":3,"Coins":{"Value":1234},)"
                             R"("LastGameClose":"soon"},"TrophyRoadProgress":{"Progress":250}})";
    prefs.SetString("Progress", text);
    // The capture has to start before the service is constructed, since the warnings are logged
    // during that load.
    engine::LogCapture log;
    PersistentProgressService service;
    const PlayerProgress& p = service.Progress();
    EXPECT_EQ(p.PlayerName, "Ann");
    EXPECT_TRUE(p.AcceptedGDPR);
    EXPECT_EQ(p.GameStats.Coins.Value(), 1234);
    EXPECT_EQ(p.GameStats.AttemptCount, 3);
    EXPECT_EQ(p.TrophyRoadProgress.Progress, 250.f);
    EXPECT_TRUE(p.PurchasedVariants.PlayedVariant.at("a"));
    // An unreadable map entry is left out, while its readable neighbour "a" stays.
    EXPECT_FALSE(p.PurchasedVariants.PlayedVariant.count("b"));
    EXPECT_EQ(p.GameStats.CurrentLevel, 0);
    EXPECT_EQ(p.RankInfo.CurrentRank, 2500);
    // Bad members are logged by their dotted path, down to the single map key, together with the
    // name of the key that holds the copy.
    for (const char* name : {"RankInfo", "GameStats.CurrentLevel", "GameStats.LastGameClose",
                             "PurchasedVariants.PlayedVariant.b", "Progress.corrupt"})
        EXPECT_TRUE(log.Contains(name)) << name;
    EXPECT_FALSE(log.Contains("Coins")) << "only the unreadable members are named";
    EXPECT_EQ(prefs.GetString(PersistentProgressService::CorruptProgressKey), text);
    // Saving replaces the main text with the repaired record but must leave the copy as it was,
    // for it is then the only place that still holds the damaged members.
    service.SaveProgress();
    EXPECT_EQ(Stored()["GameStats"]["Coins"]["Value"], 1234);
    EXPECT_EQ(prefs.GetString(PersistentProgressService::CorruptProgressKey), text);
}

// A preference of another type cannot be parsed as a record. Its value is moved to the corrupt key
// as text, 42 becoming "42", and the progress key stays empty until the next save.
TEST_F(PersistentProgressTest, AProgressValueThatIsNotTextIsKeptAsideUnread) {
    prefs.SetInt("Progress", 42);
    engine::LogCapture log;
    PersistentProgressService service;
    EXPECT_TRUE(log.Contains("not a text")) << "logged";
    EXPECT_EQ(prefs.GetString(PersistentProgressService::CorruptProgressKey), "42");
    EXPECT_FALSE(prefs.HasKey("Progress"));
    EXPECT_EQ(service.Progress().PlayerName, "You");
    service.SaveProgress();
    EXPECT_EQ(Stored()["PlayerName"], "You");
    EXPECT_EQ(prefs.GetString(PersistentProgressService::CorruptProgressKey), "42");
}

// Each load of a broken text adds a copy, and the newest has age 0. After seven loads with five
// copies kept, ages 0 to 4 hold texts 7 down to 3, and texts 1 and 2 are gone.
TEST_F(PersistentProgressTest, EachCorruptionKeepsItsOwnCopyAndTheLastFiveSurvive) {
    for (int i = 1; i <= 7; ++i) {
        prefs.SetString("Progress", "{broken " + std::to_string(i));
        PersistentProgressService service;
    }
    for (int age = 0; age < engine::KeptAsideCopies; ++age)
        EXPECT_EQ(prefs.GetString(engine::KeptAsideName(PersistentProgressService::CorruptProgressKey, age)),
                  "{broken " + std::to_string(7 - age))
            << age;
    EXPECT_EQ(engine::KeptAsideName(PersistentProgressService::CorruptProgressKey, 1), "Progress.corrupt.1");
    // Age 5 would be a sixth copy; a leftover here would mean that old copies pile up.
    EXPECT_FALSE(prefs.HasKey(engine::KeptAsideName(PersistentProgressService::CorruptProgressKey, 5)));
}

TEST_F(PersistentProgressTest, TextThatCannotBeReadIsKeptAsideAndPlayGoesOnWithANewRecord) {
    // Three kinds of failure: text that does not parse, JSON whose top level is no object, and an
    // object with one member of the wrong type. The \xff\xfe row is valid in structure but not
    // valid UTF-8. No row holds a readable name or coin value, so the same new-player checks fit
    // them all.
    for (std::string text : {std::string("{"), std::string("not json"), std::string("[1,2]"), std::string("42"),
                             std::string(R"({"GameStats":{"Coins":"many"}})"), std::string(R"({"RankInfo":5})"),
                             std::string(R"({"GameStats":{"Coins":7}})"),
                             std::string(R"({"LastPopUpShowTime":"yesterday"})"),
                             std::string(R"({"PurchasedVariants":{"PurchasedVariant":{"x":1}}})"),
                             std::string(R"({"PlayerName":")") + "\xff\xfe" + "\"}",
                             std::string(R"({"AcceptedGDPR":"yes"})")}) {
        // Clears the copy of the previous row, so that the check below can only see the one made
        // in this turn.
        prefs.DeleteKey(PersistentProgressService::CorruptProgressKey);
        prefs.SetString("Progress", text);
        engine::LogCapture log;
        PersistentProgressService service;
        EXPECT_EQ(prefs.GetString(PersistentProgressService::CorruptProgressKey), text);
        EXPECT_TRUE(log.Contains("Progress.corrupt")) << text;
        EXPECT_EQ(service.Progress().PlayerName, "You");
        EXPECT_EQ(service.Progress().GameStats.Coins.Value(), 0);
        EXPECT_EQ(service.Progress().PurchasedVariants.LastPlayedId, Variant("Ranger").UniqueId);
        service.SaveProgress();
        EXPECT_EQ(prefs.GetString(PersistentProgressService::CorruptProgressKey), text);
        EXPECT_EQ(Stored()["PlayerName"], "You");
    }
    // A stored null holds no progress to rescue, so it counts as an absent record and no copy is
    // made.
    for (const char* empty : {"", "null"}) {
        prefs.DeleteKey(PersistentProgressService::CorruptProgressKey);
        prefs.SetString("Progress", empty);
        PersistentProgressService service;
        EXPECT_FALSE(prefs.HasKey(PersistentProgressService::CorruptProgressKey)) << empty;
    }
}

TEST_F(PersistentProgressTest, AStoredNameIsCleanedAndAnyNameIsEscapedWhenWritten) {
    prefs.SetString("Progress", R"({"PlayerName":"A\u0000B\u001fC\u007fD\u0085E abcdefghijklmnopqrstuvwxyz"})");
    PersistentProgressService service;
    EXPECT_EQ(service.Progress().PlayerName, "ABCDE abcdefghijklmnopqr");
    // A name set in memory is not cleaned or shortened by saving, so escaping alone must keep this
    // one from closing its string and adding a second GameStats. The coins still read 0.
    service.Progress().PlayerName = "\"},\"GameStats\":{\"Coins\":{\"Value\":999999}";
    service.SaveProgress();
    const Json stored = Stored();
    EXPECT_EQ(stored["PlayerName"], "\"},\"GameStats\":{\"Coins\":{\"Value\":999999}");
    EXPECT_EQ(stored["GameStats"]["Coins"]["Value"], 0);
    // \xc3 opens a two-byte UTF-8 sequence that the space does not complete. A strict JSON writer
    // throws on that, and the save must not.
    service.Progress().PlayerName = std::string("bad \xc3 byte");
    EXPECT_NO_THROW(service.SaveProgress());
}

TEST(PlayerNameTest, SanitizeNameKeepsPrintableCharactersUpToTwentyFour) {
    struct Case {
        std::string in, out;
    };
    // The limit counts characters, not bytes: the 28 umlauts are cut to 24, which take 48 bytes.
    // Broken bytes are dropped one by one while the "(" after \xc3 stays, and \xed\xa0\x80 encodes
    // a surrogate, which UTF-8 forbids. The literal is split after \x80 because the b of "byte"
    // would otherwise be read as a hex digit, and the length 6 keeps the std::string from ending
    // at the NUL.
    for (const Case& c : {Case{"", ""}, Case{"You", "You"}, Case{"tab\there", "tabhere"},
                          Case{std::string(30, 'x'), std::string(24, 'x')},
                          Case{"ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäöüß", "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜ"},
                          Case{"émoji 😀 ok", "émoji 😀 ok"}, Case{"bad\xc3(" "\x80" "byte\xed\xa0\x80", "bad(byte"},
                          Case{std::string("nul\0in", 6), "nulin"}}) {
        EXPECT_EQ(PlayerProgress::SanitizeName(c.in), c.out) << c.in;
    }
}

// Callers hold references and subscriptions into the record, so a reload must write into the
// existing object. A replaced record would leave the pointer dangling and the subscriber silent.
TEST_F(PersistentProgressTest, LoadingAgainRefillsTheSameLiveRecord) {
    PersistentProgressService service;
    PlayerProgress* live = &service.Progress();
    std::vector<int> seen;
    auto subscription = live->GameStats.Coins.Subscribe([&](int coins) { seen.push_back(coins); });
    prefs.SetString("Progress", R"({"GameStats":{"Coins":{"Value":7}}})");
    service.LoadProgress();
    EXPECT_EQ(&service.Progress(), live);
    // 0 comes from subscribing and 7 from the reload, which notifies once.
    EXPECT_EQ(seen, (std::vector<int>{0, 7}));
}

// Saves fall due at 3, 6 and 9 s of game time. Each is checked one frame before and one frame
// after, because adding up 0.1f is not exact enough to test the boundary itself.
TEST_F(PersistentProgressTest, AutosaveEveryThreeSecondsOfGameTimeAndNoneWhilePaused) {
    PersistentProgressService service;
    GameStats& stats = service.Progress().GameStats;
    Frames(29);  // 2.9 s
    EXPECT_FALSE(prefs.HasKey("Progress"));
    Frames(2);  // 3.1 s
    ASSERT_TRUE(prefs.HasKey("Progress"));
    EXPECT_EQ(Stored()["GameStats"]["Coins"]["Value"], 0);

    Frames(9);  // 4.0 s: two seconds of the period left
    stats.Coins = 11;
    engine::Time::SetScale(0.f);
    // With the scale at 0 these 60 s add nothing to game time, so the changed coins stay unsaved
    // and the autosave still has its two seconds to go.
    Frames(600);  // a minute of real time
    EXPECT_EQ(Stored()["GameStats"]["Coins"]["Value"], 0);
    engine::Time::SetScale(1.f);
    Frames(19);  // 5.9 s of game time
    EXPECT_EQ(Stored()["GameStats"]["Coins"]["Value"], 0);
    Frames(2);  // 6.1 s
    EXPECT_EQ(Stored()["GameStats"]["Coins"]["Value"], 11);
    stats.Coins = 12;
    // The coins changed just after the save at 6 s, so the text keeps 11 for the rest of the
    // period: a change does not trigger a save by itself.
    Frames(28);  // 8.9 s
    EXPECT_EQ(Stored()["GameStats"]["Coins"]["Value"], 11);
    Frames(2);  // 9.1 s
    EXPECT_EQ(Stored()["GameStats"]["Coins"]["Value"], 12);
}

TEST_F(PersistentProgressTest, TheAutosaveEndsWithTheService) {
    {
        PersistentProgressService service;
    }
    // Four seconds, past the first autosave at 3 s. The absent key shows that no timer is left
    // running and that destroying the service does not save either.
    Frames(40);
    EXPECT_FALSE(prefs.HasKey("Progress"));
}

TEST(DataExtensionsTest, AddYReplacesOnlyTheHeight) {
    // Three different components, so a swapped axis would show up as well as a changed x or z.
    const engine::Vec3 v = DataExtensions::AddY({1.f, 2.f, 3.f}, 9.f);
    EXPECT_EQ(v, engine::Vec3(1.f, 9.f, 3.f));
}

}  // namespace
