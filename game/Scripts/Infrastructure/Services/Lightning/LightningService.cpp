/*
 * Sets the scene light's intensity from the saved level number at each reset. Construct has to
 * supply the progress service before the first CustomReset, which throws otherwise; the light
 * itself is looked up only when needed.
 */
#include "Scripts/Infrastructure/Services/Lightning/LightningService.h"

#include <stdexcept>

#include "di/Di.h"
#include "engine/Fields.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Infrastructure::Services::Lightning {

ENGINE_REGISTER_COMPONENT(LightningService, "LightningService");
[[maybe_unused]] static const bool kLightningServiceInjectable = di::RegisterInjectable<LightningService>();

void LightningService::VisitFields(engine::FieldReader& fields) {
    fields("_lightOn", _lightOn)("_lightOff", _lightOff)("_light", _light);
}

void LightningService::Construct(PersistentProgressService& persistentProgressService) {
    _gameStats = &persistentProgressService;
}

float LightningService::IntensityFor(int level) const {
    // Integer division groups the levels: 7 / 5 is 1, odd, so dim; 12 / 5 is 2, even, so bright.
    const int fives = level / 5;
    return fives % 2 != 0 ? _lightOff : _lightOn;
}

void LightningService::CustomReset() {
    if (_gameStats == nullptr) throw std::logic_error("LightningService was not injected");
    Light()->SetIntensity(IntensityFor(_gameStats->Progress().GameStats.CurrentLevel));
}

engine::Light* LightningService::Light() {
    // Searched only while the handle is empty, so a light named by the scene's data wins.
    if (!_light) _light = GetComponent<engine::Light>();
    if (!_light) throw std::logic_error("LightningService on \"" + object().name() + "\" has no light");
    return _light.get();
}

}  // namespace Infrastructure::Services::Lightning
