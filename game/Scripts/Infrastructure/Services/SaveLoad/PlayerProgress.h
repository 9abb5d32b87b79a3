// Everything the game keeps between launches, as one tree of records shared by reference:
// every service that holds a part of it reads and writes the same instances.
#pragma once

#include <string>
#include <string_view>

#include "Scripts/Infrastructure/Services/SaveLoad/DateTime.h"
#include "Scripts/Infrastructure/Services/SaveLoad/GameAds.h"
#include "Scripts/Infrastructure/Services/SaveLoad/GameStats.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PurchasedPlayerStats.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PurchasedVariants.h"
#include "Scripts/Infrastructure/Services/SaveLoad/RankInfo.h"
#include "Scripts/Infrastructure/Services/SaveLoad/TrophyRoadProgress.h"

namespace Infrastructure::Services {

class PlayerProgress {
public:
    static constexpr std::size_t MaxNameLength = 24;  // characters, not bytes

    std::string PlayerName = "You";
    Infrastructure::Services::RankInfo RankInfo;
    DateTime LastPopUpShowTime = DateTime::MinValue();
    bool AcceptedGDPR = false;
    Infrastructure::Services::PurchasedVariants PurchasedVariants;
    Infrastructure::Services::PurchasedPlayerStats PurchasedPlayerStats;
    Infrastructure::Services::GameStats GameStats;
    Infrastructure::Services::GameAds GameAds;
    Infrastructure::Services::TrophyRoadProgress TrophyRoadProgress;

    // Normalisation after loading: the variants are reconciled with the shipped order. (A
    // sub-record stored as null already reads as its new-player value.)
    void Initialize();

    // A name as it may be stored: valid UTF-8 without control characters, at most 24
    // characters. An empty name stays empty.
    static std::string SanitizeName(std::string_view name);
};

}  // namespace Infrastructure::Services
