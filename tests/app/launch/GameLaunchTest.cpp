// A launch of the game as both front ends use it: what it leaves on disk at the end, and what a
// start that fails leaves behind.
#include "GameLaunch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"

namespace {

namespace fs = std::filesystem;

class GameLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("game-launch-test-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Simulated, with settings of the test's own, never the user's.
    launch::LaunchOptions Options() {
        std::ofstream(dir_ / "sdk.json") << "{}";
        return {.dataDir = dir_ / "data", .seed = 7, .settingsFile = dir_ / "sdk.json", .simulation = launch::Simulation{}};
    }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
};

TEST_F(GameLaunchTest, EndingSavesTheGamesProgressToThePreferenceFile) {
    {
        launch::GameLaunch game(Options());
        for (int frame = 0; frame < 300; ++frame) game.runtime().Frame(1.f / 30);
    }
    EXPECT_NE(Read(dir_ / "data" / "preferences.json").find("\"Progress\""), std::string::npos);
    EXPECT_FALSE(engine::Runtime::Exists());
}

TEST_F(GameLaunchTest, AStartThatFailsTearsDownAndLeavesNoClockReadingTheGoneRuntime) {
    launch::LaunchOptions options = Options();
    options.beforeStart = [](engine::Runtime&) { throw std::runtime_error("no screen"); };
    EXPECT_THROW(launch::GameLaunch{std::move(options)}, std::runtime_error);
    EXPECT_FALSE(engine::Runtime::Exists());
    // The real clock again: the simulated calendar starts on 2025-01-01.
    const std::chrono::sys_days simulatedStart{std::chrono::year{2025} / 1 / 1};
    EXPECT_GT(engine::WallClock::Now(), simulatedStart + std::chrono::days{30});
}

}  // namespace
