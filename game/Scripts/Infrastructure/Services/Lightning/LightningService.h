// The level lighting: the scene light is bright for five level numbers, then dim for five.
// A scene component found in the game scene when the container is built.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/Services/IResettable.h"

namespace engine {
class Light;
}

namespace Infrastructure::Services {
class PersistentProgressService;
}

namespace Infrastructure::Services::Lightning {

class LightningService : public engine::Component, public IResettable {
public:
    using Interfaces = di::Interfaces<IResettable>;

    void Construct(PersistentProgressService& persistentProgressService);

    // The light's intensity for the saved level number.
    void CustomReset() override;
    // Bright for level numbers 0-4, 10-14, ...; dim for 5-9, 15-19, ...
    float IntensityFor(int level) const;

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Light* Light();

    float _lightOn = 0.9f;
    float _lightOff = 0.55f;
    // The light on the same object unless the scene names another.
    engine::Handle<engine::Light> _light;
    // The saved record is read at every reset: loading progress may replace it.
    PersistentProgressService* _gameStats = nullptr;
};

}  // namespace Infrastructure::Services::Lightning
