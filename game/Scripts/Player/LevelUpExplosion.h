// The hero's push-back explosion: a shock sphere around the hero that throws the creeps back.
// Registers itself with the hero factory when injected.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace Infrastructure::Factories {
class PlayerFactory;
}
namespace Infrastructure::Services::InGameStats {
class InGameStatsService;
}
namespace Skills::Passive {
class SecondChanceSphere;
}

namespace Player {

class LevelUpExplosion : public engine::Component {
public:
    void Construct(Infrastructure::Factories::PlayerFactory& playerFactory,
                   Infrastructure::Services::InGameStats::InGameStatsService& inGameStatsService);

    // A new sphere under the hero's rotation-free point, grown to the radius.
    void Explode();

    Skills::Passive::SecondChanceSphere* sphere() const { return _sphere.get(); }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _explosionPrefab;
    engine::Handle<Skills::Passive::SecondChanceSphere> _sphere;
    Infrastructure::Factories::PlayerFactory* _playerFactory = nullptr;
    float _radius = 6.f;
    float _poundPower = 300.f;
};

}  // namespace Player
