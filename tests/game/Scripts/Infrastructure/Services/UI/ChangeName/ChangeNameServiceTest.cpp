// The name editor on a panel of its own: editing, saving, dropping an edit, and hostile names
// stored so that the save stays readable and shown as the text typed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/ChangeName/ChangeNameService.h"
#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace {

using Infrastructure::Services::PersistentProgressService;
using Infrastructure::Services::ChangeName::ChangeNameService;

// Builds the smallest panel the service can work on, with its own runtime and progress for each
// test, so no name carries over between tests.
struct NameEditor : ::testing::Test {
  engine::Runtime rt;
  PersistentProgressService progress;
  engine::SceneObject* panel = nullptr;
  engine::ui::InputField* field = nullptr;
  engine::ui::Label* shown = nullptr;
  engine::ui::Button* edit = nullptr;
  engine::ui::Button* save = nullptr;
  engine::SceneObject* caption = nullptr;
  ChangeNameService* service = nullptr;

  NameEditor() {
    panel = &engine::CreateObject("NamePanel");
    panel->AddComponent<engine::ui::Canvas>();
    // The panel is switched off before its parts are added, so it first becomes active when a test
    // does it, after the name has been set and the service wired.
    panel->SetActive(false);
    auto& fieldObject = engine::CreateObject("Field", &panel->transform());
    field = &fieldObject.AddComponent<engine::ui::InputField>();
    shown = &engine::CreateObject("Text", &fieldObject.transform()).AddComponent<engine::ui::Label>();
    // Rich text is on so that the markup case means something: a label without it would show tags
    // as plain text anyway.
    shown->SetRichText(true);
    field->SetTextLabel(engine::Handle<engine::ui::Label>(shown));
    edit = &engine::CreateObject("Edit", &panel->transform()).AddComponent<engine::ui::Button>();
    save = &engine::CreateObject("Save", &panel->transform()).AddComponent<engine::ui::Button>();
    caption = &engine::CreateObject("Caption", &panel->transform());
    service = &panel->AddComponent<ChangeNameService>();
    service->_inputField = field;
    service->_editButton = edit;
    service->_saveButton = save;
    service->_changeYourNameTMP = caption;
    // Comes after the four references are assigned, so the service is fully wired before the panel
    // is first activated.
    service->Construct(progress);
  }
  // The resting state: the edit button and the caption are visible and the save button is hidden.
  // Editing turns all of these round.
  void ExpectReadOnly() {
    EXPECT_TRUE(field->readOnly());
    EXPECT_TRUE(edit->object().activeSelf());
    EXPECT_TRUE(caption->activeSelf());
    EXPECT_FALSE(save->object().activeSelf());
  }
  // Fetches the record anew at each call, so it can also be used after LoadProgress.
  std::string& Name() { return progress.Progress().PlayerName; }
};

TEST_F(NameEditor, EditThenSaveStoresTheTypedName) {
  Name() = "You";
  panel->SetActive(true);
  EXPECT_EQ(field->text(), "You");
  ExpectReadOnly();
  ASSERT_TRUE(edit->Click());
  EXPECT_FALSE(field->readOnly());
  EXPECT_TRUE(field->focused());
  EXPECT_FALSE(edit->object().activeSelf());
  EXPECT_FALSE(caption->activeSelf());
  EXPECT_TRUE(save->object().activeSelf());
  // Clears the loaded "You" first, so that the stored name consists of the typed letters alone.
  field->SetText("");
  field->Type("Ada");
  ASSERT_TRUE(save->Click());
  EXPECT_EQ(Name(), "Ada");
  ExpectReadOnly();
  EXPECT_FALSE(field->focused());
}

TEST_F(NameEditor, SavingAnEmptyFieldStoresAnEmptyName) {
  panel->SetActive(true);
  service->StartEditing();
  field->SetText("");
  service->Save();
  EXPECT_EQ(Name(), "");
  // The round trip shows that an empty name survives saving and is not replaced by a default on
  // loading.
  progress.SaveProgress();
  progress.LoadProgress();
  EXPECT_EQ(Name(), "");
}

TEST_F(NameEditor, HidingWhileEditingKeepsTheOldName) {
  Name() = "Old";
  panel->SetActive(true);
  service->StartEditing();
  field->Type("er");
  // Hiding the panel without Save drops the edit. The next activation reads the name from the
  // progress again and returns to the read-only state.
  panel->SetActive(false);
  EXPECT_EQ(Name(), "Old");
  panel->SetActive(true);
  EXPECT_EQ(field->text(), "Old");
  ExpectReadOnly();
}

TEST_F(NameEditor, HostileNamesAreStoredSafelyAndShownAsTyped) {
  struct Case {
    std::string typed, stored;
  };
  const std::string long200(200, 'x');
  // Control characters are dropped one by one, so the escape byte goes but its printable tail
  // "[31m" stays. Bytes that are not valid UTF-8 go too, such as \xc3 with no continuation byte
  // before "(". Quotes, backslashes, tags and non-Latin letters are kept, and 200 letters are cut
  // to 24.
  const Case cases[] = {
      {R"(Bob "the" \ Builder)", R"(Bob "the" \ Builder)"},
      {"<size=500><sprite=0>", "<size=500><sprite=0>"},
      {"a\nb\tc\x1b[31m\x7f", "abc[31m"},
      {long200, std::string(24, 'x')},
      {"ok\xff\xfe\xc3(", "ok("},
      {"Zoë 東京", "Zoë 東京"},
  };
  panel->SetActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    service->StartEditing();
    field->SetCharacterLimit(0);  // as pasted past any field limit
    field->SetText(c.typed);
    service->Save();
    EXPECT_EQ(Name(), c.stored);
    EXPECT_EQ(shown->plainText(), c.stored) << "the markup is shown, not applied";
    progress.SaveProgress();
    // Reads the raw saved text, because a name that broke the JSON would endanger the whole record
    // and not just the name.
    const std::string stored = rt.preferences().GetString(PersistentProgressService::ProgressKey);
    ASSERT_TRUE(nlohmann::json::accept(stored)) << stored;
    // Overwrites the name in memory, so that the match after loading can come only from the saved
    // text.
    Name() = "changed";
    progress.LoadProgress();
    EXPECT_EQ(Name(), c.stored);
  }
}

}  // namespace
