// The connectivity check: an HTTP HEAD to a configured https address with a time-out, run off
// the main thread, its answer posted back to it; or a fixed answer for offline machines and tests.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/Settings.h"
#include "sdk/Worker.h"

namespace sdk {

class ConnectivityCheck {
public:
    ConnectivityCheck(engine::MainThreadQueue& mainThread, ConnectivitySettings settings = {});
    ~ConnectivityCheck();
    ConnectivityCheck(const ConnectivityCheck&) = delete;
    ConnectivityCheck& operator=(const ConnectivityCheck&) = delete;

    // `done(online)` runs on the main thread on a later frame. Any HTTP answer counts as
    // online; a connection, TLS or time-out failure as offline.
    void Check(std::function<void(bool online)> done);

    void SetFixed(bool online) {
        settings_.mode = ConnectivityMode::Fixed;
        settings_.fixedOnline = online;
    }
    const ConnectivitySettings& settings() const { return settings_; }
    int checks() const { return checks_; }

private:
    engine::MainThreadQueue& mainThread_;
    ConnectivitySettings settings_;
    int checks_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    WorkerPool workers_;  // last: joined first
};

// The blocking probe the worker runs (exposed for tests).
bool ProbeHttps(const std::string& endpoint, double timeoutSeconds);

}  // namespace sdk
