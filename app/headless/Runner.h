// Plays the asked-for runs with the autopilot at a fixed step, on a launch of the game that a
// timeout starts again; follows each run from the hero choice to its result and reports it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameView.h"

#include "Options.h"

namespace headless {

struct RunRecord {
    int run = 0;
    std::uint64_t seed = 0;
    std::string result;  // "win", "loss", "timeout" or "stopped"
    int chapter = 0;
    int heroLevel = 0;
    int kills = 0;
    int coins = 0;  // the saved balance's change from the start of play back to the hero choice
    int bonus[3] = {0, 0, 0};  // bonus-statistic levels (attack, health, income) the run started with
    double damageTaken = 0;   // hit points the hero lost during play
    double lowestHealth = 0;  // the hero's fewest hit points during play
    std::string boss;         // the level's boss, once it came
    double bossDamageTaken = 0;  // hit points the hero lost while the boss lived
    int rank = 0;    // after the run
    int wallet = 0;  // the saved balance after the run
    float trophyProgress = 0;   // the trophy road at the run's end: percent reached,
    float trophyCollected = 0;  // percent collected (on the hero choice before the run)
    int heroesOwned = 0;
    double gameSeconds = 0;  // from the start of play to the result
    long long frames = 0;
    double wallSeconds = 0;
    std::string note;  // what a timeout was waiting for
    std::vector<HeldSkill> skills;  // held at the run's end, in the order taken
};

// One line of JSON; everything but wall_seconds is the same for the same seed and step.
std::string ToJson(const RunRecord& record);
std::string Summary(const RunRecord& record, int runs);

class Runner {
public:
    // `dataDir` exists; `out` takes the JSON lines, `err` the progress and summaries.
    Runner(const Options& options, std::filesystem::path dataDir, std::FILE* out, std::FILE* err);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Plays every run (or until a session limit); throws on a fault of the game.
    void Play();
    int runsPlayed() const { return runsPlayed_; }
    long long totalFrames() const { return totalFrames_; }

private:
    class Session;
    struct Tracker;

    RunRecord PlayRun(int run);
    void Step();
    bool LimitReached() const;
    void ShowProgress(const RunRecord& record, double gameNow, bool force);
    void ClearProgress();

    Options options_;
    std::filesystem::path dataDir_;
    std::FILE* out_;
    std::FILE* err_;
    bool progress_;
    std::unique_ptr<Session> session_;
    int sessions_ = 0;
    int runsPlayed_ = 0;
    long long totalFrames_ = 0;
    double simulatedBefore_ = 0;  // real seconds of sessions already closed
    double lastProgressWall_ = -1;
    bool progressShown_ = false;
};

}  // namespace headless
