// Loads the saved progress once, hands the same live record to every service that asks, and
// writes it back to the preference store every three seconds of game time.
#pragma once

#include <memory>

#include "Scripts/Infrastructure/Services/SaveLoad/PlayerProgress.h"
#include "rx/Disposable.h"

namespace Infrastructure::Services {

class PersistentProgressService {
public:
    static constexpr const char* ProgressKey = "Progress";
    // Stored text that could not be read is kept here, so a new record never erases it.
    static constexpr const char* CorruptProgressKey = "Progress.corrupt";
    static constexpr float AutosavePeriod = 3.f;  // seconds of game time

    // Loads the record, then starts the autosave. Needs a live engine runtime.
    PersistentProgressService();
    PersistentProgressService(const PersistentProgressService&) = delete;
    PersistentProgressService& operator=(const PersistentProgressService&) = delete;

    // Reads the stored record into the live one (new-player values when there is none or it
    // cannot be read) and normalises it. The live record object itself is never replaced.
    void LoadProgress();
    void SaveProgress();

    PlayerProgress& Progress() { return *_progress; }
    const PlayerProgress& Progress() const { return *_progress; }

private:
    std::unique_ptr<PlayerProgress> _progress;
    rx::Disposable _autosave;
};

}  // namespace Infrastructure::Services
