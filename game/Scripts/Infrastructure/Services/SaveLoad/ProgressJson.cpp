/*
 * Turns the tree of progress records into JSON and back through one member list per record.
 * WriteJson and ReadJson hand the root record to Members with a Writer or a Reader, and the
 * visitor calls Members again for each member that is itself a record. The Reader changes the
 * records in place, so whatever it skips keeps the value it already had. A failure is caught at
 * the member where it happens and noted in the ReadReport, so its siblings are still read.
 */
#include "Scripts/Infrastructure/Services/SaveLoad/ProgressJson.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "Scripts/Infrastructure/StaticData/SafeMath.h"

namespace Infrastructure::Services {
namespace {

using engine::Json;

// The values an integer member may take once loaded.
struct Range {
    // The default spans the whole int range, so a member listed without a range is limited only by
    // what an int can hold.
    int min = INT_MIN, max = INT_MAX;
};
constexpr Range NotNegative{0, INT_MAX};

// Ignoring const lets one Members overload take the const record the Writer passes and the mutable
// one the Reader passes, so the two directions cannot drift apart.
template <class Self, class Record>
concept RecordOf = std::same_as<std::remove_const_t<Self>, Record>;

// Every stored record lists its members once, in stored order; the same list writes and reads.
// A range on an integer member is applied when reading.

void Members(RecordOf<RankInfo> auto& r, auto& visit) {
    visit("LastRankChange", r.LastRankChange);
    visit("CurrentRank", r.CurrentRank, Range{1, 100'000'000});
}

void Members(RecordOf<PurchasedVariants> auto& r, auto& visit) {
    visit("PurchasedVariant", r.PurchasedVariant);
    visit("PlayedVariant", r.PlayedVariant);
    visit("LastPlayedId", r.LastPlayedId);
}

void Members(RecordOf<PurchasedPlayerStats> auto& r, auto& visit) {
    constexpr Range levels{0, 10'000};  // a level times its price or percentage stays an int
    visit("BonusAttackLevel", r.BonusAttackLevel, levels);
    visit("BonusHealthLevel", r.BonusHealthLevel, levels);
    visit("OfflineBonusLevel", r.OfflineBonusLevel, levels);
}

void Members(RecordOf<GameStats> auto& r, auto& visit) {
    visit("PlayedLevelsCount", r.PlayedLevelsCount, NotNegative);
    visit("CurrentLevel", r.CurrentLevel, Range{0, MaxStoredLevel});
    visit("AttemptCount", r.AttemptCount, NotNegative);
    visit("LastGameClose", r.LastGameClose);
    visit("Coins", r.Coins, NotNegative);
    visit("LevelCoins", r.LevelCoins, NotNegative);
}

void Members(RecordOf<GameAds> auto& r, auto& visit) { visit("SkippedAds", r.SkippedAds, Range{0, 1'000'000}); }

void Members(RecordOf<TrophyRoadProgress> auto& r, auto& visit) {
    visit("Progress", r.Progress);
    visit("CollectedProgress", r.CollectedProgress);
}

void Members(RecordOf<PlayerProgress> auto& r, auto& visit) {
    visit("PlayerName", r.PlayerName);
    visit("RankInfo", r.RankInfo);
    visit("LastPopUpShowTime", r.LastPopUpShowTime);
    visit("AcceptedGDPR", r.AcceptedGDPR);
    visit("PurchasedVariants", r.PurchasedVariants);
    visit("PurchasedPlayerStats", r.PurchasedPlayerStats);
    visit("GameStats", r.GameStats);
    visit("GameAds", r.GameAds);
    visit("TrophyRoadProgress", r.TrophyRoadProgress);
}

// Holds for a type that has a Members overload. Only the call itself is checked and no body is
// instantiated, so a visitor taking int& will do even for records with members of other types.
template <class T>
concept StoredRecord = requires(T& record, void (*visit)(const char*, int&)) { Members(record, visit); };

// ---- writing

class Writer {
public:
    // Whatever the target held before is discarded, so a record without members would still be
    // written as an empty object.
    explicit Writer(Json& out) : out_(out) { out_ = Json::object(); }

    template <class T>
    void operator()(const char* name, const T& value, Range = {}) {
        Write(out_[name], value);
    }

private:
    template <class T>
    static void Write(Json& j, const T& value) {
        // The order of these branches matters: dates, reactive properties and maps are classes too
        // and have no Members overload, so they must be caught before the general record branch.
        // Text is excluded there for the same reason and is assigned directly.
        if constexpr (std::is_same_v<T, DateTime>) {
            j = value.ToIso8601();
        } else if constexpr (std::is_same_v<T, rx::ReactiveProperty<int>>) {
            j = Json::object();
            j["Value"] = value.Value();
            j["HasValue"] = true;  // written for readers that expect it; ignored when reading
        } else if constexpr (std::is_same_v<T, std::map<std::string, bool>>) {
            j = Json::object();
            for (auto& [id, flag] : value) j[id] = flag;
        } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
            Writer nested(j);
            Members(value, nested);
        } else {
            j = value;
        }
    }

    Json& out_;
};

// ---- reading

struct Unreadable {
    // Thrown by the Read overloads, which know what shape they wanted, and caught in the Reader's
    // call operator, which adds the member's path. It does not leave the Reader.
    const char* expected;
};

// Visits the members of one JSON object. Nested records get a Reader of their own with a longer
// path but the same report, so all findings end up in one place.
class Reader {
public:
    Reader(const Json& in, std::string path, ReadReport& report) : in_(in), path_(std::move(path)), report_(report) {}

    // A member that cannot be read leaves `value` as it was: the new-player value.
    template <class T>
    void operator()(const char* name, T& value, Range range = {}) {
        auto it = in_.find(name);
        if (it == in_.end() || it->is_null()) return;
        // Paths grow with dots from the root, whose own path is empty: Coins inside GameStats is
        // reported as "GameStats.Coins".
        const std::string path = path_.empty() ? name : path_ + "." + name;
        try {
            Read(*it, path, value, range);
        } catch (const Unreadable& e) {
            report_.unreadable.push_back(path + ": expected " + e.expected);
        }
    }

private:
    void Read(const Json& j, const std::string& path, int& value, Range range) {
        long long v;
        // Unsigned is tested first because such a number also counts as an integer. Capping it at
        // LLONG_MAX keeps a huge value positive; cast directly, 18446744073709551615 would turn
        // into -1 and be clamped to the wrong end of the range.
        if (j.is_number_unsigned()) v = static_cast<long long>(std::min<std::uint64_t>(j.get<std::uint64_t>(), LLONG_MAX));
        else if (j.is_number_integer()) v = j.get<std::int64_t>();
        else if (j.is_number_float()) v = StaticData::TruncateToInt(j.get<double>());
        else throw Unreadable{"a number"};
        const int in = StaticData::ClampToInt(v);
        value = std::clamp(in, range.min, range.max);
        // Compared with the wide value, so both narrowing to int and the member's own range are
        // noticed. A stored CurrentRank of 0 becomes 1 and is reported.
        if (value != v) report_.clamped.push_back(path);
    }

    void Read(const Json& j, const std::string&, float& value, Range) {
        if (!j.is_number()) throw Unreadable{"a number"};
        const double v = j.get<double>();
        // Converting a double outside the float range is undefined behaviour, so the limits are
        // applied while the value is still a double.
        value = static_cast<float>(std::clamp(v, static_cast<double>(-FLT_MAX), static_cast<double>(FLT_MAX)));
    }

    void Read(const Json& j, const std::string&, bool& value, Range) {
        if (!j.is_boolean()) throw Unreadable{"true or false"};
        value = j.get<bool>();
    }

    void Read(const Json& j, const std::string&, std::string& value, Range) {
        if (!j.is_string()) throw Unreadable{"a text"};
        value = j.get<std::string>();
    }

    void Read(const Json& j, const std::string&, DateTime& value, Range) {
        // A member that is not text and a text that does not parse both end as an empty optional
        // and give the same message.
        auto parsed = j.is_string() ? DateTime::Parse(j.get_ref<const std::string&>()) : std::nullopt;
        if (!parsed) throw Unreadable{"an ISO 8601 date and time"};
        value = *parsed;
    }

    void Read(const Json& j, const std::string& path, rx::ReactiveProperty<int>& value, Range range) {
        if (!j.is_object()) throw Unreadable{"an object with \"Value\""};
        // Starting from the current value means that an absent, null or unreadable "Value" sets
        // the property back to what it already held. The property object itself stays, so its
        // subscribers stay attached.
        int v = value.Value();
        Reader inner(j, path, report_);
        inner("Value", v, range);
        value.SetValue(v);
    }

    // An entry that cannot be read is left out; the others are kept.
    void Read(const Json& j, const std::string& path, std::map<std::string, bool>& value, Range) {
        if (!j.is_object()) throw Unreadable{"an object of true or false"};
        // Entries are merged into the map: a key that the stored object lacks keeps what the map
        // had, and a null entry is passed over without a report.
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it->is_null()) continue;
            if (it->is_boolean()) value[it.key()] = it->get<bool>();
            else report_.unreadable.push_back(path + "." + it.key() + ": expected true or false");
        }
    }

    template <StoredRecord T>
    void Read(const Json& j, const std::string& path, T& value, Range) {
        if (!j.is_object()) throw Unreadable{"an object"};
        Reader inner(j, path, report_);
        Members(value, inner);
    }

    const Json& in_;
    std::string path_;
    ReadReport& report_;
};

}  // namespace

void WriteJson(Json& out, const PlayerProgress& value) {
    Writer writer(out);
    Members(value, writer);
}

ReadReport ReadJson(const Json& in, PlayerProgress& value) {
    // Checked before anything is written, so on this exception the record is untouched.
    if (!in.is_object()) throw DataFormatError("\"Progress\": expected an object");
    ReadReport report;
    Reader reader(in, "", report);
    Members(value, reader);
    // The Reader takes a name as plain text, so the length and character rules are applied once
    // the whole tree has been read.
    value.PlayerName = PlayerProgress::SanitizeName(value.PlayerName);
    return report;
}

}  // namespace Infrastructure::Services
