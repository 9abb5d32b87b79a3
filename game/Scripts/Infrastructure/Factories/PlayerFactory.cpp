/*
 * The hero is built in two steps: Create makes the entity and a switched-off scene object and ties
 * them together, then Enable switches the object on and hands it to the camera, skill and pause
 * services. Enable therefore needs an earlier Create and does nothing without a hero. The public
 * handles are shared state that is filled in during both steps and emptied together in
 * DestroyPlayer, which Create, CustomReset and a failed creation all go through. Disable leaves
 * the hero and its handles in place.
 */
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"

#include <stdexcept>
#include <string>

#include "di/EngineBridge.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/PlayerCamera/PlayerCameraService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenService.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Interfaces/IDamageable.h"
#include "Scripts/Player/AttackCollector.h"
#include "Scripts/Player/FixedRotationPoint.h"
#include "Scripts/Player/HealEffect.h"
#include "Scripts/Player/LevelUpExplosion.h"
#include "Scripts/Player/PlayerDisabler.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/SpawnPoint.h"

namespace Infrastructure::Factories {
namespace {

// Returns null when no such component exists, so the handle assigned from it is simply empty.
template <class T>
engine::Transform* TransformOfFirstInChildren(engine::SceneObject& root) {
    T* component = root.GetComponentInChildren<T>(true);
    return component != nullptr ? &component->transform() : nullptr;
}

}  // namespace

PlayerFactory::PlayerFactory(di::Container& diContainer, Services::PlayerStatsService& playerStatsService,
                             Services::PlayerCamera::PlayerCameraService& playerCameraService,
                             Services::Skills::SkillHolderService& skillHolderService,
                             Services::SkillScreen::SkillScreenService& skillScreenService,
                             Services::Pause::PauseMenuService& pauseMenuService)
    : _diContainer(diContainer),
      _playerStatsService(playerStatsService),
      _playerCameraService(playerCameraService),
      _skillHolderService(skillHolderService),
      _skillScreenService(skillScreenService),
      _pauseMenuService(pauseMenuService) {
    // The position is copied out here, so later heroes do not need the SpawnPoint object. The
    // scene holding it has to be current when this factory is constructed.
    SpawnPoint* spawnPoint = engine::Runtime::Current().scene().FindFirst<SpawnPoint>();
    if (spawnPoint == nullptr) throw std::runtime_error("the hero factory needs a SpawnPoint in the scene");
    _spawnPoint = spawnPoint->transform().position();
}

PlayerFactory::~PlayerFactory() = default;

void PlayerFactory::Create(const StaticData::PlayerVariant& variant) {
    // Clearing the old hero first keeps one hero and one entity at a time, and stops handles of
    // the old one from lingering in fields that are filled again only at Enable.
    DestroyPlayer();

    ecs::World& world = Ecs::EcsStartup::World();
    PlayerEntity = world.NewEntity();
    // The results are dropped because the calls are made for their effect: Get puts the flag on
    // the new entity.
    world.Get<Ecs::Flags::PlayerFlag>(PlayerEntity);
    world.Get<Ecs::Flags::Active>(PlayerEntity);

    // Only the address is kept, and Enable reads it later, so the variant has to outlive its use
    // here. DestroyPlayer does not clear it, so currentPlayerVariant still names the last choice
    // after a reset.
    _currentPlayerVariant = &variant;
    // Stats are loaded before the model is instantiated, so whatever runs during instantiation
    // already finds the new variant's values.
    _playerStatsService.LoadStats(variant);

    engine::InstantiateArgs args;
    args.position = _spawnPoint;
    args.rotation = engine::Identity();
    engine::SceneObject& player = di::Instantiate(_diContainer, variant.PlayerModel, args);
    // Set before the checks below, because DestroyPlayer finds the object through this handle when
    // the template turns out to be incomplete.
    Player = &player;

    auto* holder = player.GetComponent<Enemy::EntityHolder>();
    auto* disabler = player.GetComponent<::Player::PlayerDisabler>();
    auto* damageable = player.GetComponentInChildren<::Interfaces::IDamageable>(true);
    if (holder == nullptr || disabler == nullptr || damageable == nullptr) {
        // Removes both the half-built object and the entity made above, so a failed Create leaves
        // no hero behind when it throws.
        DestroyPlayer();
        throw std::runtime_error("the hero template \"" + variant.PlayerModel +
                                 "\" needs an EntityHolder and a PlayerDisabler on its root and an IDamageable");
    }
    // Links the scene object back to its entity. The components set at the end of this method link
    // the other way, from the entity to the object.
    holder->EcsEntity = PlayerEntity;

    PlayerTransform = &player.transform();
    _playerDisabler = disabler;
    disabler->DisablePlayer();

    AttackCollector = TransformOfFirstInChildren<::Player::AttackCollector>(player);

    // The handle needs a life token, which comes from the component side of the object, so the
    // interface pointer is cast across to engine::Component to reach it.
    auto* damageableComponent = dynamic_cast<engine::Component*>(damageable);
    world.Get<Ecs::Components::HealthComponent>(PlayerEntity).Damageable =
        engine::Handle<::Interfaces::IDamageable>(damageable, damageableComponent->life());
    world.Get<Ecs::Movement::TransformComponent>(PlayerEntity).Transform = PlayerTransform;
}

void PlayerFactory::Enable() {
    engine::SceneObject* player = Player.get();
    // Returning here leaves the camera, skill and pause services untouched when there is no hero.
    if (player == nullptr || _currentPlayerVariant == nullptr) return;
    const StaticData::PlayerVariant& variant = *_currentPlayerVariant;

    if (::Player::PlayerDisabler* disabler = _playerDisabler.get()) disabler->EnablePlayer();

    HealEffectsScript = player->GetComponent<::Player::HealEffect>();
    LevelUpExplosion = player->GetComponentInChildren<::Player::LevelUpExplosion>(true);

    engine::SceneObject& point = engine::CreateObject(FixedRotationPointName, &player->transform());
    // The offset is local to the hero, so the point moves along with it, 0.1 above its origin.
    point.transform().SetLocalPosition(engine::kUp * FixedRotationPointHeight);
    point.AddComponent<::Player::FixedRotationPoint>();
    // This search goes by component type, so it has to come after AddComponent.
    FixedRotationPoint = TransformOfFirstInChildren<::Player::FixedRotationPoint>(*player);

    _playerCameraService.SetTarget(player->transform());

    // Slot counts, the hero's transform and the pause plates are all in place before the first
    // start skill is added below. Both slot calls take the same two numbers, which keeps the skill
    // screen and the pause menu in step.
    _skillScreenService.SetSkillAmount(variant.ActiveSkillSlots, variant.PassiveSkillSlots);
    _skillHolderService.SetPlayerVariant(variant, player->transform());
    _pauseMenuService.CreatePlates(variant.ActiveSkillSlots, variant.PassiveSkillSlots);
    // Empty entries in the variant's list are skipped.
    for (const engine::AssetRef<StaticData::SkillData>& skill : variant.StartSkills)
        if (skill) _skillHolderService.AddSkill(*skill);
}

void PlayerFactory::Disable() {
    if (::Player::PlayerDisabler* disabler = _playerDisabler.get()) disabler->DisablePlayer();
}

void PlayerFactory::CustomReset() { DestroyPlayer(); }

// Kept apart from the LevelUpExplosion handle that Enable fills. MakeExplosion fires the one
// registered here, so finding an explosion in the hero's children is not enough to set it off.
void PlayerFactory::SetExplosion(::Player::LevelUpExplosion& explosion) { _playerExplosion = &explosion; }

// The two parts are independent: with no explosion registered the hero is still revived, and with
// no hero a registered explosion still goes off.
void PlayerFactory::MakeExplosion() {
    if (::Player::LevelUpExplosion* explosion = _playerExplosion.get()) explosion->Explode();
    if (engine::SceneObject* player = Player.get())
        if (auto* health = player->GetComponentInChildren<::Player::PlayerHealth>(true)) health->Revive();
}

// The old hero is switched off at once and goes at the end of the frame; every handle on it is
// cleared now, since until then they would still read it as alive.
void PlayerFactory::DestroyPlayer() {
    if (engine::SceneObject* player = Player.get()) {
        player->SetActive(false);
        engine::Destroy(*player);
    }
    // The world may already be gone when this runs, hence the check. Create reaches this line for
    // the first hero too, while PlayerEntity still has its default value.
    if (Ecs::EcsStartup::HasWorld()) Ecs::EcsStartup::World().DestroyEntity(PlayerEntity);
    Player = nullptr;
    PlayerTransform = nullptr;
    AttackCollector = nullptr;
    FixedRotationPoint = nullptr;
    LevelUpExplosion = nullptr;
    HealEffectsScript = nullptr;
    // Back to the default value, so that a second call does not name the destroyed entity again.
    PlayerEntity = {};
    _playerDisabler = nullptr;
    _playerExplosion = nullptr;
}

}  // namespace Infrastructure::Factories
