// One launch of the game, shared by the front ends: the runtime with its preference file in the
// data folder, the SDK settings and stand-ins, and the scenes. The front ends keep only their loop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Runtime;
}
namespace sdk {
class ConnectivityCheck;
class EventAnalytics;
class Mediation;
}  // namespace sdk

namespace launch {

inline constexpr const char* kAppName = "survivor";

// Nobody at the screen and a calendar of its own, so a seed and a fixed step give the same run:
// the calendar starts on a fixed date and runs on the frames' time, ads close themselves, the
// network answers the same every time.
struct Simulation {
    double calendarSeconds = 0;  // where the calendar starts, after its fixed date
    double awayMinutes = -1;     // >= 0: start that long after the saved record's last close instead
};

struct LaunchOptions {
    std::filesystem::path dataDir;  // the preference file and the event log; made if missing
    std::uint64_t seed = 0;
    std::filesystem::path settingsFile;  // the SDK settings; empty: the user's default file
    std::optional<Simulation> simulation;  // none: real time, the ads as configured
    // The front end's own set-up of the runtime before the scenes start (screen size, ...).
    std::function<void(engine::Runtime&)> beforeStart;
};

class GameLaunch {
public:
    explicit GameLaunch(LaunchOptions options);
    // Quits if the front end has not, then tears down: the scenes before the SDK objects they use.
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    // The game saves its progress and the preference file is written; throws if it cannot be.
    void Quit();

    engine::Runtime& runtime() { return *runtime_; }
    sdk::Mediation& mediation() { return *mediation_; }

private:
    void Start(const LaunchOptions& options);
    void TearDown();

    bool simulated_;
    bool quit_ = false;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<sdk::Mediation> mediation_;
    std::unique_ptr<sdk::EventAnalytics> analytics_;
    std::unique_ptr<sdk::ConnectivityCheck> connectivity_;
};

}  // namespace launch
