// A stand-in social-network client: initialisation completes on a later frame, and a test or
// tool can tell it the network's own interface covered or uncovered the game.
#pragma once

#include <functional>
#include <memory>

#include "engine/Application.h"

namespace sdk {

struct SocialSimulation {
    bool initSucceeds = true;
};

class Social {
public:
    using InitCallback = std::function<void()>;
    using VisibilityHandler = std::function<void(bool isGameShown)>;

    Social(engine::MainThreadQueue& mainThread, SocialSimulation simulation = {});

    void Init(InitCallback onInit = {}, VisibilityHandler onVisibility = {});
    bool IsInitialized() const { return initialized_; }
    void ReportAppActivation() { ++activations_; }

    int activations() const { return activations_; }
    int initRequests() const { return initRequests_; }
    // Test hook: runs inside every Init, before its completion is queued.
    std::function<void()> onInitRequested;
    // The network's interface covers (false) or uncovers (true) the game, on a later frame.
    void SimulateVisibility(bool isGameShown);

private:
    engine::MainThreadQueue& mainThread_;
    SocialSimulation simulation_;
    VisibilityHandler visibility_;
    bool initialized_ = false;
    int activations_ = 0;
    int initRequests_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // posted work checks it
};

}  // namespace sdk
