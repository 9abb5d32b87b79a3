#include "engine/Application.h"

#include <algorithm>
#include <csignal>

namespace engine {
namespace {
volatile std::sig_atomic_t stopSignalled = 0;
void OnStopSignal(int) { stopSignalled = 1; }
}  // namespace

void CatchStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopSignalled() { return stopSignalled != 0; }

int Application::AddQuitHandler(std::function<void()> handler) {
    quitHandlers_.emplace_back(nextQuitHandler_, std::move(handler));
    return nextQuitHandler_++;
}

void Application::RemoveQuitHandler(int id) {
    std::erase_if(quitHandlers_, [id](const auto& entry) { return entry.first == id; });
}

void Application::NotifyQuitting() {
    // A handler may remove itself or others while they run.
    const auto handlers = quitHandlers_;
    for (const auto& [id, handler] : handlers)
        if (std::any_of(quitHandlers_.begin(), quitHandlers_.end(), [id = id](const auto& e) { return e.first == id; }))
            handler();
}

void Application::OpenUrl(const std::string& url) {
    opened_.push_back(url);
    if (opener_) opener_(url);
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        running_.swap(queue_);
    }
    for (auto& work : running_) work();
    running_.clear();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
