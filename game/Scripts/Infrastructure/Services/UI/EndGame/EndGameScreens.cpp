// The two result screens shown at the end of a run, creatable from their templates, and the
// continue button that returns to the reset state without a reward.
#include "Scripts/Infrastructure/Services/UI/EndGame/ContinueButton.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/LooseScreenService.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/WinScreenService.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

namespace Infrastructure::Services::EndGame {

ENGINE_REGISTER_COMPONENT(WinScreenService, "WinScreenService");
ENGINE_REGISTER_COMPONENT(LooseScreenService, "LooseScreenService");
ENGINE_REGISTER_COMPONENT(ContinueButton, "ContinueButton");
// The constant exists for its initialiser, which registers the button for injection during static
// initialisation. The two screens take no Construct, so they are registered as components alone.
[[maybe_unused]] static const bool kContinueButtonInjectable = di::RegisterInjectable<ContinueButton>();

void EndGameScreenService::VisitFields(engine::FieldReader& fields) { fields("_resultPlates", _resultPlates); }

// Activation also refreshes the figures, since ResultPlate writes its label from OnEnable.
void EndGameScreenService::Enable() { object().SetActive(true); }

void EndGameScreenService::Disable() { object().SetActive(false); }

// Asks for the state in the hierarchy, so a screen enabled under an inactive parent still counts
// as not shown.
bool EndGameScreenService::isShown() const { return object().activeInHierarchy(); }

void ContinueButton::Construct(StateMachine::GameLoopStateMachine& gameLoopStateMachine) {
  _gameLoopStateMachine = &gameLoopStateMachine;
}

void ContinueButton::OnCreate() {
  if (auto* button = object().GetComponent<engine::ui::Button>()) button->onClick().Add([this] { Continue(); });
}

// Construct has to run before the first click, because the state machine pointer is used directly
// here.
void ContinueButton::Continue() { _gameLoopStateMachine->Enter<StateMachine::States::ResetState>(); }

}  // namespace Infrastructure::Services::EndGame
