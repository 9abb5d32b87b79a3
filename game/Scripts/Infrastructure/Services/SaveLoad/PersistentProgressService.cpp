#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

#include "Scripts/Infrastructure/Services/SaveLoad/DataExtensions.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "rx/Scheduler.h"

namespace Infrastructure::Services {

PersistentProgressService::PersistentProgressService() {
    LoadProgress();
    _autosave = rx::Interval(AutosavePeriod, rx::Clock::Game).Subscribe([this] { SaveProgress(); });
}

void PersistentProgressService::LoadProgress() {
    auto& preferences = engine::Runtime::Current().preferences();
    const std::string text = preferences.GetString(ProgressKey);
    std::unique_ptr<PlayerProgress> loaded;
    try {
        loaded = DataExtensions::ToDeserialized<PlayerProgress>(text);
    } catch (const DataFormatError& e) {
        // Never overwrite what could not be read: keep it aside and play on with a new record.
        preferences.SetString(CorruptProgressKey, text);
        engine::Log::Warning(std::string("Saved progress could not be read (") + e.what() + "); kept under \"" +
                             CorruptProgressKey + "\", starting a new record");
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
