/*
 * Keeps one registered leaderboard and drives its pop-up. Show saves the new rank, then starts a
 * routine that finds or builds the pop-up, resets it, waits a frame and hands over to Popup::Show.
 * Hide shrinks the panel and then switches the pop-up off. Both the appearing and the shrinking
 * tween are owned by the pop-up component, so the later one replaces the earlier. Work that runs
 * after a wait goes through handles, because the scene objects can be gone by then.
 */
#include "Quorvel/Leaderboard.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

#include "Quorvel/Popup.h"
#include "Quorvel/TwAnimation.h"

namespace Quorvel {

ENGINE_REGISTER_COMPONENT(Leaderboard, "Leaderboard");

namespace {
// A function-local static is built on first use, so it does not depend on the order in which other
// statics are set up.
engine::Handle<Leaderboard>& TheInstance() {
  static engine::Handle<Leaderboard> instance;
  return instance;
}
}  // namespace

void Leaderboard::VisitFields(engine::FieldReader& fields) {
  fields("data", data)("leaderBoardPopup", leaderBoardPopup)("eventSystem", eventSystem);
}

void Leaderboard::OnCreate() {
  Leaderboard* current = TheInstance().get();
  // A second leaderboard removes its whole object and leaves the registered one alone. The
  // comparison with this lets through one that Instance has already registered.
  if (current != nullptr && current != this) {
    engine::Destroy(object());
    return;
  }
  TheInstance() = engine::Handle<Leaderboard>(this);
}

void Leaderboard::OnDestroy() {
  // A duplicate on its way out must not clear the handle to the surviving leaderboard.
  if (TheInstance().get() == this) TheInstance() = nullptr;
}

bool Leaderboard::Exists() { return TheInstance().get() != nullptr; }

Leaderboard& Leaderboard::Instance() {
  if (Leaderboard* live = TheInstance().get()) return *live;
  if (Leaderboard* placed = engine::Runtime::Current().scene().FindFirst<Leaderboard>(true)) {
    TheInstance() = engine::Handle<Leaderboard>(placed);
    return *placed;
  }
  engine::SceneObject& object = engine::CreateObject("Leaderboard");
  Leaderboard& made = object.AddComponent<Leaderboard>();
  made.data = {DefaultData, &engine::Resources::Shared().Load<LeaderBoardData>(DefaultData)};
  made.leaderBoardPopup = {DefaultPopup, &engine::Resources::Shared().LoadTemplate(DefaultPopup)};
  TheInstance() = engine::Handle<Leaderboard>(&made);
  return made;
}

bool Leaderboard::isShown() const {
  const Popup* shown = _popup.get();
  return shown != nullptr && shown->object().activeInHierarchy();
}

// Tries the remembered pop-up, then one in the scene, then a fresh copy of the template. A missing
// template, or one without a Popup, throws LoadError.
Popup& Leaderboard::EnsurePopup() {
  if (Popup* live = _popup.get()) return *live;
  if (Popup* placed = object().scene().FindFirst<Popup>(true)) {
    _popup = placed;
    return *placed;
  }
  if (!leaderBoardPopup) throw engine::LoadError("Leaderboard: no pop-up template");
  engine::SceneObject& made = engine::Resources::Shared().Instantiate(*leaderBoardPopup.value);
  Popup* popup = made.GetComponentInChildren<Popup>(true);
  if (!popup) throw engine::LoadError("Leaderboard: template \"" + leaderBoardPopup.path + "\" has no Popup");
  _popup = popup;
  return *popup;
}

void Leaderboard::Show(int oldRankPosition, int newRankPosition, const std::string& username,
                       std::function<void()> onComplete) {
  engine::Preferences& preferences = engine::Runtime::Current().preferences();
  preferences.SetInt(PlayerRankKey, newRankPosition);
  preferences.Save();
  // Stops a showing that still waits for its frame, or both would reach Popup::Show. The stopped
  // one does not pass its onComplete on.
  if (_showing.running()) StopRoutine(_showing);
  _showing = StartRoutine(Showing(oldRankPosition, newRankPosition, username, std::move(onComplete)));
}

// The name is taken by value because the body resumes after Show has returned, when the caller's
// string may be gone.
engine::Routine Leaderboard::Showing(int oldRank, int newRank, std::string username,
                                     std::function<void()> onComplete) {
  Popup& popup = EnsurePopup();
  engine::Handle<Popup> handle(&popup);
  // A Hide still shrinking the panel would otherwise finish later and switch the pop-up off again.
  TwAnimation::Stop(popup);
  popup.ResetView();
  popup.object().SetActive(true);
  co_await engine::NextFrame();
  if (Popup* live = handle.get()) live->Show(oldRank, newRank, username, std::move(onComplete));
}

void Leaderboard::Hide(std::function<void()> onComplete) {
  Popup* popup = _popup.get();
  // With no pop-up there is nothing to animate, so the callback runs inside this call.
  if (!popup) {
    if (onComplete) onComplete();
    return;
  }
  engine::Handle<Popup> handle(popup);
  engine::Transform* panel = popup->panel();
  engine::Handle<engine::Transform> panelHandle(panel);
  // Starting from the current scale avoids a jump: hiding while the panel has grown to 0.4 shrinks
  // it from 0.4.
  const float from = panel ? panel->localScale().x : 1.f;
  TwAnimation::Value(
      *popup, from, 0.f,
      [panelHandle](float scale) {
        if (engine::Transform* live = panelHandle.get()) live->SetLocalScale(engine::Vec3(scale));
      },
      data ? data->popupDisappearDuration : 0.f, 0.f,
      [handle, onComplete = std::move(onComplete)] {
        // Switched off before the callback, so isShown is already false when the callback asks.
        if (Popup* live = handle.get()) live->object().SetActive(false);
        if (onComplete) onComplete();
      });
}

int Leaderboard::GetRank() const { return engine::Runtime::Current().preferences().GetInt(PlayerRankKey); }

void Leaderboard::Reset() {
  if (!data) return;
  const int rank = engine::Random::Shared().Range(data->minInitialRankPosition, data->maxInitialRankPosition);
  engine::Runtime::Current().preferences().SetInt(PlayerRankKey, rank);
}

}  // namespace Quorvel
