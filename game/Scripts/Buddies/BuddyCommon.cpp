// The base of every buddy: a companion that circles the hero for the rest of the run, its orbit
// pivot following the hero and turning a little every physics step.
#include "Scripts/Buddies/BuddyCommon.h"

#include "engine/Math.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Projectilles/ProjectilesParent.h"

namespace Buddies {

// Keeps plain pointers and owns none of these objects. The methods below test the pointers before
// use, so a buddy without them still orbits, only without a hero to follow.
void BuddyCommon::Construct(di::Container& diContainer,
                            Infrastructure::Services::Skills::SkillHolderService& skillHolderService,
                            Infrastructure::Factories::PlayerFactory& playerFactory,
                            Infrastructure::Services::ParentService& parentService) {
    DiContainer = &diContainer;
    _skillHolderService = &skillHolderService;
    PlayerFactory = &playerFactory;
    ParentService = &parentService;
}

void BuddyCommon::VisitFields(engine::FieldReader& fields) {
    fields("_speed", _speed)("_distanceDelta", _distanceDelta);
}

// Null when the service is not set or its parent is gone; OnStart passes that null on as the
// pivot's parent.
engine::Transform* BuddyCommon::ProjectilesTransform() const {
    Projectilles::ProjectilesParent* parent = ParentService ? ParentService->ProjectilesParent.get() : nullptr;
    return parent != nullptr ? &parent->transform() : nullptr;
}

// Builds a pivot at the hero and a child point at the buddy's own position, so that turning the
// pivot swings the point around the hero.
void BuddyCommon::OnStart() {
    engine::SceneObject& target = engine::CreateObject(TargetName, ProjectilesTransform());
    if (PlayerFactory != nullptr && PlayerFactory->PlayerTransform)
        target.transform().SetPosition(PlayerFactory->PlayerTransform->position());
    _targetParent = &target.transform();
    // The orbit's radius is the buddy's distance from the hero as it starts.
    engine::SceneObject& point = engine::CreateObject(MainTargetName, &target.transform());
    // Placed after the pivot has reached the hero, because moving the pivot later would drag this
    // child along. A buddy starting 3 units away gets an orbit of radius 3.
    point.transform().SetPositionAndRotation(transform().position(), transform().rotation());
    _mainTarget = &point.transform();
    // The lambda calls the virtual method, so a derived buddy only overrides OnSkillUpdate and
    // needs no subscription of its own.
    if (_skillHolderService != nullptr) _skillUpdate = _skillHolderService->OnSkillUpdate.Subscribe([this] { OnSkillUpdate(); });
}

void BuddyCommon::OnPhysicsStep() {
    engine::Transform* pivot = _targetParent.get();
    engine::Transform* point = _mainTarget.get();
    if (pivot == nullptr || point == nullptr) return;
    // Read before the pivot moves, so the direction below covers both the hero's movement and the
    // turn.
    const engine::Vec3 before = point->position();
    if (PlayerFactory != nullptr && PlayerFactory->PlayerTransform)
        pivot->SetPosition(PlayerFactory->PlayerTransform->position());
    pivot->Rotate({0.f, -_speed, 0.f});
    const engine::Vec3 dir = engine::SafeNormalize(point->position() - before);
    // The buddy trails the point by at most _distanceDelta a step: at 0.07, a gap of 0.7 to a
    // resting point closes in ten steps.
    transform().SetPosition(engine::MoveTowards(transform().position(), point->position(), _distanceDelta));
    // Looks toward the orbit point, with a small share of the point's direction of travel; once
    // the buddy sits on the point, only that share is left to face along.
    const engine::Vec3 look = dir * 0.2f + point->position() - transform().position();
    // A vector of almost no length has no direction, so the last rotation is kept.
    if (glm::dot(look, look) > 1e-12f) transform().SetRotation(engine::LookRotation(look));
}

}  // namespace Buddies
