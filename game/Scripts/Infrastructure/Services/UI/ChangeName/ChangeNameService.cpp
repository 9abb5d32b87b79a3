/*
 * Keeps the player's name on a menu panel in one of two states, at rest or being edited. OnEnable
 * loads the stored name and puts the panel at rest, StartEditing unlocks the field and swaps the
 * buttons, and Save cleans the text, writes it to the shared progress and shows it again.
 * ShowReadOnly is the common way back to rest, so it has to undo whatever StartEditing changes.
 */
#include "Scripts/Infrastructure/Services/UI/ChangeName/ChangeNameService.h"

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PlayerProgress.h"

namespace Infrastructure::Services::ChangeName {

ENGINE_REGISTER_COMPONENT(ChangeNameService, "ChangeNameService");

void ChangeNameService::Construct(PersistentProgressService& progressService) { _progressService = &progressService; }

void ChangeNameService::VisitFields(engine::FieldReader& f) {
  f("_inputField", _inputField)("_editButton", _editButton)("_saveButton", _saveButton)("_changeYourNameTMP",
                                                                                       _changeYourNameTMP);
}

void ChangeNameService::OnCreate() {
  // The click handlers hold a handle instead of a bare pointer, so a click that comes after the
  // component is gone finds null and does nothing.
  auto self = engine::Handle<ChangeNameService>(this);
  if (auto* edit = _editButton.get()) edit->onClick().Add([self] {
      if (auto* s = self.get()) s->StartEditing();
    });
  if (auto* save = _saveButton.get()) save->onClick().Add([self] {
      if (auto* s = self.get()) s->Save();
    });
  // The stored name is capped; so is what can be typed.
  if (auto* field = _inputField.get()) field->SetCharacterLimit(static_cast<int>(PlayerProgress::MaxNameLength));
}

void ChangeNameService::OnEnable() {
  // Without an injected progress service the name is left as it is, but the panel still goes to
  // its resting state.
  if (auto* field = _inputField.get(); field && _progressService)
    field->SetTextWithoutNotify(_progressService->Progress().PlayerName);
  ShowReadOnly();
}

// An unsaved edit is dropped: the next showing reloads the stored name.
void ChangeNameService::OnDisable() { ShowReadOnly(); }

void ChangeNameService::StartEditing() {
  if (auto* field = _inputField.get()) {
    field->SetReadOnly(false);
    field->Focus();
  }
  if (auto* edit = _editButton.get()) edit->object().SetActive(false);
  if (auto* caption = _changeYourNameTMP.get()) caption->SetActive(false);
  if (auto* save = _saveButton.get()) save->object().SetActive(true);
}

// Stored as plain text that any save can hold: control characters out, at most the name length.
void ChangeNameService::Save() {
  if (auto* field = _inputField.get(); field && _progressService) {
    _progressService->Progress().PlayerName = PlayerProgress::SanitizeName(field->text());
    // Cleaning may have changed the text, so the field is refilled with what was really stored.
    field->SetTextWithoutNotify(_progressService->Progress().PlayerName);
  }
  ShowReadOnly();
}

void ChangeNameService::ShowReadOnly() {
  if (auto* field = _inputField.get()) {
    field->SetReadOnly(true);
    if (field->focused()) field->EndEdit();
  }
  if (auto* edit = _editButton.get()) edit->object().SetActive(true);
  if (auto* caption = _changeYourNameTMP.get()) caption->SetActive(true);
  if (auto* save = _saveButton.get()) save->object().SetActive(false);
}

}  // namespace Infrastructure::Services::ChangeName
