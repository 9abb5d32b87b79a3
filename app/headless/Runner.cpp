// Plays the asked-for runs with the autopilot at a fixed step, on a launch of the game that a
// timeout starts again; follows each run from the hero choice to its result and reports it.
#include "Runner.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Camera.h"
#include "engine/QuitHandlers.h"
#include "engine/Engine.h"
#include "sdk/Sdk.h"

#include "Autopilot.h"
#include "GameLaunch.h"
#include "GameView.h"

namespace headless {
namespace {

using Clock = std::chrono::steady_clock;

// The screen the UI is laid out for (the desktop window's default).
constexpr int kScreenWidth = 540, kScreenHeight = 960;
// The shipped level length, for the progress bar only.
constexpr double kLevelSeconds = 600;
constexpr double kProgressPeriod = 0.1;  // wall seconds between redraws

// The steady clock keeps spans right when the system's time of day is changed during a session.
double WallSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Makes text fit inside a JSON string: a"b becomes a\"b, and control characters are dropped, not
// escaped. The cast to unsigned matters where char is signed: the bytes of a UTF-8 letter would be
// negative, fall below 0x20 and vanish.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out;
}

// Holds at most 511 characters a call, as snprintf cuts what goes beyond. Text of open length,
// such as the skills or the note, is therefore appended piece by piece by the callers.
std::string Format(const char* format, auto... values) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

}  // namespace

std::string ToJson(const RunRecord& r) {
    std::string json = Format(
        "{\"run\":%d,\"seed\":%llu,\"result\":\"%s\",\"chapter\":%d,\"hero_level\":%d,\"kills\":%d,\"coins\":%d,"
        "\"bonus\":[%d,%d,%d],\"damage_taken\":%.1f,\"boss\":\"%s\",\"boss_damage_taken\":%.1f,"
        "\"lowest_health\":%.1f,\"rank\":%d,\"wallet\":%d,"
        "\"trophy_progress\":%.2f,\"trophy_collected\":%.2f,\"heroes_owned\":%d,"
        "\"game_seconds\":%.3f,\"frames\":%lld,\"wall_seconds\":%.3f",
        r.run, static_cast<unsigned long long>(r.seed), r.result.c_str(), r.chapter, r.heroLevel, r.kills, r.coins,
        r.bonus[0], r.bonus[1], r.bonus[2], r.damageTaken, Escaped(r.boss).c_str(), r.bossDamageTaken,
        r.lowestHealth, r.rank, r.wallet,
        static_cast<double>(r.trophyProgress), static_cast<double>(r.trophyCollected), r.heroesOwned, r.gameSeconds,
        r.frames, r.wallSeconds);
    // The list is written even when empty, as [], so a reader finds the key in each record. The
    // comma goes before every item but the first.
    json += ",\"skills\":[";
    for (size_t i = 0; i < r.skills.size(); ++i)
        json += Format("%s{\"name\":\"%s\",\"level\":%d}", i ? "," : "", Escaped(r.skills[i].name).c_str(),
                       r.skills[i].level);
    json += "]";
    json += r.buddy.empty() ? std::string(",\"buddy\":null") : ",\"buddy\":\"" + Escaped(r.buddy) + "\"";
    // Unlike buddy, which turns into null, the note's key is left out when there is nothing to
    // say.
    if (!r.note.empty()) json += ",\"note\":\"" + Escaped(r.note) + "\"";
    return json + "}";
}

std::string Summary(const RunRecord& r, int runs) {
    std::string line = Format("run %d/%d: %s, chapter %d, hero level %d, %d kills, %+d coins (wallet %d), rank %d; "
                              "%.1f game s, %lld frames, %.2f wall s",
                              r.run, runs, r.result.c_str(), r.chapter, r.heroLevel, r.kills, r.coins, r.wallet, r.rank,
                              r.gameSeconds, r.frames, r.wallSeconds);
    // Both spans must be above zero, which avoids a division by zero for a run that never got into
    // play. 600 game seconds in 2 wall seconds give "300x real time".
    if (r.wallSeconds > 0 && r.gameSeconds > 0) line += Format(" (%.0fx real time)", r.gameSeconds / r.wallSeconds);
    if (!r.note.empty()) line += "; " + r.note;
    return line;
}

// The game as one launch of it, with the autopilot that plays it.
class Runner::Session {
public:
    // The same seed goes to the autopilot and to the game. calendarSeconds is the time simulated
    // by earlier launches, so a restarted game does not begin again at the first launch's moment.
    Session(const Options& options, const std::filesystem::path& dataDir, std::uint64_t seed, double calendarSeconds)
        : pilot({options.offers, options.shop, options.winAfter, options.loseAfter, seed}),
          game({.dataDir = dataDir,
                .seed = seed,
                .settingsFile = options.sdkConfig,
                .simulation = launch::Simulation{calendarSeconds, options.awayMinutes},
                .beforeStart = [](engine::Runtime&) { engine::Camera::SetScreenSize(kScreenWidth, kScreenHeight); }}) {
    }

    engine::Runtime& runtime() { return game.runtime(); }
    bool adShowing() { return game.mediation().overlay().active(); }

    // Members are destroyed in reverse order, so the game is taken down while the view and the
    // autopilot still exist. Moving them changes that order.
    GameView view;
    Autopilot pilot;
    launch::GameLaunch game;
};

Runner::Runner(const Options& options, std::filesystem::path dataDir, std::FILE* out, std::FILE* err)
    : options_(options), dataDir_(std::move(dataDir)), out_(out), err_(err),
      progress_(options.progress < 0 ? isatty(fileno(err)) != 0 : options.progress > 0) {}

// Defined here because destroying session_ needs the full Session type, which exists only in this
// source.
Runner::~Runner() = default;

void Runner::Play() {
    const auto started = Clock::now();
    for (int run = 1; run <= options_.runs; ++run) {
        const RunRecord record = PlayRun(run);
        ++runsPlayed_;
        // The progress bar leaves the cursor on its own line, so it has to be wiped before a
        // report is printed.
        ClearProgress();
        if (options_.json) {
            std::fprintf(out_, "%s\n", ToJson(record).c_str());
            // Flushed after each run, so a program reading from a pipe gets the record at once and
            // not when a buffer fills.
            std::fflush(out_);
        }
        std::fprintf(err_, "%s\n", Summary(record, options_.runs).c_str());
        if (record.result == "stopped") break;
    }
    // Linux gives ru_maxrss in kilobytes, hence the division: 524288 prints as 512 MB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(err_, "%d run%s, %lld frames, %.2f wall s, peak memory %.0f MB\n", runsPlayed_,
                 runsPlayed_ == 1 ? "" : "s", totalFrames_, WallSince(started), usage.ru_maxrss / 1024.0);
    session_.reset();
}

// Plays until the hero choice is back after a result, or until a timeout or session limit cuts in.
// A run that ends normally or is stopped leaves the session alive, and the next one carries on in
// the same game; after a timeout the next call launches a new one.
RunRecord Runner::PlayRun(int run) {
    if (!session_) {
        // A later launch gets its own seed, so a restart does not replay the same stall.
        const std::uint64_t seed = options_.seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(sessions_);
        session_ = std::make_unique<Session>(options_, dataDir_, seed, simulatedBefore_);
        ++sessions_;
    }
    engine::Runtime& rt = session_->runtime();
    GameView& view = session_->view;
    Autopilot& pilot = session_->pilot;
    pilot.BeginRun();

    RunRecord r;
    r.run = run;
    // The record carries the seed from the command line, also after a restart has given the launch
    // a different one.
    r.seed = options_.seed;
    const double runStart = rt.time().realTime;
    const long long runStartFrame = totalFrames_;
    const auto runStartWall = Clock::now();
    // These flags only go from false to true within a run. They mark the first balance read, the
    // start of play and the result, and each guards work that must happen once.
    bool coinsTaken = false, played = false, ended = false;
    int coinsBefore = 0;
    double playStart = 0;
    long long playStartFrame = 0;
    Clock::time_point playStartWall;

    double lastHealth = 0;
    int skillsVersion = -1;
    bool buddyLooked = false;
    // Runs once a frame from the start of play through the frame that shows the result. Healing is
    // not set against damage: health of 100, 80, 95, 90 gives 25 taken and a lowest of 80.
    auto takeCounters = [&] {
        r.kills = view.kills();
        r.heroLevel = view.heroLevel();
        // Sampled per frame: the hit points lost are the falls between frames.
        const double health = view.heroHealth();
        if (health < lastHealth) r.damageTaken += lastHealth - health;
        if (const std::string boss = view.liveBoss(); !boss.empty()) {
            // The name is written only while a boss lives, so it remains in the record after the
            // boss has fallen.
            r.boss = boss;
            if (health < lastHealth) r.bossDamageTaken += lastHealth - health;
        }
        r.lowestHealth = std::min(r.lowestHealth, health);
        lastHealth = health;
        // The holder forgets its skills as the run ends: keep the last list seen while playing.
        // The offer is answered before time first runs in play: one search of the scene then.
        if (!buddyLooked && view.phase() == Phase::Playing && engine::Time::Scale() > 0.f) {
            buddyLooked = true;
            r.buddy = view.buddy(rt);
        }
        // The version test saves copying the whole list on frames where no skill changed.
        if (const int version = view.skillsVersion(); view.phase() == Phase::Playing && version != skillsVersion) {
            skillsVersion = version;
            view.HeldSkills(r.skills);
        }
    };
    auto takeTrophies = [&] {
        r.trophyProgress = view.trophyProgress();
        r.trophyCollected = view.trophyCollected();
        r.heroesOwned = view.heroesOwned();
    };
    // Measures from the start of play when there was one. Otherwise game time is 0, and frames and
    // wall time count from the start of the run, which shows how long a launch that never reached
    // play went on.
    auto closeSpan = [&] {
        if (played) {
            r.gameSeconds = rt.time().time - playStart;
            r.frames = totalFrames_ - playStartFrame;
            r.wallSeconds = WallSince(playStartWall);
        } else {
            r.gameSeconds = 0;
            r.frames = totalFrames_ - runStartFrame;
            r.wallSeconds = WallSince(runStartWall);
        }
    };
    for (;;) {
        // Each pass refreshes the view first, then reads it, decides whether the run is over, and
        // only then acts and steps. The readings and the autopilot's choice thus belong to the
        // same frame.
        view.Refresh(rt);
        // Repeated on every pass, so a level service that appears later, as after a restart, gets
        // the length too.
        if (options_.bossAfter > 0) view.SetLevelSeconds(static_cast<float>(options_.bossAfter));
        const Phase phase = view.phase();
        if (!coinsTaken && (phase == Phase::HeroChoice || phase == Phase::Playing)) {
            coinsTaken = true;
            // A first balance for runs cut short before play; the start of play replaces it. With
            // 500 coins at the hero choice and 120 spent there, the base becomes 380, and coming
            // back with 450 reports 70 coins.
            coinsBefore = view.coins();
            r.chapter = view.chapter();
        }
        if (!played && phase == Phase::Playing) {
            played = true;
            coinsBefore = view.coins();  // what the hero choice spent is not the run's
            view.bonusLevels(r.bonus);
            playStart = rt.time().time;
            playStartFrame = totalFrames_;
            playStartWall = Clock::now();
            // Starting both from the present health makes the first sample count no damage.
            lastHealth = r.lowestHealth = view.heroHealth();
        }
        if (played && !ended) {
            // Read before the reset between runs clears them.
            takeCounters();
            if (phase == Phase::Won || phase == Phase::Lost) {
                ended = true;
                r.result = phase == Phase::Won ? "win" : "loss";
                // The span closes at the result, so the screens answered on the way back to the
                // hero choice don't add to it.
                closeSpan();
            }
        }
        if (ended && phase == Phase::HeroChoice) {
            r.coins = view.coins() - coinsBefore;
            r.rank = view.rank();
            r.wallet = view.coins();
            takeTrophies();
            return r;
        }
        const bool timedOut = rt.time().realTime - runStart >= options_.runTimeout;
        if (timedOut || LimitReached()) {
            // After a result the span is already closed, and closing it again would add the wait
            // that followed.
            if (!ended) closeSpan();
            r.coins = coinsTaken ? view.coins() - coinsBefore : 0;
            r.rank = view.rank();
            r.wallet = view.coins();
            takeTrophies();
            if (timedOut) {
                // Has to come before the next line overwrites the result, which the note still
                // quotes, as in "after a win, waited for ...".
                r.note = std::string(ended ? "after a " + r.result + ", " : "") + "waited for " + pilot.waitingOn();
                r.result = "timeout";
                // Like a player closing a stuck game: the next run starts it again.
                simulatedBefore_ += rt.time().realTime;
                // Destroys what rt, view and pilot refer to, so nothing after this may use them.
                // The launch's time was added to simulatedBefore_ just before for the same reason.
                session_.reset();
            } else {
                r.result = "stopped";
            }
            return r;
        }
        // The autopilot gets the game seconds since play began, or -1 before play and after the
        // result, when there is no running time to measure.
        pilot.Act(rt, view, played && !ended ? rt.time().time - playStart : -1, session_->adShowing());
        Step();
        if (progress_) ShowProgress(r, played && !ended ? rt.time().time - playStart : 0, false);
    }
}

void Runner::Step() {
    session_->runtime().Frame(static_cast<float>(options_.step));
    ++totalFrames_;
}

// Limits cover the whole session, since totalFrames_ goes on counting across runs and restarts.
// Seconds are frames times the step, not wall time. The small allowance is for rounding: a product
// a hair under the limit would otherwise cost one more frame.
bool Runner::LimitReached() const {
    if (engine::StopSignalled()) return true;
    if (options_.maxFrames > 0 && totalFrames_ >= options_.maxFrames) return true;
    return options_.maxSeconds > 0 && static_cast<double>(totalFrames_) * options_.step >= options_.maxSeconds - 1e-9;
}

void Runner::ShowProgress(const RunRecord& record, double gameNow, bool force) {
    const double wall = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    // Frames can pass far faster than a terminal is worth redrawing, so most calls may end here
    // unless force is set.
    if (!force && wall - lastProgressWall_ < kProgressPeriod) return;
    lastProgressWall_ = wall;
    constexpr int kWidth = 24;
    // 300 game seconds are half of the 600, so 12 of the 24 cells are filled. The clamp keeps a
    // longer run from writing past the bar's array.
    const int filled = static_cast<int>(std::clamp(gameNow / kLevelSeconds, 0.0, 1.0) * kWidth);
    char bar[kWidth + 1];
    for (int i = 0; i < kWidth; ++i) bar[i] = i < filled ? '#' : '.';
    bar[kWidth] = '\0';
    GameView& view = session_->view;
    // The carriage return and erase sequence redraw the bar in place. No newline follows, which is
    // why the flush is needed.
    std::fprintf(err_, "\r\033[Krun %d/%d [%s] %6.1f s  %s  enemies %4d  hero level %2d", record.run, options_.runs, bar,
                 gameNow, PhaseName(view.phase()), view.liveEnemies(), view.heroLevel());
    std::fflush(err_);
    progressShown_ = true;
}

void Runner::ClearProgress() {
    // Without a bar on screen nothing is written, so a log file taken from standard error stays
    // free of escape sequences.
    if (!progressShown_) return;
    std::fputs("\r\033[K", err_);
    progressShown_ = false;
}

}  // namespace headless
