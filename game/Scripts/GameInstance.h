// The process-wide start-up object of the loader scene: waits until the advertisement
// manager is ready, keeps the screen awake, switches ads off and loads the game scene.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

class GameInstance : public engine::Component {
 public:
  // A parameterless multicast callback.
  class Event {
   public:
    using Id = std::uint64_t;
    Id Subscribe(std::function<void()> handler);
    void Unsubscribe(Id id);
    bool HasSubscribers() const { return !_handlers.empty(); }
    void Invoke();

   private:
    std::vector<std::pair<Id, std::function<void()>>> _handlers;
    Id _next = 1;
  };

  // The one live instance, or none.
  static GameInstance* Instance();
  // The instance, created first when there is none.
  static GameInstance& I();
  // A new object named "GameInstance" with the component; kept across scene loads
  // only once it starts.
  static GameInstance* Create();
  static bool Exist();

  void BeginPlay();
  void OnLoadingComplete();

  void OnStart() override;

  // Raised once, when loading is complete.
  Event e_onLoadingComplete;

 private:
  engine::Routine LoadingRoutineInternalCoroutine();

  Event::Id _loadingCompleteSubscription = 0;
};
