/*
 * Prepares a hero variant after its asset is read: settles its identifier, validates its
 * references and statistic kinds, and brings its statistics into normal form. OnLoaded runs these
 * steps in a fixed order, because the identifier depends on the resource path and the labels
 * depend on the normalised lists. Identifiers are shared by all variants of a runtime through
 * LoadedVariantIds, where each one belongs to the resource path that claimed it. A missing or
 * clashing identifier is replaced with a warning, while bad skills or kinds are refused.
 */
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/StaticData/DataError.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/StatListNormalizer.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/StatisticKindCheck.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Infrastructure::StaticData {
namespace {

// Identifiers held by the variants loaded in this runtime, with the resource that holds each.
struct LoadedVariantIds {
    // Identifier to resource path.
    std::map<std::string, std::string> owners;
};

// The seed is mixed into the starting value, so one text yields unrelated hashes for different
// seeds. The result must stay the same across builds, since identifiers are made from it.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t seed) {
    std::uint64_t h = 0xcbf29ce484222325ull ^ seed;
    // Unsigned, because a negative char would be sign-extended and flip the upper bits of the
    // hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    // Final mix, so neighbouring inputs differ in every digit.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

// Turns a file below the Resources folder into its path without extension:
// <root>/Resources/Heroes/A.json becomes Heroes/A. The generic form uses forward slashes, so the
// identifier hashed from it does not vary with the platform's separator.
std::string ResourcePathOf(const std::string& file) {
    // Without a runtime there is no root to measure from, so the file name itself serves as the
    // path.
    if (file.empty() || !engine::Runtime::Exists()) return file;
    std::error_code ec;
    auto relative = std::filesystem::relative(file, engine::Resources::Shared().root() / "Resources", ec);
    if (ec || relative.empty()) return file;
    return relative.replace_extension().generic_string();
}

}  // namespace

void PlayerVariant::Refresh(const UpgradeTypeComparator& upgradeTypeComparator, const BasePlayer& basePlayer) {
    _upgradeTypeComparator = &upgradeTypeComparator;
    _testBasePlayer = &basePlayer;
    // Must come before the labels: normalising can add or move entries, and those arrive with an
    // empty suffix.
    NormalizeStatLists(UpgradeFloatContainers, UpgradeIntContainers, upgradeTypeComparator);
    for (auto& base : basePlayer.UpgradeFloatContainers)
        for (auto& own : UpgradeFloatContainers)
            if (own.UpgradeType == base.UpgradeType) {
                char text[64];
                // The value is a percentage of the base: 110 against a base of 50 gives the label
                // "%  55.00".
                std::snprintf(text, sizeof text, "%.2f", static_cast<double>(own.Value / 100.f * base.Value));
                own.Suffix = std::string("%  ") + text;
            }
    // Whole numbers add to the base, so 1 on a base of 3 is labelled "4". The sum is made in long
    // long because two large ints could overflow.
    for (auto& base : basePlayer.UpgradeIntContainers)
        for (auto& own : UpgradeIntContainers)
            if (own.UpgradeType == base.UpgradeType)
                own.Suffix = std::to_string(static_cast<long long>(own.Value) + base.Value);
}

// The same path and attempt give the same identifier; raising the attempt changes the hashed key
// and so gives another one.
void PlayerVariant::GenerateUniqueId(int attempt) {
    const std::string key = "PlayerVariant:" + _resourcePath + ":" + std::to_string(attempt);
    // Two hashes of one key under different seeds supply the 128 bits.
    const std::uint64_t hi = Fnv1a(key, 0x9e3779b97f4a7c15ull);
    const std::uint64_t lo = Fnv1a(key, 0xc2b2ae3d27d4eb4full);
    // A name-based identifier: version 5, RFC 4122 variant.
    const unsigned a = static_cast<unsigned>(hi >> 32);
    const unsigned b = static_cast<unsigned>((hi >> 16) & 0xffff);
    // The low 12 bits are kept behind a leading 5: 0x3abc becomes 0x5abc.
    const unsigned c = static_cast<unsigned>((hi & 0x0fff) | 0x5000);
    // The top two bits are forced to 10, so 0xffff becomes 0xbfff.
    const unsigned d = static_cast<unsigned>(((lo >> 48) & 0x3fff) | 0x8000);
    const unsigned long long e = lo & 0xffffffffffffull;
    // The text takes 36 characters and a terminator.
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", a, b, c, d, e);
    UniqueId = text;
}

void PlayerVariant::CheckOnUniqueness() {
    auto& ids = engine::Runtime::Current().Extension<LoadedVariantIds>().owners;
    int attempt = 0;
    // Ends when the identifier is free or already belongs to this same path, so loading one asset
    // again does not change its identifier.
    for (auto it = ids.find(UniqueId); it != ids.end() && it->second != _resourcePath; it = ids.find(UniqueId)) {
        // Copied for the warning, because the next call overwrites UniqueId.
        const std::string taken = UniqueId;
        // Starts at attempt 1, since attempt 0 is what OnLoaded has already used for a variant
        // without an identifier.
        GenerateUniqueId(++attempt);
        engine::Log::Warning(_file + ": UniqueId " + taken + " is already used by " + it->second +
                             "; this variant uses " + UniqueId + " (store it in the asset)");
    }
    ids[UniqueId] = _resourcePath;
}

void PlayerVariant::VisitFields(engine::FieldReader& f) {
    _file = f.file();
    f("PlayerModel", PlayerModel)("Price", Price)("TrophyImage", TrophyImage)(
        "UpgradeFloatContainers", UpgradeFloatContainers)("UpgradeIntContainers", UpgradeIntContainers)(
        "StartSkills", StartSkills)("ActiveSkillSlots", ActiveSkillSlots)("PassiveSkillSlots", PassiveSkillSlots)(
        "UniqueId", UniqueId);
}

void PlayerVariant::OnLoaded() {
    // Comes first: the path is both hashed into a generated identifier and recorded as its owner.
    _resourcePath = ResourcePathOf(_file);
    for (size_t i = 0; i < StartSkills.size(); ++i)
        if (!StartSkills[i]) RejectData(_file, "StartSkills[" + std::to_string(i) + "]", "names no skill");
    if (UniqueId.empty()) {
        GenerateUniqueId();
        engine::Log::Warning(_file + ": no UniqueId; this variant uses " + UniqueId + " (store it in the asset)");
    }
    // Generated identifiers go through this as well, so every variant that gets this far is
    // registered.
    CheckOnUniqueness();
    auto& resources = engine::Resources::Shared();
    const auto& registry = resources.Load<UpgradeTypeComparator>(AssetData::AssetPath::UpgradeTypeComparator);
    // Checked before Refresh, which would silently erase an unknown kind.
    RejectUnknownKinds(UpgradeFloatContainers, registry, _file, "UpgradeFloatContainers");
    RejectUnknownKinds(UpgradeIntContainers, registry, _file, "UpgradeIntContainers");
    Refresh(registry, resources.Load<BasePlayer>(AssetData::AssetPath::BasePlayerStats));
}

}  // namespace Infrastructure::StaticData
