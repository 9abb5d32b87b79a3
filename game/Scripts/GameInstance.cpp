/*
 * Keeps one start-up object and takes it through loading. OnStart claims the shared handle
 * g_instance, BeginPlay subscribes to the loading event and starts the routine, the routine raises
 * the event after its wait, and OnLoadingComplete opens the game scene.
 */
#include "Scripts/GameInstance.h"

#include "engine/Handle.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

#include "Scripts/GameScenes.h"
#include "Tarnwick/Pelmark/AdsManager.h"

namespace {
engine::Handle<GameInstance> g_instance;
}

ENGINE_REGISTER_COMPONENT(GameInstance, "GameInstance");

GameInstance::Event::Id GameInstance::Event::Subscribe(std::function<void()> handler) {
  // Ids count up from 1 and are not reused, so the initial 0 in _loadingCompleteSubscription
  // matches no handler.
  const Id id = _next++;
  _handlers.emplace_back(id, std::move(handler));
  return id;
}

void GameInstance::Event::Unsubscribe(Id id) {
  std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
}

void GameInstance::Event::Invoke() {
  // Handlers may unsubscribe themselves while it runs.
  const auto handlers = _handlers;
  // Because the loop walks a copy, a handler that an earlier one removes during this call still
  // runs.
  for (const auto& entry : handlers) entry.second();
}

GameInstance* GameInstance::Instance() { return g_instance.get(); }

GameInstance& GameInstance::I() {
  if (!Exist()) Create();
  return *g_instance.get();
}

GameInstance* GameInstance::Create() {
  engine::SceneObject& object = engine::CreateObject("GameInstance");
  g_instance = &object.AddComponent<GameInstance>();
  return g_instance.get();
}

bool GameInstance::Exist() { return g_instance.get() != nullptr; }

void GameInstance::OnStart() {
  // An instance made by Create is already in the handle and passes as itself; a second one removes
  // its own object and returns before BeginPlay, so loading is not started twice.
  if (GameInstance* instance = g_instance.get(); instance != nullptr && instance != this) {
    engine::DestroyImmediate(object());
    return;
  }
  g_instance = this;
  object().SetPersistent(true);
  BeginPlay();
}

void GameInstance::BeginPlay() {
  _loadingCompleteSubscription = e_onLoadingComplete.Subscribe([this] { OnLoadingComplete(); });
  StartRoutine(LoadingRoutineInternalCoroutine());
}

engine::Routine GameInstance::LoadingRoutineInternalCoroutine() {
  // Bounded by the manager's readiness setting (real time): a manager that never gets
  // ready, or none at all, leaves the game playable without ads.
  co_await Pelmark::AdsManager::WaitUntilReady();
  engine::Runtime::Current().app().screenNeverSleeps = true;
  if (e_onLoadingComplete.HasSubscribers()) e_onLoadingComplete.Invoke();
}

void GameInstance::OnLoadingComplete() {
  e_onLoadingComplete.Unsubscribe(_loadingCompleteSubscription);
  Pelmark::AdsManager::CancelAllAds(true, true);
  object().scene().LoadScene(GameScenes::kDevelop);
}
