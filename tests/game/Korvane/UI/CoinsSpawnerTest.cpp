// Coin payouts: how an amount splits into flying coins, the totals growing coin by coin as they
// arrive (also with the game paused), which total they pay into, and the icon's punch.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/Scripts/Infrastructure/AssetFixture.h"

#include "Korvane/UI/Coin.h"
#include "Korvane/UI/CoinsSpawner.h"
#include "Korvane/UI/Money.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace {

using Infrastructure::Services::PersistentProgressService;
using Korvane::UI::Coin;
using Korvane::UI::CoinsSpawner;
using Korvane::UI::Money;

// One row of the table: an amount and the exact coin values it must split into.
struct Split {
    int amount;
    std::vector<int> coins;
};

TEST(CoinSplit, AtMostThirtyFiveCoinsEvenSharesAndTheLastCarriesTheRest) {
    // 100 / 35 is 2 in whole numbers, so 34 coins carry 2 each, 68 together, and the last takes
    // the remaining 32. For 36 the share is 1, and the last coin carries 2.
    std::vector<int> hundred(35, 2);
    hundred.back() = 32;
    std::vector<int> thirtySix(35, 1);
    thirtySix.back() = 2;
    // 35 and 36 lie on either side of the coin limit; zero and negative amounts give no coins at
    // all.
    const Split rows[] = {
        {1, {1}}, {35, std::vector<int>(35, 1)}, {36, thirtySix}, {100, hundred}, {0, {}}, {-5, {}},
    };
    for (const Split& row : rows) {
        const std::vector<int> coins = CoinsSpawner::SplitIntoCoins(row.amount);
        EXPECT_EQ(coins, row.coins) << row.amount;
        // A negative amount gives an empty list whose sum is 0, so the sum is compared only for
        // positive amounts.
        if (row.amount > 0) {
            EXPECT_EQ(std::accumulate(coins.begin(), coins.end(), 0), row.amount);
        }
    }
}

// Member order matters here: the assets must exist before the runtime, whose initializer calls
// Prepare() to fill them, and the progress service is built only once the runtime is up.
struct CoinFlight : ::testing::Test {
    TestSupport::AssetFixture assets;
    engine::Runtime rt{Prepare()};
    // The comma expression runs the registration as a member initializer, after the runtime is
    // built and before SetUp() instantiates the counter. The bool exists only to carry that call.
    bool ui = (engine::ui::RegisterUiComponents(), true);
    PersistentProgressService progress;
    CoinsSpawner* spawner = nullptr;

    // Runs while the members are still being initialized, so it may use the assets, declared
    // before the runtime, but none of the members after them.
    engine::RuntimeOptions Prepare() {
        assets.CopyShipped("PlayerVariants/Behaviour/Comparator");
        assets.CopyShipped("PlayerVariants/Behaviour/Base Player Stats");
        assets.Write("PlayerVariants/Behaviour/Player Variants Order", R"({"PlayerVariants":["PlayerVariants/Hero"]})");
        assets.Write("PlayerVariants/Hero", R"({"Price":{"IsDefault":true},"UniqueId":"hero"})");
        assets.CopyShipped("UI/Coin");
        // The spawner and the Money component refer to the same Icon child, so the icon the
        // spawner is given is also the one that gets punched.
        assets.Write("Test/Counter", R"({"name": "Counter", "components": [
            {"type": "Canvas"}, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "CoinsSpawner", "_coinPrefab": "UI/Coin", "_mainCoin": {"ref": "Icon"},
             "_coinStartPosition": {"ref": "Start"}},
            {"type": "Money", "_coinImage": {"ref": "Icon"}}],
          "children": [
            {"name": "Icon", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
                                             "sizeDelta": [60, 60], "anchoredPosition": [-60, 60]}]},
            {"name": "Start", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]}]}]})");
        return assets.Options();
    }

    void SetUp() override {
        spawner = engine::Resources::Shared().Instantiate("Test/Counter").GetComponent<CoinsSpawner>();
        // A fatal failure in SetUp() skips the test body, so the tests can use the spawner without
        // checking it again.
        ASSERT_NE(spawner, nullptr);
    }
    // At the default step, the 70 frames used below make 1.4 s, enough for a whole payout to
    // arrive.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) rt.Frame(dt);
    }
    // Payouts go either into this total or into the run's count below, chosen by the last argument
    // of Spawn(). Tests read both to catch a payout into the wrong one.
    int Bank() { return progress.Progress().GameStats.Coins.Value(); }
    int RunCoins() { return progress.Progress().GameStats.LevelCoins.Value(); }
    size_t Flying() {
        std::vector<Coin*> coins;
        rt.scene().FindAll(coins, true);
        return coins.size();
    }
};

TEST_F(CoinFlight, ThePayoutArrivesCoinByCoinNotAtTheCall) {
    spawner->Spawn(100, progress, false, false);
    EXPECT_EQ(Flying(), 35u);
    EXPECT_EQ(Bank(), 0) << "nothing is paid before a coin arrives";
    // The quickest coin takes 0.9 s: half-way some have arrived, not all.
    std::vector<int> seen;
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        // Keeps a total only when it changes. The list starts with 0, so more than two entries
        // mean that at least two separate payments were seen.
        if (seen.empty() || seen.back() != Bank()) seen.push_back(Bank());
    }
    EXPECT_EQ(Bank(), 100);
    EXPECT_GT(seen.size(), 2u) << "the total grows in steps";
    // One more frame lets the last coins be removed after they have paid.
    Frames(1);
    EXPECT_EQ(Flying(), 0u) << "every coin is gone once it has paid";
    EXPECT_EQ(RunCoins(), 0);
}

TEST_F(CoinFlight, CoinsFlyAndPayWhileTheGameIsPaused) {
    // With the scale at 0, game time stands still while frames go on, so the coins must fly on
    // unscaled time to arrive at all.
    engine::Time::SetScale(0.f);
    spawner->Spawn(7, progress, false, true);
    Frames(70);
    EXPECT_EQ(RunCoins(), 7) << "in-game coins go to the run's count";
    EXPECT_EQ(Bank(), 0);
    // The scale is a global setting, so it is put back for whatever runs next.
    engine::Time::SetScale(1.f);
}

TEST_F(CoinFlight, NothingOrLessShowsAndPaysNothing) {
    for (int amount : {0, -3}) {
        spawner->Spawn(amount, progress, false, false);
        EXPECT_EQ(Flying(), 0u) << amount;
    }
    // The flight time passes as well, to show that nothing is paid later either.
    Frames(70);
    EXPECT_EQ(Bank(), 0);
}

TEST_F(CoinFlight, TwoPayoutsInARowPayIntoTheServiceGivenLast) {
    PersistentProgressService other;
    spawner->Spawn(5, progress, false, false);
    // The first five coins are still in the air here. All 11 end up in the second service, so the
    // target is looked up on arrival and not fixed per coin.
    spawner->Spawn(6, other, false, false);
    Frames(70);
    EXPECT_EQ(Bank(), 0);
    EXPECT_EQ(other.Progress().GameStats.Coins.Value(), 11);
}

TEST_F(CoinFlight, CoinsGoneBeforeArrivingPayNothing) {
    spawner->Spawn(20, progress, false, false);
    // Ten frames are 0.2 s, well before the quickest coin arrives, so all of the payout is still
    // in flight when the spawner goes.
    Frames(10);
    engine::DestroyImmediate(spawner->object());
    Frames(70);
    EXPECT_EQ(Bank(), 0);
}

TEST_F(CoinFlight, EachArrivalPunchesTheIconUnlessAPunchIsRunning) {
    Money* money = Money::Instance();
    ASSERT_NE(money, nullptr);
    engine::Transform& icon = engine::ui::FindByPath("Counter/Icon")->transform();
    // One coin means one arrival, so only a single punch can come from the payout.
    spawner->Spawn(1, progress, false, false);
    bool punched = false;
    for (int i = 0; i < 70 && !punched; ++i) {
        Frames(1);
        punched = money->isBlinking();
    }
    ASSERT_TRUE(punched);
    EXPECT_EQ(Bank(), 1);
    money->Blink();  // swallowed: the running punch goes on
    // Ten frames are 0.2 s, twice the length of a punch.
    Frames(10);
    EXPECT_FALSE(money->isBlinking()) << "the punch lasts 0.1 s";
    EXPECT_NEAR(icon.localScale().x, 1.f, 1e-4f) << "and ends at the icon's own scale";
}

TEST_F(CoinFlight, TheTemplatesCounterKeepsItsOwnAmount) {
    Money* money = Money::Instance();
    ASSERT_NE(money, nullptr);
    money->Add(Korvane::UI::MoneyType::Real, 5, false);
    // With true as the last argument the amount is not added: the real amount stays 5 and does not
    // become 55.
    money->Add(Korvane::UI::MoneyType::Real, 50, true);
    money->Add(Korvane::UI::MoneyType::Virtual, 3, false);
    EXPECT_EQ(money->RealAmount(), 5);
    EXPECT_EQ(rt.preferences().GetInt("money"), 5);
    EXPECT_EQ(money->VirtualAmount(), 3);
    // The win-screen payout empties the virtual amount, here from 3 to 0, and the real amount is
    // kept apart from it.
    spawner->SpawnCoinsFromWinScreen();
    EXPECT_EQ(money->VirtualAmount(), 0);
    EXPECT_THROW(money->Add(static_cast<Korvane::UI::MoneyType>(2), 1, false), std::out_of_range);
}

}  // namespace
