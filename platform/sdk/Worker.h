// Background threads of the stand-ins: each job runs on its own thread and hands its result to
// the main thread through the engine's queue. Destruction waits for jobs still running.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <thread>

#include "engine/Application.h"

namespace sdk {

class WorkerPool {
public:
    explicit WorkerPool(engine::MainThreadQueue& mainThread) : mainThread_(mainThread) {}
    ~WorkerPool() {
        for (auto& job : jobs_)
            if (job->thread.joinable()) job->thread.join();
    }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // `work` runs on a new thread; what it returns is posted to the main thread.
    void Run(std::function<std::function<void()>()> work) {
        Reap();
        auto job = std::make_unique<Job>();
        Job& ref = *job;
        jobs_.push_back(std::move(job));
        ref.thread = std::thread([this, &ref, work = std::move(work)] {
            std::function<void()> result = work();
            mainThread_.Post(std::move(result));
            ref.done = true;
        });
    }
    size_t running() const {
        size_t n = 0;
        for (auto& job : jobs_) n += job->done ? 0 : 1;
        return n;
    }

private:
    struct Job {
        std::thread thread;
        std::atomic<bool> done{false};
    };
    void Reap() {
        for (auto it = jobs_.begin(); it != jobs_.end();) {
            if ((*it)->done) {
                (*it)->thread.join();
                it = jobs_.erase(it);
            } else {
                ++it;
            }
        }
    }

    engine::MainThreadQueue& mainThread_;
    std::list<std::unique_ptr<Job>> jobs_;
};

}  // namespace sdk
