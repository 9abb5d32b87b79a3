// The spaceship that descends over the hero after a win.
// Switched by the win state.
#pragma once

#include "di/Di.h"
#include "engine/Handle.h"

namespace engine {
class SceneObject;
}
namespace Infrastructure::Factories {
class PlayerFactory;
}

namespace Infrastructure::Services::Spaceship {

class SpaceshipService {
 public:
  using Interfaces = di::Interfaces<>;
  using Inject = di::Ctor<Factories::PlayerFactory&>;

  static constexpr float StartHeight = 30.f;  // above the hero
  static constexpr float EndHeight = 3.f;
  static constexpr float DescentSeconds = 5.f;

  // Makes the ship from its template, hidden.
  explicit SpaceshipService(Factories::PlayerFactory& playerFactory);

  void Enable();
  void Disable();

  engine::SceneObject* ship() const { return _spaceShip.get(); }

 private:
  Factories::PlayerFactory& _playerFactory;
  engine::Handle<engine::SceneObject> _spaceShip;
};

}  // namespace Infrastructure::Services::Spaceship
