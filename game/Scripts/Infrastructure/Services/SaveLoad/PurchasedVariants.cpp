/*
 * Brings the saved variant maps into line with the order asset. Initialize loads the order,
 * settles ownership first and then the played flags, which are built from the ownership map;
 * HasAnyNewVariants compares the two maps afterwards.
 */
#include "Scripts/Infrastructure/Services/SaveLoad/PurchasedVariants.h"

#include <algorithm>

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "engine/Resources.h"

namespace Infrastructure::Services {

void PurchasedVariants::Initialize() {
    const auto& order =
        engine::Resources::Shared().Load<StaticData::PlayerVariantsOrder>(AssetData::AssetPath::PlayerVariantsOrder);
    ProcessPurchasedVariants(order);
    ProcessPlayedVariants(order);
}

void PurchasedVariants::ProcessPurchasedVariants(const StaticData::PlayerVariantsOrder& order) {
    auto inOrder = [&](const std::string& id) {
        return std::any_of(order.PlayerVariants.begin(), order.PlayerVariants.end(),
                           [&](const auto& v) { return v->UniqueId == id; });
    };
    // Withdrawn ids go first, so that a last choice pointing at one of them is found missing below
    // and replaced.
    std::erase_if(PurchasedVariant, [&](const auto& entry) { return !inOrder(entry.first); });
    // Entries already there keep their value: a price change never takes a variant away.
    for (auto& variant : order.PlayerVariants)
        PurchasedVariant.try_emplace(variant->UniqueId, variant->Price.Price == 0);
    // The first default variant in the order wins. If none is marked default, the id stays as it
    // was.
    if (LastPlayedId.empty() || !PurchasedVariant.count(LastPlayedId)) {
        for (auto& variant : order.PlayerVariants)
            if (variant->Price.IsDefault) {
                LastPlayedId = variant->UniqueId;
                break;
            }
    }
}

void PurchasedVariants::ProcessPlayedVariants(const StaticData::PlayerVariantsOrder& order) {
    // Existing flags are kept; only ids without one start as not played.
    for (auto& [id, owned] : PurchasedVariant) PlayedVariant.try_emplace(id, false);
    for (auto& variant : order.PlayerVariants)
        if (variant->Price.Price == 0) PlayedVariant[variant->UniqueId] = true;
}

// An owned variant without a played flag does not count as new, so the result relies on
// ProcessPlayedVariants having run.
bool PurchasedVariants::HasAnyNewVariants() const {
    for (auto& [id, owned] : PurchasedVariant) {
        if (!owned) continue;
        auto played = PlayedVariant.find(id);
        if (played != PlayedVariant.end() && !played->second) return true;
    }
    return false;
}

}  // namespace Infrastructure::Services
