// The stored form of saved progress: compact JSON whose members are the records' fields in
// declaration order. Reading is tolerant of missing, null and unknown members and strict about
// the rest: a member of the wrong shape makes the whole text unreadable (DataFormatError).
#pragma once

#include <stdexcept>
#include <string>

#include "Scripts/Infrastructure/Services/SaveLoad/PlayerProgress.h"
#include "engine/Fields.h"

namespace Infrastructure::Services {

class DataFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void WriteJson(engine::Json& out, const PlayerProgress& value);
// Fills `value` (holding new-player values) from `in`; members absent or null keep theirs.
void ReadJson(const engine::Json& in, PlayerProgress& value);

void WriteJson(engine::Json& out, const RankInfo& value);
void ReadJson(const engine::Json& in, RankInfo& value);
void WriteJson(engine::Json& out, const PurchasedVariants& value);
void ReadJson(const engine::Json& in, PurchasedVariants& value);
void WriteJson(engine::Json& out, const PurchasedPlayerStats& value);
void ReadJson(const engine::Json& in, PurchasedPlayerStats& value);
void WriteJson(engine::Json& out, const GameStats& value);
void ReadJson(const engine::Json& in, GameStats& value);
void WriteJson(engine::Json& out, const GameAds& value);
void ReadJson(const engine::Json& in, GameAds& value);
void WriteJson(engine::Json& out, const TrophyRoadProgress& value);
void ReadJson(const engine::Json& in, TrophyRoadProgress& value);

}  // namespace Infrastructure::Services
