// The coin count on the skill strip: the saved coins plus those of the present run, from the
// same progress values the coin counter reads.
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenCoins.h"

#include <string>

#include "di/Di.h"
#include "engine/Resources.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Infrastructure::Services::SkillScreen {

ENGINE_REGISTER_COMPONENT(SkillScreenCoins, "SkillScreenCoins");
[[maybe_unused]] static const bool kSkillScreenCoinsInjectable = di::RegisterInjectable<SkillScreenCoins>();

void SkillScreenCoins::VisitFields(engine::FieldReader& fields) { fields("_text", _text); }

void SkillScreenCoins::Construct(PersistentProgressService& persistentProgressService) {
    _progressService = &persistentProgressService;
}

void SkillScreenCoins::OnEnable() {
    // Enabled before Construct, the component subscribes to nothing until it is enabled again.
    if (_progressService == nullptr) return;
    GameStats& stats = _progressService->Progress().GameStats;
    // Both subscriptions end when the object is disabled, so enabling it again does not double
    // them. Either value changing redraws the whole sum.
    stats.Coins.Subscribe([this](int) { Refresh(); }).AddTo(*this, engine::Lifetime::UntilDisabled);
    stats.LevelCoins.Subscribe([this](int) { Refresh(); }).AddTo(*this, engine::Lifetime::UntilDisabled);
}

void SkillScreenCoins::Refresh() {
    engine::ui::Label* text = _text.get();
    // The label may be missing or already destroyed; the count is then not drawn.
    if (text == nullptr || _progressService == nullptr) return;
    const GameStats& stats = _progressService->Progress().GameStats;
    // With 120 saved coins and 15 from the run the label gets "135 <sprite=0>", the tag being the
    // label's inline sprite.
    text->SetText(std::to_string(stats.Coins.Value() + stats.LevelCoins.Value()) + " <sprite=0>");
}

}  // namespace Infrastructure::Services::SkillScreen
