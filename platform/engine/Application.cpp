/*
 * Records and forwards link requests, and runs posted work in batches on the thread that calls
 * Drain.
 */
#include "engine/Application.h"

namespace engine {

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
        // Jobs run from running_ without the lock, so one may Post; its work waits for the next
        // Drain.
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
