// The endless ground: square tiles of the level's look, from a fixed pool, laid around the tile
// nearest to the hero every physics step and taken back once they are far behind.
#pragma once

#include <vector>

#include "di/Di.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "rx/Disposable.h"

#include "Scripts/Infrastructure/Services/IResettable.h"
// Whoever binds this class resolves its collaborators, so their full classes come with it.
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace engine {
class SceneObject;
struct Template;
}  // namespace engine

namespace Infrastructure::Services {

class Chunk;

class ChunkPositioner : public IResettable {
public:
    using Interfaces = di::Interfaces<IResettable>;
    using Inject = di::Ctor<Factories::PlayerFactory&, PersistentProgressService&>;

    static constexpr int PoolSize = 30;
    static constexpr float Sqrt2 = 1.4142135f;
    // A grid point closer than this to an active tile is taken.
    static constexpr float OccupiedDistance = 1.f;

    // Loads every tile template under the ground folder; std::runtime_error when there is none.
    ChunkPositioner(Factories::PlayerFactory& playerFactory, PersistentProgressService& gameStats);
    ~ChunkPositioner() override;
    ChunkPositioner(const ChunkPositioner&) = delete;
    ChunkPositioner& operator=(const ChunkPositioner&) = delete;

    // Destroys every tile and builds the pool of the current level's look, one tile at the origin.
    void CustomReset() override;
    // Tiling every physics step from now on; Disable stops it and leaves the tiles where they are.
    void Enable();
    void Disable();

    // One tiling pass around the hero, as each physics step runs it; nothing without a hero.
    void Step();

    float chunkWidth() const { return _chunkWidth; }
    float diagonal() const { return _diagonal; }
    const std::vector<engine::Handle<Chunk>>& chunks() const { return _chunks; }
    size_t poolCount() const { return _chunkPool.size(); }
    const std::vector<const engine::Template*>& groundPrefabs() const { return _groundPrefabs; }
    // The template the level number picks.
    const engine::Template& TemplateFor(int level) const;

private:
    static std::vector<engine::Vec3> GetSpawnDirections();
    // The x size of the smallest box holding the tile's origin and all its renderers.
    static float GetChunkWidth(engine::SceneObject& tile);
    void FillChunkPool(const engine::Template& chunkTemplate);
    void SpawnInEightDimensions(engine::Vec3 player);
    void GetSpawnPoints(engine::Vec3 nearest);
    void GetFreeSpawnPoints();
    void SpawnChunks();
    void DisableFarChunks(engine::Vec3 player);
    bool TakeFromPool(engine::Vec3 position);
    void DestroyAll();

    std::vector<const engine::Template*> _groundPrefabs;
    std::vector<engine::Vec3> _spawnDirections;
    float _chunkWidth = 0.f;
    float _diagonal = 0.f;
    // Inactive tiles, the top at the back.
    std::vector<engine::Handle<Chunk>> _chunkPool;
    std::vector<engine::Handle<Chunk>> _chunks;
    // Reused by every pass, so a step allocates nothing.
    std::vector<engine::Vec3> _spawnPoints;
    std::vector<engine::Handle<Chunk>> _keptChunks;
    Factories::PlayerFactory& _playerFactory;
    PersistentProgressService& _gameStats;
    rx::CompositeDisposable _disposables;
};

}  // namespace Infrastructure::Services
