/*
 * Runs a simulated dependency check off the main thread and keeps a list of logged events.
 * CheckDependenciesAsync copies the settings, sleeps on a worker, then hands back a closure that
 * records the worker's id and calls `done`. The weak pointer to `alive_` tells that closure
 * whether the client still exists. Events are kept only while collection is enabled, and it starts
 * disabled.
 */
#include "sdk/AppServices.h"

#include <chrono>

namespace sdk {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

AppServices::AppServices(engine::MainThreadQueue& mainThread, AppServicesSimulation simulation)
    : simulation_(simulation), workers_(mainThread) {}

void AppServices::CheckDependenciesAsync(std::function<void(DependencyStatus)> done) {
    const AppServicesSimulation sim = simulation_;
    workers_.Run([this, alive = std::weak_ptr<int>(alive_), sim, done = std::move(done)]() -> std::function<void()> {
        std::this_thread::sleep_for(std::chrono::duration<double>(sim.checkSeconds));
        // Read here because inside the closure below the same call would give the id of the thread
        // running that closure.
        const std::thread::id worker = std::this_thread::get_id();
        // Only the main thread touches this object's state.
        return [this, alive, worker, status = sim.status, done] {
            if (alive.expired()) return;
            // Set before `done`, so the callback can already read lastCheckThread().
            lastCheckThread_ = worker;
            if (done) done(status);
        };
    });
}

void AppServices::LogEvent(const std::string& name, Params params) {
    if (!collecting_) return;
    events_.push_back({name, std::move(params)});
}

}  // namespace sdk
