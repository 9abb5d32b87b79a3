// Work that must happen before the process ends (saving), run by the front end as it closes,
// and the stop signals that ask it to close.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Runtime;

class QuitHandlers {
public:
    // The running engine's handlers.
    static QuitHandlers& Of(Runtime& runtime);

    int Add(std::function<void()> handler);
    void Remove(int id);
    // A front end calls this once as it closes, while the scenes still exist; handlers run in
    // the order added, and one may remove itself or others meanwhile.
    void Notify();

private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int next_ = 1;
};

// SIGINT and SIGTERM no longer end the process at once: they are remembered, for the front
// end's loop to stop at the end of its frame and close as it does on a normal quit.
void CatchStopSignals();
bool StopSignalled();

}  // namespace engine
