// Enemy, crystal and effect data that would break play is refused when the game scene is
// built, with the asset and the field in the message.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "game/Scripts/Enemy/EnemyWorld.h"

namespace EnemyTests {
namespace {

// One replacement asset and the complaint it must cause. The asset member is the path the JSON is
// written to, while file is the name as the message prints it. The pointers own nothing, so any
// string built at run time must outlive the array.
struct Broken {
    const char* asset;
    const char* json;
    const char* file;   // the asset named in the message
    const char* field;  // and its field
};

// An unfinished piece of JSON that stops right after the _movementType key, so the user must
// append a value and the closing brackets. The full set of components matters: a walker lacking
// some of them is refused for its components field, before the movement type could be the reported
// fault.
const char* const kWalkerParts = R"("components": [
    {"type": "Unit"}, {"type": "EntityHolder"}, {"type": "EnemyHealth"}, {"type": "EffectsHolder"},
    {"type": "EnemyMovement", "_movementType": )";

TEST(EnemyData, BrokenDataIsReportedByAssetAndField) {
    // The std::string on the left is needed because two character pointers cannot be added.
    // Keeping the result in a named local keeps the c_str() pointer in the table valid.
    const std::string badMovement =
        std::string(R"({"name": "Walker", "active": false, )") + kWalkerParts + R"(7}]})";
    // Indices in the expected fields count from zero. In the first case the second entry has
    // Health 0, so the message must name EnemyPrefabsList[1].Health.
    const Broken cases[] = {
        {AssetPath::EnemyPrefabs,
         R"({"DeathEffect": "FX/Death", "EnemyPrefabsList": [
             {"Health": 10, "Experience": 5, "Prefab": "Enemies/Walker"},
             {"Health": 0, "Experience": 5, "Prefab": "Enemies/Chief"}]})",
         "Enemy Prefabs.json", "EnemyPrefabsList[1].Health"},
        {AssetPath::EnemyPrefabs,
         R"({"DeathEffect": "FX/Death", "EnemyPrefabsList": [{"Health": 10, "Experience": 5, "Prefab": "Enemies/Nobody"}]})",
         "Enemy Prefabs.json", "EnemyPrefabsList[0].Prefab"},
        {AssetPath::EnemyPrefabs,
         R"({"DeathEffect": "FX/Nothing", "EnemyPrefabsList": [{"Health": 10, "Experience": 5, "Prefab": "Enemies/Walker"}]})",
         "Enemy Prefabs.json", "DeathEffect"},
        {"Enemies/Walker", R"({"name": "Walker", "active": false, "components": [{"type": "EnemyHealth"}]})",
         "Walker.json", "components"},
        {"Enemies/Walker", badMovement.c_str(), "Walker.json", "_movementType"},
        {AssetPath::EnemyDeathEffects, R"({"DeathCrystals": [[0, "Crystals/Small"], [20, "Crystals/Lost"]]})",
         "Enemy Death Effects.json", "DeathCrystals[1]"},
        {"Crystals/Mid", R"({"name": "Mid", "active": false})", "Mid.json", "components"},
        {"FX/Death", R"({"name": "Death", "active": false})", "Death.json", "components"},
        {"FX/Stun", R"({"name": "Stun", "components": [{"type": "ParticleSystem"}]})", "Stun.json", "components"},
        {AssetPath::FXContainer, R"({"FXDictionary": [[0, "FX/Stun"], [4, "FX/Freeze"]]})", "FX Container.json",
         "FXDictionary[1].key"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.asset);
        // Fixture, runtime and container are new for each case, so one broken asset cannot affect
        // the next. They are destroyed in reverse order: the container first, then the runtime,
        // then the files.
        TestSupport::AssetFixture fixture;
        WriteEnemyAssets(fixture);
        // Written after the complete set, so it replaces a single asset and leaves that as the
        // only fault.
        fixture.Write(c.asset, c.json);
        engine::Runtime local(fixture.Options());
        di::Container broken;
        BindEnemySide(broken, engine::CreateObject("Spawner")
                                  .AddComponent<Infrastructure::Services::Collectables::CollectablesSpawnerService>());
        std::string error;
        try {
            broken.Build();
        } catch (const engine::LoadError& e) {
            // If Build succeeds, error stays empty and the search below fails. An exception of
            // another type is not caught and fails the test as well.
            error = e.what();
        }
        EXPECT_NE(error.find(std::string(c.file) + ": field '" + c.field + "'"), std::string::npos) << error;
    }
}

TEST(EnemyData, TheShippedEnemiesBuildAndEveryKindSpawns) {
    engine::Runtime runtime;
    di::Container container;
    BindEnemySide(container, engine::CreateObject("Spawner")
                                 .AddComponent<Infrastructure::Services::Collectables::CollectablesSpawnerService>());
    container.Build();
    auto& pool = container.Resolve<Infrastructure::ObjectPools::EnemyPool>();
    const auto& kinds = runtime.resources().Load<Infrastructure::StaticData::EnemyPrefabs>(AssetPath::EnemyPrefabs);
    // An ASSERT, so that a short or empty list cannot slip through the loop below with nothing
    // checked.
    ASSERT_GE(kinds.EnemyPrefabsList.size(), 5u);
    int miniBosses = 0;
    for (const auto& kind : kinds.EnemyPrefabsList) {
        SCOPED_TRACE(kind.Prefab);
        Infrastructure::Services::Spawn::SpawnEnemyParametres parametres;
        parametres.Prefab = &runtime.resources().LoadTemplate(kind.Prefab);
        parametres.Health = kind.Health;
        parametres.Damage = kind.AttachStrength;
        parametres.Experience = static_cast<float>(kind.Experience);
        parametres.Speed = kind.Speed;
        // Counted before CreateEnemy takes a body out. The template that describes the spawn is
        // also the key of its stack.
        EXPECT_EQ(pool.Count(*parametres.Prefab), Infrastructure::ObjectPools::EnemyPool::PoolSize);
        Enemy::Unit& unit =
            container.Resolve<Infrastructure::Factories::EnemyFactory>().CreateEnemy(parametres, {0, 0, 10});
        if (unit.GetEnemyHealth().EnemyType() == Enemy::EnemyType::MiniBoss) ++miniBosses;
        // One more than the full health, so a single hit kills: an enemy with 10 health takes 11.
        unit.GetEnemyHealth().TakeDamage(kind.Health + 1);
        EXPECT_FALSE(unit.object().activeSelf()) << "died and went back";
    }
    EXPECT_GE(miniBosses, 1);
}

}  // namespace
}  // namespace EnemyTests
