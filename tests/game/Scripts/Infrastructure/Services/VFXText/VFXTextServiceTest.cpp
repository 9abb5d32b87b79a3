// Floating numbers by kind: the shipped container names a template for every kind, each kind
// shows in its own look at the given point, and a kind without a template is an error.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/FloatingNumbers.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextService.h"

namespace {

using Infrastructure::Services::VFXText::VFXTextContainer;
using Infrastructure::Services::VFXText::VFXTextService;
using Infrastructure::Services::VFXText::VFXTextType;

// Each test gets its own runtime. As a member it is built before the constructor's body runs, so
// the UI components are registered with the engine already up and before a template is loaded.
class VFXTextServiceTest : public ::testing::Test {
protected:
    VFXTextServiceTest() { engine::ui::RegisterUiComponents(); }

    const VFXTextContainer& Shipped() {
        return runtime.resources().Load<VFXTextContainer>(Infrastructure::AssetData::AssetPath::VFXTextContainer);
    }

    engine::Runtime runtime;
};

TEST_F(VFXTextServiceTest, ShippedContainerHasATemplateForEveryKindAndPrewarmsThem) {
    const VFXTextContainer& container = Shipped();
    ASSERT_EQ(container.VFXTexts.size(), 3u);
    VFXTextService service(container);
    for (const auto& [type, templateRef] : container.VFXTexts) {
        // Constructing the service is enough to fill the pools, which are looked up by template
        // path.
        EXPECT_GT(engine::FloatingNumbers::Shared().pooled(templateRef.path), 0) << templateRef.path;
    }
    // Prewarmed numbers are not counted as spawned, so nothing has been shown yet.
    EXPECT_EQ(engine::FloatingNumbers::Shared().spawnCount(), 0);
}

TEST_F(VFXTextServiceTest, EachKindShowsInItsOwnLookAtThePoint) {
    VFXTextService service(Shipped());
    struct Case {
        VFXTextType type;
        float value;
        const char* look;
        const char* text;
    };
    // Damage is rounded to a whole number, 12.4 to 12 and 99.6 to 100, while a heal of 0.5 keeps
    // its fraction.
    for (const Case& c : {Case{VFXTextType::Damage, 12.4f, "Damage Text", "12"},
                          Case{VFXTextType::CriticalDamage, 99.6f, "Critical Damage Text", "100"},
                          Case{VFXTextType::Heal, 0.5f, "Heal Text", "0.5"}}) {
        service.ShowText(c.type, {1, 2, 3}, c.value);
        std::vector<engine::FloatingNumber*> shown;
        runtime.scene().FindAll(shown);
        // One number at a time holds only because each round switches its own off at the end.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->object().name(), c.look);
        EXPECT_EQ(shown[0]->text(), c.text);
        EXPECT_EQ(shown[0]->startPosition(), engine::Vec3(1, 2, 3));
        shown[0]->object().SetActive(false);  // back to its pool
    }
}

TEST_F(VFXTextServiceTest, AKindWithoutATemplateIsAnError) {
    VFXTextContainer partial;
    partial.VFXTexts = {{VFXTextType::Heal, Shipped().VFXTexts[2].second}};
    VFXTextService service(partial);
    // The missing kind is noticed when it is shown, not at construction, and the service still
    // serves its other kind after the throw.
    EXPECT_THROW(service.ShowText(VFXTextType::Damage, {0, 0, 0}, 5), std::out_of_range);
    EXPECT_NO_THROW(service.ShowText(VFXTextType::Heal, {0, 0, 0}, 5));
}

TEST_F(VFXTextServiceTest, ATemplateThatIsNoFloatingNumberFailsAtStartUp) {
    VFXTextContainer wrong;
    wrong.VFXTexts = {{VFXTextType::Damage, engine::TemplateRef{"VFXText/No Such Text"}}};
    // Templates are loaded in the constructor, so a wrong one fails here before a text is asked
    // for.
    EXPECT_THROW(VFXTextService{wrong}, engine::LoadError);
}

}  // namespace
