// Broken game data stops the game scene's start, naming the asset and the field, instead of
// failing when the broken piece is first used in a run (a boss at the end of the level, a skill
// when it is first picked).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "Scripts/GameScenes.h"

namespace {

namespace fs = std::filesystem;
using Json = engine::Json;

// A copy of the shipped resources with one asset edited.
class BrokenData {
public:
    // The directory name joins the process id and the running test's name, so test processes
    // running side by side do not share a copy. An object can only be made inside a test, because
    // outside one there is no current test info to read. Objects made in turn by one test reuse
    // the same path, so it is wiped before the copy.
    BrokenData()
        : root_(fs::temp_directory_path() /
                ("game-data-start-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(fs::path(SURVIVOR_ASSET_DIR) / "Resources", root_ / "Resources", fs::copy_options::recursive);
    }
    ~BrokenData() { fs::remove_all(root_); }
    // Two objects holding one path would both delete it, and the first to go would take the files
    // from under the other.
    BrokenData(const BrokenData&) = delete;
    BrokenData& operator=(const BrokenData&) = delete;

    // Takes the asset's path below Resources without its extension, and rewrites the whole file
    // after the change. The output stream is a temporary that closes at the end of its statement,
    // so the new text is on disk before StartError reads it.
    void Edit(const std::string& asset, const std::function<void(Json&)>& change) const {
        const fs::path file = root_ / "Resources" / (asset + ".json");
        Json json = Json::parse(std::ifstream(file));
        change(json);
        std::ofstream(file) << json.dump(2);
    }

    // The error the game scene's start fails with, or "" when it starts.
    std::string StartError() const {
        engine::RuntimeOptions options;
        options.assetRoot = root_.string();
        // A new runtime is made for each call and reads the directory as it stands, so edits must
        // come before this.
        engine::Runtime rt(std::move(options));
        GameScenes::Register(rt.scene());
        rt.scene().LoadScene(GameScenes::kDevelop);
        // Only the frame is guarded, because the scene's start is expected to fail there. An
        // exception from registering or requesting the scene would escape and fail the test
        // instead of passing for a data error.
        try {
            rt.Frame(0.02f);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

private:
    // Holds the Resources folder and serves as the runtime's asset root; the destructor deletes it
    // with everything in it.
    fs::path root_;
};

struct Case {
    const char* what;
    const char* asset;
    std::function<void(Json&)> change;
    const char* file;   // the referring asset named in the message
    // May be just the beginning of the field name. Cases that append to a shipped list stop at the
    // bracket, as the new entry's index depends on how long that list is.
    const char* field;  // and its field
};

// Becomes a JSON object with two members, in the shape of a float or int upgrade container.
const Json kUnknownKind = {{"UpgradeType", 99}, {"Value", 5}};

TEST(GameDataAtStart, EachBrokenAssetIsRefusedNamingTheAssetAndField) {
    const Case cases[] = {
        {"a boss body", "Boss/Variants/Warlord", [](Json& j) { j["BossPrefab"] = "Boss/Prefabs/Nobody"; },
         "Warlord.json", "BossPrefab"},
        {"a boss skill's template", "Boss/Skills/Stomp", [](Json& j) { j["SkillPrefab"] = "Boss/Skills/Prefabs/Nobody"; },
         "Stomp.json", "SkillPrefab"},
        {"a skill's template", "Skills/Active/Boomerangs", [](Json& j) { j["SkillPrefab"] = "Skills/Prefabs/Nobody"; },
         "Boomerangs.json", "SkillPrefab"},
        {"a hero body", "PlayerVariants/Scout", [](Json& j) { j["PlayerModel"] = "Player/Nobody"; }, "Scout.json",
         "PlayerModel"},
        {"an enemy body", "Enemy Prefabs", [](Json& j) { j["EnemyPrefabsList"][1]["Prefab"] = "Enemies/Nobody"; },
         "Enemy Prefabs.json", "EnemyPrefabsList[1].Prefab"},
        {"the death effect", "Enemy Prefabs", [](Json& j) { j["DeathEffect"] = "FX/Nobody"; }, "Enemy Prefabs.json",
         "DeathEffect"},
        {"a crystal", "EnemyDeath/Enemy Death Effects", [](Json& j) { j["DeathCrystals"][1][1] = "Collectables/Nobody"; },
         "Enemy Death Effects.json", "DeathCrystals[1]"},
        {"a level modifier of 0", "Enemy Spawn Properties", [](Json& j) { j["LevelModificator"] = 0; },
         "Enemy Spawn Properties.json", "LevelModificator"},
        {"a cap of 0", "Enemy Spawn Properties", [](Json& j) { j["MaxEnemiesAmount"] = 0; },
         "Enemy Spawn Properties.json", "MaxEnemiesAmount"},
        {"a cap below the start amount", "Enemy Spawn Properties",
         [](Json& j) { j["MaxEnemiesAmount"] = j["StartEnemiesAmount"].get<int>() - 1; },
         "Enemy Spawn Properties.json", "MaxEnemiesAmount"},
        {"no enemy kind", "Enemy Prefabs", [](Json& j) { j["EnemyPrefabsList"] = Json::array(); },
         "Enemy Prefabs.json", "EnemyPrefabsList"},
        {"no kind with a frequency", "Enemy Prefabs",
         [](Json& j) {
             // The kinds stay in the list and lose only their frequencies, so the error concerns
             // the list as a whole and carries no index.
             for (Json& kind : j["EnemyPrefabsList"]) kind["OccurrenceFrequency"] = Json::array();
         },
         "Enemy Prefabs.json", "EnemyPrefabsList"},
        {"an unknown kind in the base statistics", "PlayerVariants/Behaviour/Base Player Stats",
         [](Json& j) { j["UpgradeFloatContainers"][2]["UpgradeType"] = 99; }, "Base Player Stats.json",
         "UpgradeFloatContainers[2].UpgradeType"},
        {"an unknown kind in a hero variant", "PlayerVariants/Scout",
         [](Json& j) { j["UpgradeIntContainers"].push_back(kUnknownKind); }, "Scout.json", "UpgradeIntContainers["},
        {"an unknown kind among a skill's kinds", "Skills/Active/ShootGun",
         [](Json& j) { j["_upgradeTypes"].push_back(-3); }, "ShootGun.json", "_upgradeTypes["},
        {"an unknown kind in a skill's base values", "Skills/Active/ShootGun",
         [](Json& j) { j["BaseFloatUpgrades"].push_back(kUnknownKind); }, "ShootGun.json", "BaseFloatUpgrades["},
        {"an unknown kind in a skill's upgrade step", "Skills/Passive/ArmorBoost",
         [](Json& j) { j["Upgrades"][0]["UpgradeTypes"].push_back(42); }, "ArmorBoost.json",
         "Upgrades[0].UpgradeTypes["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one case's damage from causing the error of the next.
        BrokenData data;
        data.Edit(c.asset, c.change);
        const std::string error = data.StartError();
        // The closing quote is left out of the search so that a partial field can match: for the
        // first case it looks for "Warlord.json: field 'BossPrefab".
        EXPECT_NE(error.find(std::string(c.file) + ": field '" + c.field), std::string::npos) << error;
    }
}

// The control for the table above: an unedited copy must start, otherwise those errors could come
// from the copying itself. The temporary lives until the whole statement ends, so its directory
// still exists while the scene starts.
TEST(GameDataAtStart, TheShippedDataStarts) { EXPECT_EQ(BrokenData().StartError(), ""); }

}  // namespace
