// Every data asset the game plays from, loaded when the game scene is built, and every template
// those assets name resolved then. Broken data stops the start, naming the asset and field,
// instead of failing minutes into a run when the broken piece is first made (a boss at the end
// of the level, a skill when it is first picked). Also refused then: spawn data that would play
// a level without enemies.
#pragma once

namespace engine {
class Resources;
}

namespace Infrastructure::StaticData {

void LoadGameData(engine::Resources& resources);

}  // namespace Infrastructure::StaticData
