// The stored form of saved progress: compact JSON whose members are the records' fields in
// declaration order. Reading goes member by member: a member absent or null keeps its new-player
// value, and so does one of the wrong shape, which is reported by name; every other member is
// read. Integers that feed arithmetic are clamped to ranges the game can compute with.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Infrastructure/Services/SaveLoad/PlayerProgress.h"
#include "engine/Fields.h"

namespace Infrastructure::Services {

class DataFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The highest chapter index a record may hold: well past any real player, far from overflow.
constexpr int MaxStoredLevel = 100000;

void WriteJson(engine::Json& out, const PlayerProgress& value);

// What reading found: members that could not be read (each "path: problem") and members whose
// value was brought into range.
struct ReadReport {
    std::vector<std::string> unreadable;
    std::vector<std::string> clamped;
};

// Fills `value` (holding new-player values) from `in`. DataFormatError only when `in` is not an
// object at all.
ReadReport ReadJson(const engine::Json& in, PlayerProgress& value);

}  // namespace Infrastructure::Services
