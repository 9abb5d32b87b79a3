#include "Scripts/Infrastructure/Services/SaveLoad/ProgressJson.h"

#include <cfloat>
#include <climits>
#include <cstdint>
#include <type_traits>

#include "Scripts/Infrastructure/StaticData/SafeMath.h"

namespace Infrastructure::Services {
namespace {

using engine::Json;

[[noreturn]] void Bad(const std::string& path, const char* expected) {
    throw DataFormatError("\"" + path + "\": expected " + expected);
}

// The member `name` of an object, or null when it is absent or null (both keep the default).
const Json* Member(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

std::string Join(const std::string& path, const char* name) { return path.empty() ? name : path + "." + name; }

void Read(const Json& j, const std::string& path, int& value) {
    if (j.is_number_unsigned()) {
        const std::uint64_t v = j.get<std::uint64_t>();
        value = v > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(v);
    } else if (j.is_number_integer()) {
        value = StaticData::ClampToInt(j.get<std::int64_t>());
    } else if (j.is_number_float()) {
        value = StaticData::TruncateToInt(j.get<double>());
    } else {
        Bad(path, "a number");
    }
}

void Read(const Json& j, const std::string& path, float& value) {
    if (!j.is_number()) Bad(path, "a number");
    const double v = j.get<double>();
    value = static_cast<float>(v > FLT_MAX ? FLT_MAX : v < -FLT_MAX ? -FLT_MAX : v);
}

void Read(const Json& j, const std::string& path, bool& value) {
    if (!j.is_boolean()) Bad(path, "true or false");
    value = j.get<bool>();
}

void Read(const Json& j, const std::string& path, std::string& value) {
    if (!j.is_string()) Bad(path, "a text");
    value = j.get<std::string>();
}

void Read(const Json& j, const std::string& path, DateTime& value) {
    if (!j.is_string()) Bad(path, "an ISO 8601 date and time");
    auto parsed = DateTime::Parse(j.get_ref<const std::string&>());
    if (!parsed) Bad(path, "an ISO 8601 date and time");
    value = *parsed;
}

void Read(const Json& j, const std::string& path, rx::ReactiveProperty<int>& value) {
    if (!j.is_object()) Bad(path, "an object with \"Value\"");
    int v = value.Value();
    if (const Json* m = Member(j, "Value")) Read(*m, Join(path, "Value"), v);
    value.SetValue(v);
}

void Read(const Json& j, const std::string& path, std::map<std::string, bool>& value) {
    if (!j.is_object()) Bad(path, "an object of true or false");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it->is_null()) continue;
        bool flag = false;
        Read(*it, path + "." + it.key(), flag);
        value[it.key()] = flag;
    }
}

template <class T>
void Field(const Json& object, const std::string& path, const char* name, T& value) {
    const Json* m = Member(object, name);
    if (!m) return;
    if constexpr (std::is_same_v<T, RankInfo> || std::is_same_v<T, PurchasedVariants> ||
                  std::is_same_v<T, PurchasedPlayerStats> || std::is_same_v<T, GameStats> ||
                  std::is_same_v<T, GameAds> || std::is_same_v<T, TrophyRoadProgress>) {
        if (!m->is_object()) Bad(Join(path, name), "an object");
        ReadJson(*m, value);
    } else {
        Read(*m, Join(path, name), value);
    }
}

Json Reactive(const rx::ReactiveProperty<int>& value) {
    Json j = Json::object();
    j["Value"] = value.Value();
    j["HasValue"] = true;  // written for readers that expect it; ignored when reading
    return j;
}

Json Flags(const std::map<std::string, bool>& value) {
    Json j = Json::object();
    for (auto& [id, flag] : value) j[id] = flag;
    return j;
}

}  // namespace

void WriteJson(Json& out, const RankInfo& value) {
    out = Json::object();
    out["LastRankChange"] = value.LastRankChange.ToIso8601();
    out["CurrentRank"] = value.CurrentRank;
}

void ReadJson(const Json& in, RankInfo& value) {
    Field(in, "RankInfo", "LastRankChange", value.LastRankChange);
    Field(in, "RankInfo", "CurrentRank", value.CurrentRank);
}

void WriteJson(Json& out, const PurchasedVariants& value) {
    out = Json::object();
    out["PurchasedVariant"] = Flags(value.PurchasedVariant);
    out["PlayedVariant"] = Flags(value.PlayedVariant);
    out["LastPlayedId"] = value.LastPlayedId;
}

void ReadJson(const Json& in, PurchasedVariants& value) {
    Field(in, "PurchasedVariants", "PurchasedVariant", value.PurchasedVariant);
    Field(in, "PurchasedVariants", "PlayedVariant", value.PlayedVariant);
    Field(in, "PurchasedVariants", "LastPlayedId", value.LastPlayedId);
}

void WriteJson(Json& out, const PurchasedPlayerStats& value) {
    out = Json::object();
    out["BonusAttackLevel"] = Reactive(value.BonusAttackLevel);
    out["BonusHealthLevel"] = Reactive(value.BonusHealthLevel);
    out["OfflineBonusLevel"] = Reactive(value.OfflineBonusLevel);
}

void ReadJson(const Json& in, PurchasedPlayerStats& value) {
    Field(in, "PurchasedPlayerStats", "BonusAttackLevel", value.BonusAttackLevel);
    Field(in, "PurchasedPlayerStats", "BonusHealthLevel", value.BonusHealthLevel);
    Field(in, "PurchasedPlayerStats", "OfflineBonusLevel", value.OfflineBonusLevel);
}

void WriteJson(Json& out, const GameStats& value) {
    out = Json::object();
    out["PlayedLevelsCount"] = value.PlayedLevelsCount;
    out["CurrentLevel"] = value.CurrentLevel;
    out["AttemptCount"] = value.AttemptCount;
    out["LastGameClose"] = value.LastGameClose.ToIso8601();
    out["Coins"] = Reactive(value.Coins);
    out["LevelCoins"] = Reactive(value.LevelCoins);
}

void ReadJson(const Json& in, GameStats& value) {
    Field(in, "GameStats", "PlayedLevelsCount", value.PlayedLevelsCount);
    Field(in, "GameStats", "CurrentLevel", value.CurrentLevel);
    Field(in, "GameStats", "AttemptCount", value.AttemptCount);
    Field(in, "GameStats", "LastGameClose", value.LastGameClose);
    Field(in, "GameStats", "Coins", value.Coins);
    Field(in, "GameStats", "LevelCoins", value.LevelCoins);
}

void WriteJson(Json& out, const GameAds& value) {
    out = Json::object();
    out["SkippedAds"] = value.SkippedAds;
}

void ReadJson(const Json& in, GameAds& value) { Field(in, "GameAds", "SkippedAds", value.SkippedAds); }

void WriteJson(Json& out, const TrophyRoadProgress& value) {
    out = Json::object();
    out["Progress"] = value.Progress;
    out["CollectedProgress"] = value.CollectedProgress;
}

void ReadJson(const Json& in, TrophyRoadProgress& value) {
    Field(in, "TrophyRoadProgress", "Progress", value.Progress);
    Field(in, "TrophyRoadProgress", "CollectedProgress", value.CollectedProgress);
}

void WriteJson(Json& out, const PlayerProgress& value) {
    out = Json::object();
    out["PlayerName"] = value.PlayerName;
    WriteJson(out["RankInfo"], value.RankInfo);
    out["LastPopUpShowTime"] = value.LastPopUpShowTime.ToIso8601();
    out["AcceptedGDPR"] = value.AcceptedGDPR;
    WriteJson(out["PurchasedVariants"], value.PurchasedVariants);
    WriteJson(out["PurchasedPlayerStats"], value.PurchasedPlayerStats);
    WriteJson(out["GameStats"], value.GameStats);
    WriteJson(out["GameAds"], value.GameAds);
    WriteJson(out["TrophyRoadProgress"], value.TrophyRoadProgress);
}

void ReadJson(const Json& in, PlayerProgress& value) {
    if (!in.is_object()) Bad("Progress", "an object");
    Field(in, "", "PlayerName", value.PlayerName);
    value.PlayerName = PlayerProgress::SanitizeName(value.PlayerName);
    Field(in, "", "RankInfo", value.RankInfo);
    Field(in, "", "LastPopUpShowTime", value.LastPopUpShowTime);
    Field(in, "", "AcceptedGDPR", value.AcceptedGDPR);
    Field(in, "", "PurchasedVariants", value.PurchasedVariants);
    Field(in, "", "PurchasedPlayerStats", value.PurchasedPlayerStats);
    Field(in, "", "GameStats", value.GameStats);
    Field(in, "", "GameAds", value.GameAds);
    Field(in, "", "TrophyRoadProgress", value.TrophyRoadProgress);
}

}  // namespace Infrastructure::Services
