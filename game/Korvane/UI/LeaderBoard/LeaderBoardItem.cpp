/*
 * Fills one row and slides it along x with tweens, in from kOutX to 0 and out again on closing.
 * The place given at filling is kept because it staggers both moves: a lower row takes longer to
 * arrive and waits longer to leave.
 */
#include "Korvane/UI/LeaderBoard/LeaderBoardItem.h"

#include "tween/Tween.h"

namespace Korvane {

ENGINE_REGISTER_COMPONENT(LeaderBoardItem, "LeaderBoardItem");

void LeaderBoardItem::VisitFields(engine::FieldReader& f) {
  f("_playerName", _playerName)("_score", _score)("_placeNumber", _placeNumber)("_bigNumber", _bigNumber)("_glow",
                                                                                                         _glow);
}

void LeaderBoardItem::Initialize(const std::string& playerName, int score, int place, bool isPlayer,
                                 const engine::ui::Image* backgroundImage) {
  _place = place;
  if (_background != nullptr && backgroundImage != nullptr) {
    _background->SetSprite(backgroundImage->sprite());
    _background->SetColor(backgroundImage->color());
  }
  if (auto* name = _playerName.get()) {
    name->SetRichText(false);  // names are shown as written
    name->SetText(playerName);
  }
  if (auto* label = _score.get()) label->SetText(std::to_string(score));
  engine::Vec3 at = transform().position();
  at.x = kOutX;
  transform().SetPosition(at);
  // Only places 0 to 2 choose between the number and the big mark. Their glow starts at scale
  // zero, so that it can grow once the row has arrived.
  if (place <= 2) {
    if (auto* big = _bigNumber.get()) big->SetActive(isPlayer);
    if (auto* number = _placeNumber.get()) number->object().SetActive(!isPlayer);
    if (auto* glow = _glow.get()) {
      glow->object().SetActive(isPlayer);
      glow->SetLocalScale(engine::Vec3(0));
    }
  }
  // Place 3 takes 0.3 + 0.8 = 1.1 seconds. The callback holds a weak handle, since the row may be
  // gone when the slide ends.
  tween::MoveX(transform(), 0, place / 10.f + kSlideSeconds)
      .SetEase(tween::Ease::OutBack)
      .OnComplete([self = engine::Handle<LeaderBoardItem>(this), isPlayer] {
        LeaderBoardItem* item = self.get();
        engine::Transform* glow = item ? item->_glow.get() : nullptr;
        if (!isPlayer || glow == nullptr) return;
        tween::Scale(*glow, 1, kGlowGrowSeconds);
        // Incremental loops build each turn on the last, and linear easing keeps the speed even
        // where they join.
        tween::RotateBy(*glow, engine::Vec3(0, 0, 360), kGlowTurnSeconds)
            .SetEase(tween::Ease::Linear)
            .SetLoops(-1, tween::LoopType::Incremental);
      });
}

void LeaderBoardItem::Close() {
  // Stops a slide-in still under way, which would otherwise pull x the other way.
  tween::Kill(&transform());
  tween::MoveX(transform(), kOutX, kSlideSeconds).SetEase(tween::Ease::InBack).SetDelay(_place / 10.f);
}

}  // namespace Korvane
