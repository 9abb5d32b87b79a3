// Creates the hero of the chosen variant and its entity, keeps the handles on it the rest of the
// game reads, switches it on and off with the game loop and performs its push-back explosion.
#pragma once

#include "di/Di.h"
#include "ecs/Entity.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/Services/IResettable.h"
// Whoever binds this class resolves its collaborators, so their full classes come with it.
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/PlayerCamera/PlayerCameraService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenService.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace Player {
class HealEffect;
class LevelUpExplosion;
class PlayerDisabler;
}  // namespace Player
namespace Infrastructure::StaticData {
class PlayerVariant;
}

namespace Infrastructure::Factories {

class PlayerFactory : public Services::IControlFromState, public Services::IResettable {
public:
    using Interfaces = di::Interfaces<Services::IControlFromState, Services::IResettable>;
    using Inject = di::Ctor<di::Container&, Services::PlayerStatsService&, Services::PlayerCamera::PlayerCameraService&,
                            Services::Skills::SkillHolderService&, Services::SkillScreen::SkillScreenService&,
                            Services::Pause::PauseMenuService&>;

    static constexpr const char* FixedRotationPointName = "FixedRotationPoint";
    // Local offset of the rotation-free point above the hero's feet.
    static constexpr float FixedRotationPointHeight = 0.1f;

    // Reads the scene's spawn point once; std::runtime_error when the scene has none.
    PlayerFactory(di::Container& diContainer, Services::PlayerStatsService& playerStatsService,
                  Services::PlayerCamera::PlayerCameraService& playerCameraService,
                  Services::Skills::SkillHolderService& skillHolderService,
                  Services::SkillScreen::SkillScreenService& skillScreenService,
                  Services::Pause::PauseMenuService& pauseMenuService);
    ~PlayerFactory() override;
    PlayerFactory(const PlayerFactory&) = delete;
    PlayerFactory& operator=(const PlayerFactory&) = delete;

    // Empty while no hero exists. The factory alone destroys the hero and its entity.
    engine::Handle<engine::SceneObject> Player;
    engine::Handle<engine::Transform> PlayerTransform;
    engine::Handle<engine::Transform> AttackCollector;
    // Made at Enable; what skills place around the hero goes under it.
    engine::Handle<engine::Transform> FixedRotationPoint;
    engine::Handle<Player::LevelUpExplosion> LevelUpExplosion;
    engine::Handle<Player::HealEffect> HealEffectsScript;
    ecs::Entity PlayerEntity;

    // Replaces any current hero by a new, switched-off hero of the variant at the spawn point.
    void Create(const StaticData::PlayerVariant& variant);
    // Switches the hero on for a run and gives it its slots and start skills.
    void Enable() override;
    void Disable() override;
    // Destroys the hero and its entity, if any.
    void CustomReset() override;

    void SetExplosion(Player::LevelUpExplosion& explosion);
    // The push-back explosion (when one is registered), then two seconds without damage.
    void MakeExplosion();

    engine::Vec3 spawnPoint() const { return _spawnPoint; }
    const StaticData::PlayerVariant* currentPlayerVariant() const { return _currentPlayerVariant; }

private:
    void DestroyPlayer();

    const StaticData::PlayerVariant* _currentPlayerVariant = nullptr;
    engine::Vec3 _spawnPoint{0};
    di::Container& _diContainer;
    Services::PlayerStatsService& _playerStatsService;
    Services::PlayerCamera::PlayerCameraService& _playerCameraService;
    Services::Skills::SkillHolderService& _skillHolderService;
    Services::SkillScreen::SkillScreenService& _skillScreenService;
    Services::Pause::PauseMenuService& _pauseMenuService;
    engine::Handle<Player::PlayerDisabler> _playerDisabler;
    engine::Handle<Player::LevelUpExplosion> _playerExplosion;
};

}  // namespace Infrastructure::Factories
