// Application facilities: opening links, the screen's sleep setting, identity, and quitting.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Application {
public:
    std::string identifier = "com.survivor.game";
    std::string version = "0.1.0";

    // Records the request; the desktop front end installs an opener that shows the page.
    void OpenUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return opened_; }
    void SetUrlOpener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }

    bool screenNeverSleeps = false;

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    std::vector<std::string> opened_;
    std::function<void(const std::string&)> opener_;
    bool quitRequested_ = false;
};

// Posts work to the main thread from any thread; drained at the start of each frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    void Drain();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_, running_;
};

}  // namespace engine
