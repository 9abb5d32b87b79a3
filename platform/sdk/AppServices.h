// A stand-in application-services client: its dependency check runs on a worker thread and
// reports back on the main thread; it records the events it is sent.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sdk/EventAnalytics.h"
#include "sdk/Worker.h"

namespace sdk {

enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdating, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

struct AppServicesSimulation {
    DependencyStatus status = DependencyStatus::Available;
    double checkSeconds = 0.02;  // real time the check takes on its thread
};

struct AppServicesEvent {
    std::string name;
    Params params;
};

class AppServices {
public:
    AppServices(engine::MainThreadQueue& mainThread, AppServicesSimulation simulation = {});

    // `done` runs on the main thread, on a later frame.
    void CheckDependenciesAsync(std::function<void(DependencyStatus)> done);
    const std::string& DefaultApp() const { return defaultApp_; }
    void EnableCollection(bool enabled) { collecting_ = enabled; }
    void LogEvent(const std::string& name, Params params);

    bool collecting() const { return collecting_; }
    const std::vector<AppServicesEvent>& events() const { return events_; }
    std::thread::id lastCheckThread() const { return lastCheckThread_; }

private:
    AppServicesSimulation simulation_;
    std::string defaultApp_ = "default";
    bool collecting_ = false;
    std::vector<AppServicesEvent> events_;
    std::thread::id lastCheckThread_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // posted work checks it
    WorkerPool workers_;  // last: joined before the rest goes
};

}  // namespace sdk
