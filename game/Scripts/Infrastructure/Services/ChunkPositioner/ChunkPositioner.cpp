/*
 * Moves a fixed set of tiles between two lists: _chunkPool for inactive ones and _chunks for those
 * on the ground. CustomReset has to run before tiling can work, since filling the pool also
 * measures _chunkWidth and _diagonal; until then Step returns early. Enable subscribes Step to the
 * physics steps. Each Step finds the tile nearest to the hero, lays tiles on the free grid points
 * around it, then returns far tiles to the pool.
 */
#include "Scripts/Infrastructure/Services/ChunkPositioner/ChunkPositioner.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "rx/Scheduler.h"

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/ChunkPositioner/Chunk.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Infrastructure::Services {

ChunkPositioner::ChunkPositioner(Factories::PlayerFactory& playerFactory, PersistentProgressService& gameStats)
    : _playerFactory(playerFactory), _gameStats(gameStats) {
    std::string folder = AssetData::AssetPath::Ground;
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    engine::Resources& resources = engine::Resources::Shared();
    // The order in which List returns the paths is the order in which TemplateFor cycles through
    // the looks.
    for (const std::string& path : resources.List(folder)) _groundPrefabs.push_back(&resources.LoadTemplate(path));
    if (_groundPrefabs.empty())
        throw std::runtime_error(std::string("no ground tile templates under \"") + AssetData::AssetPath::Ground + "\"");
    _spawnDirections = GetSpawnDirections();
    _spawnPoints.reserve(_spawnDirections.size());
    // No list holds more than PoolSize tiles, so these reservations last, also when _chunks and
    // _keptChunks swap buffers.
    _chunkPool.reserve(PoolSize);
    _chunks.reserve(PoolSize);
    _keptChunks.reserve(PoolSize);
}

ChunkPositioner::~ChunkPositioner() { _disposables.Dispose(); }

// Gives the nine directions of a 3 by 3 grid, the zero one for the centre included. Diagonals come
// out at unit length, about (0.707, 0, 0.707), which is why GetSpawnPoints scales them by
// _diagonal.
std::vector<engine::Vec3> ChunkPositioner::GetSpawnDirections() {
    std::vector<engine::Vec3> directions;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            directions.push_back(engine::SafeNormalize(engine::Vec3(static_cast<float>(i), 0.f, static_cast<float>(j))));
    return directions;
}

const engine::Template& ChunkPositioner::TemplateFor(int level) const {
    const int count = static_cast<int>(_groundPrefabs.size());
    // Wraps negative levels as well: with 4 templates, level 5 gives 1 and level -1 gives 3. The
    // constructor guarantees that count is not zero.
    const int index = ((level % count) + count) % count;
    return *_groundPrefabs[static_cast<size_t>(index)];
}

void ChunkPositioner::CustomReset() {
    // The old tiles must go first, because FillChunkPool adds PoolSize tiles to whatever the pool
    // already holds.
    DestroyAll();
    FillChunkPool(TemplateFor(_gameStats.Progress().GameStats.CurrentLevel));
    TakeFromPool(engine::Vec3(0.f));
}

void ChunkPositioner::Enable() {
    // Dropping the earlier subscription keeps a repeated Enable from running Step twice per
    // physics step.
    _disposables.Dispose();
    rx::EveryPhysicsStep().Subscribe([this] { Step(); }).AddTo(_disposables);
}

void ChunkPositioner::Disable() { _disposables.Dispose(); }

void ChunkPositioner::Step() {
    const engine::Transform* player = _playerFactory.PlayerTransform.get();
    if (player == nullptr || _chunkWidth <= 0.f) return;
    const engine::Vec3 position = player->position();
    // Laying comes before taking back, so the nearest tile can still anchor the grid even if it is
    // itself too far away and is removed next.
    SpawnInEightDimensions(position);
    DisableFarChunks(position);
}

float ChunkPositioner::GetChunkWidth(engine::SceneObject& tile) {
    const engine::Vec3 origin = tile.transform().position();
    float minX = origin.x;
    float maxX = origin.x;
    std::vector<engine::Renderer*> renderers;
    tile.GetComponentsInChildren(renderers, true);
    for (engine::Renderer* renderer : renderers) {
        const engine::Bounds bounds = renderer->worldBounds();
        minX = std::fmin(minX, bounds.min().x);
        maxX = std::fmax(maxX, bounds.max().x);
    }
    // Only x is measured, and the result also serves as the spacing along z, so the tile has to be
    // square.
    return maxX - minX;
}

void ChunkPositioner::FillChunkPool(const engine::Template& chunkTemplate) {
    engine::InstantiateArgs args;
    args.position = engine::Vec3(0.f);
    args.rotation = engine::Identity();
    // Tiles enter the pool inactive; TakeFromPool switches them on once they are in place.
    args.beforeActivate = [](engine::SceneObject& tile) { tile.SetActive(false); };
    engine::Resources& resources = engine::Resources::Shared();
    for (int i = 0; i < PoolSize; ++i) {
        engine::SceneObject& tile = resources.Instantiate(chunkTemplate, args);
        auto* chunk = tile.GetComponent<Chunk>();
        if (chunk == nullptr) {
            engine::DestroyImmediate(tile);
            throw std::runtime_error("the ground tile template \"" + chunkTemplate.path + "\" has no Chunk");
        }
        // All tiles share one template, so measuring the first is enough. A width of 10 gives a
        // diagonal of about 14.14.
        if (i == 0) {
            _chunkWidth = GetChunkWidth(tile);
            _diagonal = _chunkWidth * Sqrt2;
            // Narrower tiles would count their own neighbours' places as taken.
            if (!(_chunkWidth > OccupiedDistance)) {
                engine::DestroyImmediate(tile);
                // With the width back at zero, Step does nothing after this failure.
                _chunkWidth = _diagonal = 0.f;
                throw std::runtime_error("the ground tile template \"" + chunkTemplate.path +
                                         "\" must be wider than 1 (its renderers' bounds)");
            }
        }
        _chunkPool.emplace_back(chunk);
    }
}

void ChunkPositioner::SpawnInEightDimensions(engine::Vec3 player) {
    // Everything was taken back in one step (the hero stood far from every tile, as after a
    // jump): start again from the grid point under the hero.
    if (_chunks.empty()) {
        // Snaps to multiples of the width, the same grid that CustomReset starts at the origin:
        // with width 10, a hero at x 27 gets a tile at 30.
        const engine::Vec3 under(std::round(player.x / _chunkWidth) * _chunkWidth, 0.f,
                                 std::round(player.z / _chunkWidth) * _chunkWidth);
        if (!TakeFromPool(under)) return;
    }
    const Chunk* nearest = nullptr;
    float best = 0.f;
    for (const engine::Handle<Chunk>& handle : _chunks) {
        const Chunk* chunk = handle.get();
        if (chunk == nullptr) continue;
        const float distance = engine::Distance(chunk->transform().position(), player);
        if (nearest == nullptr || distance < best) {
            nearest = chunk;
            best = distance;
        }
    }
    if (nearest == nullptr) return;
    GetSpawnPoints(nearest->transform().position());
    GetFreeSpawnPoints();
    SpawnChunks();
}

void ChunkPositioner::GetSpawnPoints(engine::Vec3 nearest) {
    _spawnPoints.clear();
    for (const engine::Vec3& direction : _spawnDirections) {
        const bool diagonalOrZero = std::fabs(std::fabs(direction.x) - std::fabs(direction.z)) < 0.01f;
        // With width 10 and the nearest tile at the origin, (1, 0, 0) gives (10, 0, 0), and
        // (0.707, 0, 0.707) times 14.14 gives about (10, 0, 10).
        _spawnPoints.push_back(nearest + direction * (diagonalOrZero ? _diagonal : _chunkWidth));
    }
}

void ChunkPositioner::GetFreeSpawnPoints() {
    // Drops each point that an active tile already covers. The zero direction yields the nearest
    // tile's own place, so that point always goes.
    std::erase_if(_spawnPoints, [this](const engine::Vec3& point) {
        for (const engine::Handle<Chunk>& handle : _chunks)
            if (const Chunk* chunk = handle.get();
                chunk != nullptr && !(engine::Distance(chunk->transform().position(), point) > OccupiedDistance))
                return true;
        return false;
    });
}

void ChunkPositioner::SpawnChunks() {
    // Once the pool is empty the remaining points are skipped; the next step computes them afresh
    // and tries again.
    for (const engine::Vec3& point : _spawnPoints)
        if (!TakeFromPool(point)) return;
}

void ChunkPositioner::DisableFarChunks(engine::Vec3 player) {
    // With width 10 this is about 28.3. While the hero stands on the nearest tile, its neighbours'
    // centres are at most about 21.2 away, so freshly laid tiles are not taken back in the same
    // step.
    const float farDistance = 2.f * _diagonal;
    _keptChunks.clear();
    for (engine::Handle<Chunk>& handle : _chunks) {
        Chunk* chunk = handle.get();
        // A tile destroyed elsewhere goes into neither list, which removes its handle.
        if (chunk == nullptr) continue;
        if (engine::Distance(chunk->transform().position(), player) > farDistance) {
            chunk->object().SetActive(false);
            _chunkPool.push_back(handle);
        } else {
            _keptChunks.push_back(handle);
        }
    }
    _chunks.swap(_keptChunks);
}

// The pool never grows: when it is empty (only a jump could empty it) the point stays bare until
// tiles far behind come back.
bool ChunkPositioner::TakeFromPool(engine::Vec3 position) {
    while (!_chunkPool.empty()) {
        engine::Handle<Chunk> handle = _chunkPool.back();
        _chunkPool.pop_back();
        Chunk* chunk = handle.get();
        if (chunk == nullptr) continue;
        // Moved while still inactive, so the tile does not show up at its previous place.
        chunk->transform().SetPosition(position);
        _chunks.push_back(handle);
        chunk->object().SetActive(true);
        return true;
    }
    return false;
}

void ChunkPositioner::DestroyAll() {
    auto destroy = [](engine::Handle<Chunk>& handle) {
        if (Chunk* chunk = handle.get()) {
            chunk->object().SetActive(false);
            engine::Destroy(chunk->object());
        }
    };
    for (engine::Handle<Chunk>& handle : _chunkPool) destroy(handle);
    _chunkPool.clear();
    for (engine::Handle<Chunk>& handle : _chunks) destroy(handle);
    _chunks.clear();
}

}  // namespace Infrastructure::Services
