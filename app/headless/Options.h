// The headless runner's command line: how many runs, the seed and fixed step, where data goes,
// how the autopilot answers offers, and the limits that stop a run or the whole session.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace headless {

inline constexpr const char* kProgramName = "survivor-headless";
inline constexpr const char* kVersion = "0.1.0";

// What the autopilot answers to an offer (buddy, revive, chest, reward multiplier).
enum class OfferAnswer { Decline, Take };
// What the autopilot does with its coins at the hero choice: buy bonus statistics or not.
enum class ShopAnswer { Skip, Buy };

struct Options {
    std::uint64_t seed = 1;
    int runs = 1;
    double step = 1.0 / 60.0;            // seconds of real time per frame
    std::filesystem::path dataDir;       // empty: a fresh temporary folder, removed afterwards
    std::filesystem::path sdkConfig;     // empty: the user's SDK settings file
    bool json = false;
    OfferAnswer offers = OfferAnswer::Decline;
    ShopAnswer shop = ShopAnswer::Skip;
    // A run that has not come back to the hero choice after this many seconds (frames times
    // the step: game time while nothing pauses) is a timeout.
    double runTimeout = 900;
    // The debug keys, pressed this many game seconds into a run (0: never).
    double winAfter = 0, loseAfter = 0;
    double bossAfter = 0;  // game seconds of a level before its boss (0: the level's own)
    // The game starts this many minutes after the saved record's last close (-1: on the
    // runner's own calendar), as a player coming back after a break.
    double awayMinutes = -1;
    // Limits of the whole session (0: none); the run they cut short reports "stopped".
    long long maxFrames = 0;
    double maxSeconds = 0;
    // -1: when standard error is a terminal.
    int progress = -1;
};

struct ParseOutcome {
    bool run = false;      // false: exit at once with exitCode
    int exitCode = 0;
    std::string message;   // for standard error when exitCode != 0
};

ParseOutcome ParseOptions(int argc, char** argv, Options& options);
void PrintUsage(std::FILE* out);

}  // namespace headless
