/*
 * Gathers companions around the hero, one per successful ActivateSkill call, up to _friendsAmount.
 * The first call has CalculatePoints place a ring of anchors, and each companion gets one of them
 * as the target it runs to. Prefabs and anchors are handed out in turn by two separate cursors.
 * The skill keeps handles to both, and OnDestroy uses them to clear everything away.
 */
#include "Scripts/Skills/Active/FriendshipIsMagic/FriendshipIsMagic.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Skills/Active/FriendshipIsMagic/Friend.h"
#include "Scripts/Skills/SkillPlaces.h"
#include "Scripts/Skills/FromTemplate.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(FriendshipIsMagic, "FriendshipIsMagic");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<FriendshipIsMagic>();

void FriendshipIsMagic::Construct(Infrastructure::Services::ParentService& parentService) {
    _parentService = &parentService;
}

void FriendshipIsMagic::Activate() {
    // The first companion comes in here.
    Periodical::Activate();
    // Runs after the base activation, so the first companion is made before these numbers are
    // registered for recomputing.
    RecomputeOnLevel([this] {
        _damage = CurrentBaseDamage();
        _health = CurrentaBaseHealth();
    });
}

float FriendshipIsMagic::CurrentBaseDamage() const {
    // The value is looked up from the level together with the player's current strength.
    return Data().GetFloatValue(UpgradeType::AttackStrength, Level.Value(),
                                Stats().GetCurrentFloat(UpgradeType::AttackStrength).Value());
}

float FriendshipIsMagic::CurrentaBaseHealth() const {
    return Data().GetFloatValue(UpgradeType::Health, Level.Value(), Stats().GetCurrentFloat(UpgradeType::Health).Value());
}

bool FriendshipIsMagic::ActivateSkill() {
    // The ring is built once, on first use; with an amount of zero or less it stays empty and the
    // check below refuses.
    if (_friendsPositions.empty()) CalculatePoints(_friendsAmount, _radius);
    // The empty checks also protect the indexing and the remainders further down, which would
    // otherwise divide by zero.
    if (static_cast<int>(_friends.size()) >= _friendsAmount || _friendsPositions.empty() || _friendsPrefabs.empty())
        return false;
    engine::Transform* anchor = _friendsPositions[_friendsPosCount].get();
    engine::InstantiateArgs args;
    args.parent = &ProjectilesContainer(_parentService);
    // If the anchor is gone, the companion appears at the skill's own position and gets no target,
    // so it is never steered.
    args.position = anchor != nullptr ? anchor->position() : transform().position();
    args.rotation = engine::Identity();
    Friend& companion = FromTemplate<Friend>(_friendsPrefabs[_friendsPrefabCount], args);
    if (anchor != nullptr) companion.Target = engine::Handle<engine::Transform>(anchor);
    // The limit counts handles, not living objects: a companion destroyed elsewhere holds its
    // place until RemoveFriend erases it.
    _friends.emplace_back(&companion.object());
    // With 2 prefabs and 4 anchors, companions use prefabs 0, 1, 0, 1 on anchors 0, 1, 2, 3.
    _friendsPrefabCount = (_friendsPrefabCount + 1) % _friendsPrefabs.size();
    _friendsPosCount = (_friendsPosCount + 1) % _friendsPositions.size();
    return true;
}

void FriendshipIsMagic::CalculatePoints(int amount, float radius) {
    if (amount <= 0) return;
    // Thrown before any anchor exists, so a missing template leaves no half-built ring behind.
    if (!_targetPrefab) throw std::logic_error("skill on \"" + object().name() + "\" has no _targetPrefab");
    engine::Transform& point = RotationFreePoint(*this);
    for (int i = 0; i < amount; ++i) {
        // With 4 anchors and a radius of 2, i = 1 gives a quarter turn and the point (0, 0, 2).
        const float theta = static_cast<float>(i) * 2.f * std::numbers::pi_v<float> / static_cast<float>(amount);
        engine::InstantiateArgs args;
        args.parent = &point;
        // World points: the anchors keep the offset they have from the hero now.
        args.position = engine::Vec3(radius * std::cos(theta), 0.f, radius * std::sin(theta));
        args.rotation = engine::Identity();
        _friendsPositions.emplace_back(&engine::Resources::Shared().Instantiate(*_targetPrefab.value, args).transform());
    }
}

void FriendshipIsMagic::RemoveFriend(engine::SceneObject& friendObject) {
    // Drops the handle without destroying the object. It must be called while the handle still
    // resolves, because an empty one no longer matches the object's address.
    std::erase_if(_friends, [&](const engine::Handle<engine::SceneObject>& f) { return f.get() == &friendObject; });
}

// Companions and anchors go with the skill: nothing else would ever steer or remove them.
void FriendshipIsMagic::OnDestroy() {
    for (const engine::Handle<engine::SceneObject>& companion : _friends) {
        // Companions may have been destroyed already, so each handle is resolved before use.
        if (engine::SceneObject* object = companion.get()) engine::Destroy(*object);
    }
    for (const engine::Handle<engine::Transform>& anchor : _friendsPositions) {
        // The whole anchor object goes, not just its transform.
        if (engine::Transform* transform = anchor.get()) engine::Destroy(transform->object());
    }
    // The base class cleans up last, after this skill's own objects are dealt with.
    Periodical::OnDestroy();
}

void FriendshipIsMagic::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_targetPrefab", _targetPrefab)("_friendsPrefabs", _friendsPrefabs)("_friendsAmount", _friendsAmount)(
        "_radius", _radius);
}

}  // namespace Skills::Active
