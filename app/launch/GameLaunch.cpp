#include "GameLaunch.h"

#include <chrono>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/QuitHandlers.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "sdk/Sdk.h"
#include "sdk/SimulatorSettings.h"

#include "Scripts/GameScenes.h"
#include "Scripts/Infrastructure/Services/SaveLoad/DataExtensions.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PlayerProgress.h"

namespace launch {
namespace {

// A simulated calendar starts here, so the rank pop-up's wall-clock wait and every date written
// to the save are the same in every session.
constexpr std::chrono::sys_seconds kCalendarStart{std::chrono::seconds{1735689600}};  // 2025-01-01 UTC

// Seconds from the calendar's start to the last close in the saved record, if there is one.
std::optional<double> SavedLastClose(engine::Runtime& runtime) {
    using namespace Infrastructure::Services;
    try {
        const auto saved = DataExtensions::ToDeserialized<PlayerProgress>(
            runtime.preferences().GetString(PersistentProgressService::ProgressKey));
        if (!saved) return std::nullopt;
        const TimeSpan since = saved->GameStats.LastGameClose - DateTime::FromUtc(kCalendarStart, 0);
        return std::chrono::duration<double>(since).count();
    } catch (const std::exception&) {
        return std::nullopt;  // the game itself reports an unreadable record
    }
}

void RunCalendar(engine::Runtime& runtime, const Simulation& simulation) {
    double offset = simulation.calendarSeconds;
    if (simulation.awayMinutes >= 0) {
        if (const auto lastClose = SavedLastClose(runtime)) offset = *lastClose + simulation.awayMinutes * 60;
    }
    engine::WallClock::Set([&runtime, offset] {
        const auto since = std::chrono::duration<double>(offset + runtime.time().realTime);
        return std::chrono::system_clock::time_point(kCalendarStart) +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
    });
}

// The SDK settings and, from the same file, the ad simulator's behaviour: unless the file names a
// mediation key, the simulator's placeholders (not secrets), so the videos play out of the box.
sdk::Settings LoadSettings(const LaunchOptions& options, sdk::MediationSimulation& ads) {
    const auto path = options.settingsFile.empty() ? sdk::DefaultSettingsPath(kAppName) : options.settingsFile;
    sdk::Settings settings = sdk::Settings::Load(path);
    const sdk::SimulatorSettings simulator = sdk::SimulatorSettings::Load(path);
    simulator.ApplyPlaceholders(settings);
    ads = simulator.simulation;
    if (!options.simulation) {
        // Without a mediation key no ad can ever load: the loader has nothing to wait for.
        if (settings.mediation.sdkKey.empty()) settings.ads.readyWaitTimeoutSeconds = 0;
        return settings;
    }
    // A network probe answers on its own time and would make runs differ: a fixed answer.
    settings.connectivity.mode = sdk::ConnectivityMode::Fixed;
    return settings;
}

}  // namespace

GameLaunch::GameLaunch(LaunchOptions options) : simulated_(options.simulation.has_value()) {
    std::filesystem::create_directories(options.dataDir);
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.preferences = std::make_unique<engine::FilePreferences>(options.dataDir / "preferences.json");
    runtimeOptions.seed = options.seed;
    runtime_ = std::make_unique<engine::Runtime>(std::move(runtimeOptions));
    try {
        Start(options);
    } catch (...) {
        TearDown();
        throw;
    }
}

void GameLaunch::Start(const LaunchOptions& options) {
    if (simulated_) RunCalendar(*runtime_, *options.simulation);
    if (options.beforeStart) options.beforeStart(*runtime_);

    sdk::MediationSimulation ads;
    const sdk::Settings settings = LoadSettings(options, ads);
    if (simulated_) ads.seed = options.seed;  // the ads' fill follows the run's seed
    mediation_ = std::make_unique<sdk::Mediation>(*runtime_, ads);
    analytics_ = std::make_unique<sdk::EventAnalytics>(options.dataDir / settings.eventAnalytics.file);
    connectivity_ = std::make_unique<sdk::ConnectivityCheck>(runtime_->mainThread(), settings.connectivity);
    GameScenes::Start(*runtime_, {mediation_.get(), connectivity_.get(), settings,
                                  sdk::DeviceInfo::Detect().WithOverrides(settings.device), analytics_.get()});
}

void GameLaunch::Quit() {
    if (quit_) return;
    quit_ = true;
    engine::QuitHandlers::Of(*runtime_).Notify();  // the game saves its progress
    runtime_->preferences().Save();
}

GameLaunch::~GameLaunch() {
    try {
        Quit();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("progress could not be saved: ") + error.what());
    }
    TearDown();
}

void GameLaunch::TearDown() {
    runtime_->scene().DestroyAll();
    connectivity_.reset();
    analytics_.reset();  // sends what is still buffered
    mediation_.reset();
    if (simulated_) engine::WallClock::Reset();  // its source reads the runtime
    runtime_.reset();
}

}  // namespace launch
