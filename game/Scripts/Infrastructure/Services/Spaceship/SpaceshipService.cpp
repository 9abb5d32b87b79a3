/*
 * Creates one hidden ship up front and reuses it: Enable places it above the hero, shows it and
 * tweens it down, and Disable hides it again.
 */
#include "Scripts/Infrastructure/Services/Spaceship/SpaceshipService.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "tween/Tween.h"

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"

namespace Infrastructure::Services::Spaceship {

SpaceshipService::SpaceshipService(Factories::PlayerFactory& playerFactory) : _playerFactory(playerFactory) {
  engine::SceneObject& ship = engine::Resources::Shared().Instantiate(AssetData::AssetPath::Spaceship);
  ship.SetActive(false);
  _spaceShip = engine::Handle<engine::SceneObject>(&ship);
}

void SpaceshipService::Enable() {
  engine::SceneObject* ship = _spaceShip.get();
  // The handle is empty once the ship object has been destroyed, and both switches then do
  // nothing.
  if (!ship) return;
  // Without a player transform the descent is centred on the origin.
  engine::Vec3 hero(0.f);
  if (engine::Transform* player = _playerFactory.PlayerTransform.get()) hero = player->position();
  ship->transform().SetPosition(hero + engine::Vec3(0.f, StartHeight, 0.f));
  ship->SetActive(true);
  // For a hero at height 2 the ship starts at 32 and stops at 5.
  tween::MoveY(ship->transform(), hero.y + EndHeight, DescentSeconds);
}

void SpaceshipService::Disable() {
  if (engine::SceneObject* ship = _spaceShip.get()) ship->SetActive(false);
}

}  // namespace Infrastructure::Services::Spaceship
