/*
 * Keeps callbacks under rising ids and a flag raised by SIGINT or SIGTERM. The two are not linked
 * here: a loop has to poll the flag and call Notify itself.
 */
#include "engine/QuitHandlers.h"

#include <algorithm>
#include <csignal>

#include "engine/Runtime.h"

namespace engine {
namespace {
volatile std::sig_atomic_t stopSignalled = 0;
void OnStopSignal(int) { stopSignalled = 1; }
}  // namespace

QuitHandlers& QuitHandlers::Of(Runtime& runtime) { return runtime.Extension<QuitHandlers>(); }

int QuitHandlers::Add(std::function<void()> handler) {
    handlers_.emplace_back(next_, std::move(handler));
    return next_++;
}

void QuitHandlers::Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void QuitHandlers::Notify() {
    // Walks a copy, since a handler may change the list: one added meanwhile waits for another
    // call, one removed is skipped.
    const auto handlers = handlers_;
    for (const auto& [id, handler] : handlers) {
        const bool stillAdded =
            std::any_of(handlers_.begin(), handlers_.end(), [id = id](const auto& entry) { return entry.first == id; });
        if (stillAdded) handler();
    }
}

void CatchStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopSignalled() { return stopSignalled != 0; }

}  // namespace engine
