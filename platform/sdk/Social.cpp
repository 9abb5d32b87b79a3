/*
 * Queues the completion and visibility callbacks for the main thread; each queued job checks a
 * weak pointer first, so it does nothing once the object is destroyed.
 */
#include "sdk/Social.h"

namespace sdk {

Social::Social(engine::MainThreadQueue& mainThread, SocialSimulation simulation)
    : mainThread_(mainThread), simulation_(simulation) {}

void Social::Init(InitCallback onInit, VisibilityHandler onVisibility) {
    ++initRequests_;
    if (onInitRequested) onInitRequested();
    if (onVisibility) visibility_ = std::move(onVisibility);
    mainThread_.Post([this, alive = std::weak_ptr<int>(alive_), onInit = std::move(onInit)] {
        if (alive.expired()) return;
        if (simulation_.initSucceeds) initialized_ = true;
        // Runs after a failed start too; the caller checks IsInitialized for the outcome.
        if (onInit) onInit();
    });
}

void Social::SimulateVisibility(bool isGameShown) {
    mainThread_.Post([this, alive = std::weak_ptr<int>(alive_), isGameShown] {
        if (!alive.expired() && visibility_) visibility_(isGameShown);
    });
}

}  // namespace sdk
