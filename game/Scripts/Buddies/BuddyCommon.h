// The base of every buddy: a companion that circles the hero for the rest of the run, its orbit
// pivot following the hero and turning a little every physics step.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "rx/Disposable.h"

namespace engine {
class Transform;
}
namespace Infrastructure::Factories {
class PlayerFactory;
}
namespace Infrastructure::Services {
class ParentService;
}
namespace Infrastructure::Services::Skills {
class SkillHolderService;
}

namespace Buddies {

class BuddyCommon : public engine::Component {
public:
    static constexpr const char* TargetName = "Target";
    static constexpr const char* MainTargetName = "MainTarget";

    void Construct(di::Container& diContainer, Infrastructure::Services::Skills::SkillHolderService& skillHolderService,
                   Infrastructure::Factories::PlayerFactory& playerFactory,
                   Infrastructure::Services::ParentService& parentService);

    // Called after every skill the hero gains, levels up or loses.
    virtual void OnSkillUpdate() {}

    void OnStart() override;
    void OnPhysicsStep() override;
    void VisitFields(engine::FieldReader& fields) override;

    engine::Transform* orbitPivot() const { return _targetParent.get(); }
    engine::Transform* orbitPoint() const { return _mainTarget.get(); }

protected:
    di::Container* DiContainer = nullptr;
    Infrastructure::Factories::PlayerFactory* PlayerFactory = nullptr;
    Infrastructure::Services::ParentService* ParentService = nullptr;
    engine::Transform* ProjectilesTransform() const;

private:
    float _speed = 0.2f;
    float _distanceDelta = 0.07f;
    Infrastructure::Services::Skills::SkillHolderService* _skillHolderService = nullptr;
    engine::Handle<engine::Transform> _targetParent;
    engine::Handle<engine::Transform> _mainTarget;
    // Ends with the buddy; the holder drops it sooner as the run ends.
    rx::Disposable _skillUpdate;
};

}  // namespace Buddies
