// A homing missile of the boss; a circling one survives its hits and ends only 30 units away
// from the hero (or as every missile does).
#pragma once

#include "Scripts/Skills/BossSkills/SteeringMissile.h"

namespace Infrastructure::Factories {
class PlayerFactory;
}
namespace Infrastructure::Services {
class ParentService;
}

namespace Skills::BossSkills::HomingMissile {

class HomingMissileSkill : public SteeringMissile {
public:
    static constexpr float StrayDistance = 30.f;

    bool IsCircle = false;

    void Construct(Infrastructure::Factories::PlayerFactory& playerFactory,
                   Infrastructure::Services::ParentService& parentService);
    void SetMissleParameters(float damage, engine::Handle<engine::Transform> target);

    void VisitFields(engine::FieldReader& fields) override;

protected:
    bool SurvivesHits() const override { return IsCircle; }
    bool StraysTooFar(float distance) const override { return IsCircle && distance > StrayDistance; }

private:
    Infrastructure::Factories::PlayerFactory* _playerFactory = nullptr;
    Infrastructure::Services::ParentService* _parentService = nullptr;
};

}  // namespace Skills::BossSkills::HomingMissile
