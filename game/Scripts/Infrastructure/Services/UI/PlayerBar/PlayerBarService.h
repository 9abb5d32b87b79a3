// The hero's health bar: on during a run from a second after its start, its fill the hero's hit
// points over the maximal hit points.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"

namespace engine::ui {
class Image;
}
namespace Infrastructure::Services {
class PlayerStatsService;
}

namespace Infrastructure::Services::PlayerBar {

class PlayerBarService : public engine::Component, public IControlFromState {
public:
    using Interfaces = di::Interfaces<IControlFromState>;

    void Construct(PlayerStatsService& playerStatsService);

    void Enable() override;
    void Disable() override;
    bool isShown() const;
    float fill() const;

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::ui::Image> _hp;
    PlayerStatsService* _playerStatsService = nullptr;
};

}  // namespace Infrastructure::Services::PlayerBar
