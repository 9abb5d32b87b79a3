// A warning mark that shows only when asked and is removed by whoever asked for it (the
// thrown saber marks where it will turn).
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Renderer;
}

namespace Skills::BossSkills::LightSaberThrow {

class SkillPrepareZone : public engine::Component {
public:
    // The mark's appearance: it fades and grows in, then turns until removed.
    void EnableZone();
    // Stops the mark's tweens and destroys its object.
    void DisableZone();

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::Renderer> _zoneImage;
};

}  // namespace Skills::BossSkills::LightSaberThrow
