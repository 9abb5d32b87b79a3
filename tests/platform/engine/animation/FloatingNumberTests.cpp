/*
 * Checks pooled rising numbers end to end: the fixture writes JSON templates to a temporary
 * folder, a runtime is started on that folder, and the tests spawn through the shared pool. Time
 * moves only when a test calls Frame, so ages are exact sums of the steps passed in. The pool is
 * reached through a singleton, and each test starts its own runtime before touching it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Engine.h"
#include "engine/FloatingNumbers.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::FloatingNumber;
using engine::FloatingNumbers;
using engine::Vec3;

class FloatingNumbersTest : public ::testing::Test {
protected:
    // Process id plus test name keeps parallel runs and neighbouring tests out of each other's
    // files.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("engine-numbers-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void Write(const std::string& path, const std::string& text) {
        auto file = root / "Resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a runtime reads it.
        std::ofstream(file) << text;
    }
    // Evaluated as the argument of the Runtime constructor, so component types and template files
    // exist before the engine starts.
    engine::RuntimeOptions Options() {
        engine::ui::RegisterUiComponents();
        Write("VFXText/Damage", R"({ "name": "Damage", "components": [
            { "type": "FloatingNumber", "lifetime": 1, "rise": 2, "fadeOut": 0.5, "color": "#FF0000", "poolSize": 3 } ] })");
        Write("VFXText/Plain", R"({ "name": "Plain" })");
        engine::RuntimeOptions o;
        o.assetRoot = root.string();
        return o;
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

TEST_F(FloatingNumbersTest, SpawnsReuseThePrewarmedPoolAndGrowItOnlyWhenAllAreInUse) {
    engine::Runtime runtime(Options());
    auto& numbers = FloatingNumbers::Shared();
    numbers.Prewarm("VFXText/Damage");
    EXPECT_EQ(numbers.pooled("VFXText/Damage"), 3);
    std::set<FloatingNumber*> used;
    for (int i = 0; i < 3; ++i) used.insert(&numbers.Spawn("VFXText/Damage", {0, 0, 0}, std::to_string(i)));
    EXPECT_EQ(used.size(), 3u);
    EXPECT_EQ(numbers.pooled("VFXText/Damage"), 3);
    FloatingNumber& fourth = numbers.Spawn("VFXText/Damage", {0, 0, 0}, "3");  // all busy
    EXPECT_EQ(numbers.pooled("VFXText/Damage"), 4);
    EXPECT_FALSE(used.count(&fourth));
    runtime.Frame(0.f);
    // 11 steps of 0.1 make 1.1 s against a lifetime of 1 s; the margin absorbs float rounding.
    for (int i = 0; i < 11; ++i) runtime.Frame(0.1f);  // past the lifetime: all back in the pool
    for (FloatingNumber* n : used) EXPECT_FALSE(n->object().activeSelf());
    // The set holds three addresses, so four spawns may add just the fourth number. A size of 5
    // would mean a new object was made while old ones were free.
    for (int i = 0; i < 4; ++i) used.insert(&numbers.Spawn("VFXText/Damage", {1, 0, 1}, "9"));
    EXPECT_EQ(numbers.pooled("VFXText/Damage"), 4);
    EXPECT_EQ(used.size(), 4u);
    EXPECT_EQ(numbers.spawnCount(), 8);
}

TEST_F(FloatingNumbersTest, ANumberRisesAndFadesAtItsWorldPosition) {
    engine::Runtime runtime(Options());
    FloatingNumber& n = FloatingNumbers::Shared().Spawn("VFXText/Damage", {3, 0.5f, -2}, "125");
    EXPECT_EQ(n.text(), "125");
    EXPECT_EQ(n.color, engine::ColorFromHex(0xFF0000));
    EXPECT_EQ(n.transform().position(), Vec3(3, 0.5f, -2));
    runtime.Frame(0.f);
    for (int i = 0; i < 5; ++i) runtime.Frame(0.1f);
    const Vec3 half = n.transform().position();
    EXPECT_EQ(half.x, 3);
    EXPECT_GT(half.y, 0.5f + 1.f);  // eased: more than half the rise in half the time
    EXPECT_LT(half.y, 0.5f + 2.f);
    EXPECT_FLOAT_EQ(n.alpha(), 1.f);
    for (int i = 0; i < 3; ++i) runtime.Frame(0.1f);
    // Age is 0.8 s and the fade covers the last 0.5 s of 1 s: (1 - 0.8) / 0.5 = 0.4.
    EXPECT_NEAR(n.alpha(), 0.4f, 1e-4f);
}

TEST_F(FloatingNumbersTest, PoolsSurviveSceneLoads) {
    engine::Runtime runtime(Options());
    runtime.scene().RegisterScene("Game", [](engine::SceneManager&) {});
    // The explicit count of 5 wins over the template's poolSize of 3.
    FloatingNumbers::Shared().Prewarm("VFXText/Damage", 5);
    runtime.scene().LoadScene("Game");
    runtime.Frame(0.1f);
    EXPECT_EQ(FloatingNumbers::Shared().pooled("VFXText/Damage"), 5);
    FloatingNumbers::Shared().Spawn("VFXText/Damage", {0, 0, 0}, "1");
    EXPECT_EQ(FloatingNumbers::Shared().pooled("VFXText/Damage"), 5);
}

TEST_F(FloatingNumbersTest, ATemplateThatIsMissingOrNoNumberIsALoadError) {
    engine::Runtime runtime(Options());
    EXPECT_THROW(FloatingNumbers::Shared().Spawn("VFXText/Heal", {0, 0, 0}, "5"), engine::LoadError);
    // Caught by hand, since the message must also name the component that the template lacks.
    try {
        FloatingNumbers::Shared().Prewarm("VFXText/Plain");
        ADD_FAILURE();
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("FloatingNumber"), std::string::npos) << e.what();
    }
    EXPECT_EQ(runtime.scene().FindByName("Plain"), nullptr);  // nothing half-made left behind
}

}  // namespace
