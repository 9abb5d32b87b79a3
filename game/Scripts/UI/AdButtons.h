// The one video-multiplier button (x3, x5 or x7) a reward screen offers once a rewarded video
// is loaded; the more offered videos the player let pass, the bigger the multiplier.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class SceneObject;
}
namespace Infrastructure {
class SceneContext;
}
namespace Infrastructure::Services {
class PersistentProgressService;
class PlayerProgress;
}  // namespace Infrastructure::Services

namespace UI::Ads {

// Put it on (or under) the reward screen's object: showing that object starts the wait for a
// video, hiding it settles the skipped-ads count. Bind ClickedAd to every multiplier button.
class AdButtons : public engine::Component {
 public:
  static constexpr int AmountToShowX5Reward = 3;
  static constexpr int AmountToShowX7Reward = 6;

  // The largest multiplier step allowed: 1 = x3 only, 2 = up to x5, 3 = up to x7.
  int Maximum = 3;

  void Construct(Infrastructure::Services::PersistentProgressService& persistentProgressService);

  // The multiplier offered for this many skipped videos under `maximum`; 0 offers none.
  static int MultiplierFor(int skipAmount, int maximum);

  int SkipAmount() const;
  // A multiplier button was pressed: the offer counts as used, whatever the video's outcome.
  void ClickedAd();

  // The multiplier on show (3, 5 or 7), 0 while none is.
  int shownMultiplier() const;
  bool isAdAvailable() const { return _isAdAvailable; }

  void VisitFields(engine::FieldReader& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowButtons(int multiplier);
  engine::Routine WaitForVideo();

  engine::Handle<engine::SceneObject> _x3Button;
  engine::Handle<engine::SceneObject> _x5Button;
  engine::Handle<engine::SceneObject> _x7Button;
  bool _isClickedAd = false;
  bool _isAdAvailable = false;
  bool _shown = false;
  // The live record, or null once the container that owns it is gone (a scene torn down
  // destroys its context before screens made later).
  Infrastructure::Services::PlayerProgress* Progress() const;

  Infrastructure::Services::PersistentProgressService* _persistentProgressService = nullptr;
  engine::Handle<Infrastructure::SceneContext> _context;
  bool _hadContext = false;
  engine::RoutineHandle _wait;
};

}  // namespace UI::Ads
