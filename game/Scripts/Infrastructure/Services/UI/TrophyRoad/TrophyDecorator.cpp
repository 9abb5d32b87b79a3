/*
 * Turns a trophy entity into pictures and texts, for plates on the road and for the three reward
 * screens. OnLoaded checks the asset's lists up front, so the lookups by reward type and coin tier
 * can rely on them later. A screen copies its mini icon from the plate it was opened from, so the
 * plate has to be decorated first and turned inactive only afterwards.
 */
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyDecorator.h"

#include <stdexcept>

#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyMoneyReward.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyPersonReward.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyPlate.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophySkillReward.h"
#include "Scripts/Infrastructure/StaticData/DataError.h"

namespace Infrastructure::Services::TrophyRoad {

using StaticData::TrophyEntity;
using StaticData::TrophyType;

namespace {
constexpr const char* kCoinSuffix = " <sprite=0>";

// True at 100 or 200, false at 150; 0 counts as whole too.
bool OnWholeChapter(const TrophyEntity& entity) { return entity.Percentage % 100 == 0; }

// Pictures and labels are optional: an unset or dead handle is skipped, here and in SetText.
void SetSprite(const engine::Handle<engine::ui::Image>& image, const std::string& sprite) {
    if (engine::ui::Image* live = image.get()) live->SetSprite(sprite);
}
void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* live = label.get()) live->SetText(text);
}
// Gives an empty string when the plate has no mini icon.
std::string SpriteOf(const engine::Handle<engine::ui::Image>& image) {
    const engine::ui::Image* live = image.get();
    return live != nullptr ? live->sprite() : std::string();
}
// An amount of 50 reads "50 <sprite=0>".
std::string CoinText(int amount) { return std::to_string(amount) + kCoinSuffix; }
}  // namespace

void TrophyDecorator::VisitFields(engine::FieldReader& f) {
    // Kept for the error messages of OnLoaded, so the fields have to be visited before it runs.
    _file = f.file();
    f("Crown", Crown)("Coins", Coins)("CoinsMiniIcons", CoinsMiniIcons)("CoinsRewardIcons", CoinsRewardIcons)(
        "MiniIcons", MiniIcons);
}

void TrophyDecorator::OnLoaded() {
    // Exactly three entries make tiers 0 to 2 valid indexes for Tier.
    for (const auto* list : {&Coins, &CoinsMiniIcons, &CoinsRewardIcons})
        if (list->size() != Tiers) {
            const char* name = list == &Coins ? "Coins" : list == &CoinsMiniIcons ? "CoinsMiniIcons" : "CoinsRewardIcons";
            StaticData::RejectData(_file, name, "needs one picture for each of the 3 coin tiers");
        }
    // Slot is checked too, although it has no reward screen: its plate still takes a mini icon
    // through MiniIconsOf, which throws on a missing type.
    for (TrophyType type : {TrophyType::Player, TrophyType::Skill, TrophyType::Slot, TrophyType::Money}) {
        bool found = false;
        for (const auto& entry : MiniIcons) found = found || entry.first == type;
        if (!found)
            StaticData::RejectData(_file, "MiniIcons",
                                   "has no icons for reward type " + std::to_string(static_cast<int>(type)));
    }
}

// Scans in stored order, so the first of two entries for one type wins.
const MiniIconEntity& TrophyDecorator::MiniIconsOf(TrophyType type) const {
    for (const auto& entry : MiniIcons)
        if (entry.first == type) return entry.second;
    throw std::out_of_range("no mini icons for reward type " + std::to_string(static_cast<int>(type)));
}

const std::string& TrophyDecorator::Tier(const std::vector<std::string>& pictures, int tier) {
    // at() throws std::out_of_range for a tier past the end; a negative tier turns into a huge
    // index and throws as well.
    return pictures.at(static_cast<size_t>(tier));
}

void TrophyDecorator::DecorateActive(TrophyPlate& plate, const TrophyEntity& entity) const {
    // Set before SetTrophyImage, which may replace it. A money reward of tier 1 at 150 ends with
    // CoinsMiniIcons[1], while one at 200 keeps the crown.
    SetSprite(plate.MiniIcon, OnWholeChapter(entity) ? Crown : MiniIconsOf(entity.TrophyType).Active);
    SetTrophyImage(plate, entity);
}

void TrophyDecorator::DecorateInactive(TrophyPlate& plate) const {
    const TrophyEntity& entity = plate.TrophyEntity;
    // Touches the mini icon alone, so picture and text stay as DecorateActive left them. The
    // entity comes from the plate, which must have been initialized.
    SetSprite(plate.MiniIcon, OnWholeChapter(entity) ? Crown : MiniIconsOf(entity.TrophyType).Inactive);
}

void TrophyDecorator::SetTrophyImage(TrophyPlate& plate, const TrophyEntity& entity) const {
    switch (entity.TrophyType) {
        case TrophyType::Player:
            SetText(plate.AmountText, "HERO");
            // Without a variant the plate keeps the picture it already has.
            if (entity.PlayerVariant) SetSprite(plate.TrophyImage, entity.PlayerVariant->TrophyImage);
            return;
        case TrophyType::Skill:
            if (entity.SkillData) {
                SetText(plate.AmountText, entity.SkillData->SkillName);
                SetSprite(plate.TrophyImage, entity.SkillData->Icon);
            }
            return;
        case TrophyType::Slot:
            // Slot rewards keep the picture and text already on the plate.
            return;
        case TrophyType::Money:
            SetText(plate.AmountText, CoinText(entity.Amount));
            SetSprite(plate.TrophyImage, Tier(Coins, entity.MoneyTier));
            if (!OnWholeChapter(entity)) SetSprite(plate.MiniIcon, Tier(CoinsMiniIcons, entity.MoneyTier));
            return;
    }
    // Reached only by a value outside the enum, since each case above returns.
    throw std::out_of_range("TrophyType");
}

void TrophyDecorator::Decorate(TrophyPersonReward& screen, const TrophyPlate& plate) const {
    if (const StaticData::PlayerVariant* variant = screen.PlayerVariant()) {
        SetText(screen.Description, variant->Price.Description);
        SetSprite(screen.MainIcon, variant->Price.OpenIcon);
    }
    SetSprite(screen.MiniIcon, SpriteOf(plate.MiniIcon));
}

void TrophyDecorator::Decorate(TrophyMoneyReward& screen, const TrophyPlate& plate) const {
    const int amount = screen.TrophyEntity.Amount;
    // The three labels match what TrophyMoneyReward::Claim pays: an amount of 50 shows 50, 100 and
    // 150.
    SetText(screen.Standart, CoinText(amount));
    SetText(screen.X2, CoinText(2 * amount));
    SetText(screen.X3, CoinText(3 * amount));
    SetSprite(screen.MainIcon, Tier(CoinsRewardIcons, screen.TrophyEntity.MoneyTier));
    SetSprite(screen.MiniIcon, SpriteOf(plate.MiniIcon));
}

void TrophyDecorator::Decorate(TrophySkillReward& screen, const TrophyPlate& plate) const {
    if (const StaticData::SkillData* skill = screen.TrophyEntity.SkillData.asset) {
        SetText(screen.SkillName, skill->SkillName);
        SetText(screen.SkillDescription, skill->Description);
        SetSprite(screen.MainIcon, skill->Icon);
        SetSprite(screen.Background,
                  skill->SkillType == StaticData::SkillType::Active ? screen.ActiveBackground : screen.PassiveBackground);
    }
    SetSprite(screen.MiniIcon, SpriteOf(plate.MiniIcon));
}

}  // namespace Infrastructure::Services::TrophyRoad
