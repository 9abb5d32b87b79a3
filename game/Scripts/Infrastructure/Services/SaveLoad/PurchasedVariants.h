// Which hero variants the player owns and has played, and the one chosen last, kept in step
// with the variants the game ships.
#pragma once

#include <map>
#include <string>

#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariantsOrder.h"

namespace Infrastructure::Services {

class PurchasedVariants {
public:
    std::map<std::string, bool> PurchasedVariant;  // UniqueId -> owned
    std::map<std::string, bool> PlayedVariant;     // UniqueId -> chosen at least once
    std::string LastPlayedId;

    // Loads the variants order by path and reconciles both dictionaries with it.
    void Initialize();
    // Drops withdrawn variants, adds new ones (owned when free), repairs the last choice.
    void ProcessPurchasedVariants(const StaticData::PlayerVariantsOrder& order);
    // Lists every known variant, and marks the free ones as played.
    void ProcessPlayedVariants(const StaticData::PlayerVariantsOrder& order);
    // Some owned variant has never been chosen.
    bool HasAnyNewVariants() const;
};

}  // namespace Infrastructure::Services
