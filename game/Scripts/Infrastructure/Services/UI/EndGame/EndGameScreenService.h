// The base of the two result screens shown at the end of a run: their plates and reward
// buttons fill themselves when the screen's object is shown.
#pragma once

#include <vector>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"

namespace engine {
class SceneObject;
}

namespace Infrastructure::Services::EndGame {

class EndGameScreenService : public engine::Component, public IControlFromState {
 public:
  using Interfaces = di::Interfaces<IControlFromState>;

  // Shows and hides the screen's object.
  void Enable() override;
  void Disable() override;
  bool isShown() const;

  const std::vector<engine::Handle<engine::SceneObject>>& resultPlates() const { return _resultPlates; }

  void VisitFields(engine::FieldReader& fields) override;

 private:
  std::vector<engine::Handle<engine::SceneObject>> _resultPlates;
};

}  // namespace Infrastructure::Services::EndGame
