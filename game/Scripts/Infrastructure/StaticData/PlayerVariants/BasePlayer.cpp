/*
 * Holds the base hero's statistics and answers lookups by kind. Loading fills both lists, refuses
 * kinds the registry lacks and then normalises, which leaves one entry for each registry kind in
 * the list that fits its value type. GetFloat and GetInt depend on that state and throw when it
 * does not hold.
 */
#include "Scripts/Infrastructure/StaticData/PlayerVariants/BasePlayer.h"

#include <stdexcept>

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/StatListNormalizer.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/StatisticKindCheck.h"
#include "engine/Resources.h"

namespace Infrastructure::StaticData {
namespace {

// Scans the whole list instead of stopping at the first match, so that a second entry of the kind
// is noticed. `what` only words the message, and the returned reference points into `list`.
template <class C>
const C& SingleOfKind(const std::vector<C>& list, UpgradeType type, const char* what) {
    const C* found = nullptr;
    for (auto& c : list) {
        if (c.UpgradeType != type) continue;
        if (found)
            throw std::out_of_range(std::string("base statistics list the ") + what + " kind " +
                                    std::to_string(static_cast<int>(type)) + " twice");
        found = &c;
    }
    if (!found)
        throw std::out_of_range(std::string("base statistics have no ") + what + " kind " +
                                std::to_string(static_cast<int>(type)));
    return *found;
}

}  // namespace

// After Refresh, a kind the registry stores as Int has no entry in this list, so asking for it
// here throws instead of converting the value.
float BasePlayer::GetFloat(UpgradeType upgradeType) const {
    return SingleOfKind(UpgradeFloatContainers, upgradeType, "fractional").Value;
}

int BasePlayer::GetInt(UpgradeType upgradeType) const {
    return SingleOfKind(UpgradeIntContainers, upgradeType, "whole-number").Value;
}

void BasePlayer::Refresh(const UpgradeTypeComparator& upgradeTypeComparator) {
    _upgradeTypeComparator = &upgradeTypeComparator;
    NormalizeStatLists(UpgradeFloatContainers, UpgradeIntContainers, upgradeTypeComparator);
}

void BasePlayer::VisitFields(engine::FieldReader& f) {
    _file = f.file();
    f("UpgradeFloatContainers", UpgradeFloatContainers)("UpgradeIntContainers", UpgradeIntContainers);
}

void BasePlayer::OnLoaded() {
    const auto& registry =
        engine::Resources::Shared().Load<UpgradeTypeComparator>(AssetData::AssetPath::UpgradeTypeComparator);
    // Both checks must precede Refresh, which erases unknown kinds and would leave nothing to
    // report.
    RejectUnknownKinds(UpgradeFloatContainers, registry, _file, "UpgradeFloatContainers");
    RejectUnknownKinds(UpgradeIntContainers, registry, _file, "UpgradeIntContainers");
    Refresh(registry);
}

}  // namespace Infrastructure::StaticData
