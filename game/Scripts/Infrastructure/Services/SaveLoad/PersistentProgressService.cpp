#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

#include <vector>

#include "Scripts/Infrastructure/Services/SaveLoad/DataExtensions.h"
#include "engine/KeptAside.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "rx/Scheduler.h"

namespace Infrastructure::Services {

PersistentProgressService::PersistentProgressService() {
    LoadProgress();
    _autosave = rx::Interval(AutosavePeriod, rx::Clock::Game).Subscribe([this] { SaveProgress(); });
}

namespace {

std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (auto& item : items) text += (text.empty() ? "" : "; ") + item;
    return text;
}

// The store hands a value out only as the kind asked for: a key whose string reading gives back
// each of two different fallbacks holds a number.
bool HoldsText(const engine::Preferences& preferences, const std::string& key) {
    return preferences.GetString(key, "0") != "0" || preferences.GetString(key, "1") != "1";
}

std::string AsText(const engine::Preferences& preferences, const std::string& key) {
    if (HoldsText(preferences, key)) return preferences.GetString(key);
    if (preferences.GetInt(key, 0) == preferences.GetInt(key, 1)) return std::to_string(preferences.GetInt(key));
    return std::to_string(preferences.GetFloat(key));
}

// Copies the stored value, as text, under "Progress.corrupt"; earlier copies move to
// "Progress.corrupt.1" and on, the last few kept, so a new record never erases one.
void KeepAside(engine::Preferences& preferences, const std::string& key, const std::string& asideKey) {
    const std::string text = AsText(preferences, key);
    engine::ShiftKeptAside(
        asideKey, [&](const std::string& k) { return preferences.HasKey(k); },
        [&](const std::string& from, const std::string& to) {
            preferences.SetString(to, AsText(preferences, from));
            preferences.DeleteKey(from);
        },
        [&](const std::string& k) { preferences.DeleteKey(k); });
    preferences.SetString(asideKey, text);
}

}  // namespace

void PersistentProgressService::LoadProgress() {
    auto& preferences = engine::Runtime::Current().preferences();
    const std::string kept = std::string("kept under \"") + CorruptProgressKey + "\"";
    std::unique_ptr<PlayerProgress> loaded;
    if (preferences.HasKey(ProgressKey) && !HoldsText(preferences, ProgressKey)) {
        // Never read, never lost: the value moves aside and a new record takes its place.
        KeepAside(preferences, ProgressKey, CorruptProgressKey);
        preferences.DeleteKey(ProgressKey);
        engine::Log::Warning("Saved progress is not a text; " + kept + ", starting a new record");
    } else {
        ReadReport report;
        try {
            loaded = DataExtensions::ToDeserialized<PlayerProgress>(preferences.GetString(ProgressKey), &report);
        } catch (const DataFormatError& e) {
            KeepAside(preferences, ProgressKey, CorruptProgressKey);
            engine::Log::Warning(std::string("Saved progress could not be read (") + e.what() + "); " + kept +
                                 ", starting a new record");
        }
        if (!report.unreadable.empty()) {
            KeepAside(preferences, ProgressKey, CorruptProgressKey);
            engine::Log::Warning("Saved progress: these members could not be read and start anew (" +
                                 Listed(report.unreadable) + "); the other members are kept, the text is " + kept);
        }
        if (!report.clamped.empty())
            engine::Log::Warning("Saved progress: brought into range: " + Listed(report.clamped));
    }
    if (!loaded) loaded = std::make_unique<PlayerProgress>();
    loaded->Initialize();
    if (_progress) *_progress = *loaded;  // assigning publishes to those subscribed to the live record
    else _progress = std::move(loaded);
}

void PersistentProgressService::SaveProgress() {
    engine::Runtime::Current().preferences().SetString(ProgressKey, DataExtensions::ToJson(*_progress));
}

}  // namespace Infrastructure::Services
