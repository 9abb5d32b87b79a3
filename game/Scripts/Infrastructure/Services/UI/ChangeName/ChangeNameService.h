// The player's name on a menu panel: a read-only field with an edit button; editing swaps the
// edit button for a save button. The saved name is what the rank leaderboard shows.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Infrastructure::Services {
class PersistentProgressService;
}

namespace Infrastructure::Services::ChangeName {

class ChangeNameService : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> _inputField;
  engine::Handle<engine::ui::Button> _editButton;
  engine::Handle<engine::ui::Button> _saveButton;
  engine::Handle<engine::SceneObject> _changeYourNameTMP;

  void Construct(PersistentProgressService& progressService);
  void VisitFields(engine::FieldReader& f) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartEditing();
  void Save();

 private:
  void ShowReadOnly();

  PersistentProgressService* _progressService = nullptr;
};

}  // namespace Infrastructure::Services::ChangeName
