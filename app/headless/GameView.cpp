/*
 * Reads the state of a running game for the headless player: its phase, screens, enemies, pick-ups
 * and statistics. Refresh finds the scene's context, resolves the services from its container into
 * raw pointers, looks for newly made screens from time to time and derives the phase from the
 * state machine. The accessors then read through those pointers and fall back to zero, false or
 * empty when the context or the service is absent. Refresh has to run before them, since it alone
 * fills the pointers and drops them once the context is gone.
 */
#include "GameView.h"

#include <algorithm>

#include "di/BindingObjects.h"
#include "di/Di.h"
#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "physics/Physics.h"

#include "Scripts/Collectables/Collectable.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/SceneContext.h"
#include "Scripts/Boss/BossBehaviour.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Infrastructure/Services/BossSpawner/BossSpawnerService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Progress/ProgressService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStat.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"
#include "Scripts/Buddies/BuddyCommon.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/BuddyPanel/BuddyPanelService.h"
#include "Scripts/Infrastructure/Services/UI/Chest/ChestScreenService.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/LooseScreenService.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/RateUsService.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/WinScreenService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseMenuService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/TimeScaleRevertService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/TapToStart.h"
#include "Scripts/Infrastructure/Services/UI/Revive/ReviveService.h"
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelService.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyMoneyReward.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyPersonReward.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophySkillReward.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/PlayerChooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/WinState.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Screens/OfflineRewardScreen.h"
#include "Scripts/Skills/Skill.h"
#include "Scripts/Units/IPlayerTarget.h"

namespace headless {
namespace {

using namespace Infrastructure;
namespace UI = Infrastructure::Services;

// Screens made when first needed appear later: looked for again this often (real seconds).
constexpr double kScreenSearchPeriod = 2.0;
// The size of the query buffer, so one call to PickUpsNear returns no more colliders than this.
constexpr int kPickUpCapacity = 512;

// The object of the screen's component inside an object the container made.
template <class T>
engine::SceneObject* In(engine::SceneObject& made) {
    T* screen = made.GetComponentInChildren<T>(true);
    return screen != nullptr ? &screen->object() : nullptr;
}

using Finder = engine::SceneObject* (*)(engine::SceneObject&);
// The order must be that of the Screen enum: FindScreens stores the result of finder i in
// screens_[i]. The autopilot also walks the screens by that index, so when two are up the earlier
// one is answered first.
constexpr Finder kFinders[] = {
    &In<UI::SkillChoose::SkillChoosePanelService>,
    &In<UI::BuddyPanel::BuddyPanelService>,
    &In<UI::Chest::ChestScreenService>,
    &In<UI::Revive::ReviveService>,
    &In<UI::Pause::PauseMenuService>,
    &In<UI::EndGame::WinScreenService>,
    &In<UI::EndGame::LooseScreenService>,
    &In<UI::EndGame::RateUsService>,
    &In<UI::TrophyRoad::TrophyPersonReward>,
    &In<UI::TrophyRoad::TrophyMoneyReward>,
    &In<UI::TrophyRoad::TrophySkillReward>,
    &In<Screens::OfflineRewardScreen>,
    &In<UI::Pause::TimeScaleRevertService>,
    &In<UI::BonusStats::BonusStatsService>,  // inside the hero-choice screen
    &In<UI::PlayerChoose::TapToStart>,
};
// This catches a missing or extra entry, but not two entries in the wrong order.
static_assert(std::size(kFinders) == static_cast<size_t>(Screen::Count));

// Only what the game has already made: resolving must never create a service early.
template <class T>
T* Existing(di::Container& container) {
    // A failed resolve becomes a null pointer, so one service that cannot be read leaves only its
    // own accessors at their defaults while the others go on working.
    try {
        return &container.Resolve<T>();
    } catch (const di::ResolveError& error) {
        // A warning rather than an error, so it does not add to the error count that the log file
        // keeps for the end of the session.
        engine::Log::Warning(std::string("headless: cannot read the game: ") + error.what());
        return nullptr;
    }
}

}  // namespace

const char* PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Loading: return "loading";
        case Phase::HeroChoice: return "hero choice";
        case Phase::Playing: return "playing";
        case Phase::Won: return "won";
        case Phase::Lost: return "lost";
        case Phase::Other: break;
    }
    return "other";
}

const char* ScreenName(Screen screen) {
    static constexpr const char* kNames[] = {
        "skill choice",       "buddy offer",         "chest screen",   "revive offer",  "pause menu",
        "win screen",         "loss screen",         "rate-us prompt", "trophy hero reward",
        "trophy coins reward", "trophy skill reward", "offline reward", "tap-to-resume", "bonus statistics",
        "start button",
    };
    // The names are picked by enum value, so a new screen needs its name at the same position here
    // as in the enum; only the count is checked.
    static_assert(std::size(kNames) == static_cast<size_t>(Screen::Count));
    return kNames[static_cast<int>(screen)];
}

// Sized once here, because PickUpsNear hands out a view of this buffer instead of allocating on
// each call.
GameView::GameView() { pickUps_.resize(kPickUpCapacity); }
GameView::~GameView() = default;

void GameView::Refresh(engine::Runtime& runtime) {
    // The handle turns empty when the scene's context goes away. The pointers below belong to
    // services of that context's container, so they are cleared before a new context is looked
    // for.
    if (!context_) {
        machine_ = nullptr;
        enemies_ = nullptr;
        hero_ = nullptr;
        stats_ = nullptr;
        heroStats_ = nullptr;
        progress_ = nullptr;
        skills_ = nullptr;
        boss_ = nullptr;
        level_ = nullptr;
        for (auto& s : screens_) s = {};
        // Back to zero so that the objects already made for the next container are all looked
        // through, not just the ones made from now on.
        lastLookedAt_ = 0;
        phase_ = Phase::Loading;
        // The loader scene holds a handful of objects: a search per frame is cheap there.
        auto* context = runtime.scene().FindFirst<SceneContext>(true);
        // The phase stays Loading and the whole set-up is tried again on the next call.
        if (!context) return;
        context_ = engine::Handle<SceneContext>(context);
        di::Container& container = context->container();
        machine_ = Existing<StateMachine::GameLoopStateMachine>(container);
        enemies_ = Existing<Factories::EnemyFactory>(container);
        hero_ = Existing<Factories::PlayerFactory>(container);
        stats_ = Existing<Services::InGameStats::InGameStatsService>(container);
        heroStats_ = Existing<Services::PlayerStatsService>(container);
        progress_ = Existing<Services::PersistentProgressService>(container);
        skills_ = Existing<Services::Skills::SkillHolderService>(container);
        boss_ = Existing<Services::BossSpawner::BossSpawnerService>(container);
        level_ = Existing<Services::Progress::ProgressService>(container);
        // Makes the search below run in this same call instead of waiting out a period left from
        // the previous scene.
        nextScreenSearch_ = 0;
    }
    if (runtime.time().realTime >= nextScreenSearch_) FindScreens(runtime);

    namespace St = StateMachine::States;
    StateMachine::IState* state = machine_ ? machine_->ActiveState() : nullptr;
    // Having no machine or no active state counts as loading, which keeps the autopilot waiting
    // rather than steering.
    if (!state) phase_ = Phase::Loading;
    else if (dynamic_cast<St::PlayerChooseState*>(state)) phase_ = Phase::HeroChoice;
    else if (dynamic_cast<St::GameState*>(state)) phase_ = Phase::Playing;
    else if (dynamic_cast<St::WinState*>(state)) phase_ = Phase::Won;
    else if (dynamic_cast<St::LooseState*>(state)) phase_ = Phase::Lost;
    else phase_ = Phase::Other;
}

// Every screen is made from a template for a binding of the scene's container: the objects made
// since the last look are searched, never the whole scene.
void GameView::FindScreens(engine::Runtime& runtime) {
    // Set before the early return, so a look that finds nothing to search also waits a full
    // period: after one at 10.0 s the next comes at 12.0 s or later.
    nextScreenSearch_ = runtime.time().realTime + kScreenSearchPeriod;
    const auto* objects = runtime.FindExtension<di::BindingObjects>();
    SceneContext* context = context_.get();
    if (objects == nullptr || context == nullptr) return;
    const di::Container* container = &context->container();
    for (const di::BindingObjects::Made& made : objects->made) {
        // Relies on serials rising along the list. With 5 as the last one seen, entries 4, 5, 6
        // and 7 lead to a look at 6 and 7, and 7 is remembered.
        if (made.serial <= lastLookedAt_) continue;
        lastLookedAt_ = made.serial;
        engine::SceneObject* object = made.object.get();
        // The serial is already recorded at this point, so an object of another container, or one
        // that is gone, is not considered again.
        if (made.container != container || object == nullptr) continue;
        // One made object may fill several slots, as the hero-choice screen does with the bonus
        // statistics inside it. A slot that holds a live object is left alone; one whose object
        // was destroyed can be filled by a later one.
        for (size_t i = 0; i < std::size(kFinders); ++i)
            if (!screens_[i])
                if (engine::SceneObject* screen = kFinders[i](*object)) screens_[i] = engine::Handle<engine::SceneObject>(screen);
    }
}

// Whether a row can be bought is left to the row itself, through its buy face; the prices only
// rank the rows that show it. Null means the panel is missing or closed, or no row qualifies.
engine::ui::Selectable* GameView::CheapestAffordableBonus() const {
    engine::SceneObject* panel = screen(Screen::BonusStats);
    auto* service = panel ? panel->GetComponent<UI::BonusStats::BonusStatsService>() : nullptr;
    if (!service || !service->isOpen()) return nullptr;
    engine::ui::Selectable* cheapest = nullptr;
    int lowest = 0;
    for (const auto& handle : service->bonusButtons()) {
        const UI::BonusStats::BonusStat* row = handle.get();
        if (!row || !row->showsBuyFace() || !row->button()) continue;
        const int price = row->GetCost(row->UpgradeLevel().Value());
        // The first usable row is taken whatever its price, as lowest starts at 0. On a tie the
        // earlier row stays: of 120, 80 and 80 the second is returned.
        if (!cheapest || price < lowest) {
            cheapest = row->button();
            lowest = price;
        }
    }
    return cheapest;
}

// On false, out is left untouched, so the caller must test the result before using the position.
bool GameView::heroPosition(engine::Vec3& out) const {
    if (!context_ || !hero_) return false;
    engine::Transform* t = hero_->PlayerTransform.get();
    if (!t || !t->object().activeInHierarchy()) return false;
    out = t->position();
    return true;
}

int GameView::liveEnemies() const {
    return context_ && enemies_ ? static_cast<int>(enemies_->Units.size()) : 0;
}

// The loop runs over the game's own collection of units, so visit must not cause enemies to be
// added or removed.
void GameView::ForEachEnemyPosition(void (*visit)(void*, engine::Vec3), void* context) const {
    if (!context_ || !enemies_) return;
    for (::Units::IPlayerTarget* target : enemies_->Units) visit(context, target->Transform().position());
}

// The returned span points into pickUps_ and holds only until the next call overwrites it.
std::span<physics::Collider* const> GameView::PickUpsNear(engine::Vec3 centre, float radius) {
    const int n = physics::OverlapSphere(centre, radius, 1u << Collectables::Collectable::CollectableLayer,
                                         pickUps_.data(), static_cast<int>(pickUps_.size()));
    // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
    return {pickUps_.data(), static_cast<size_t>(std::max(n, 0))};
}

// The services live as long as the scene's container: read only while its context does.
int GameView::kills() const { return context_ && stats_ ? stats_->EnemyDeathCount : 0; }
int GameView::heroLevel() const { return context_ && stats_ ? stats_->ExperienceStats.VisualLevel.Value() : 0; }
float GameView::heroHealth() const { return context_ && heroStats_ ? heroStats_->Health().Value() : 0.f; }
std::string GameView::liveBoss() const {
    Boss::BossBehaviour* boss = context_ && boss_ ? boss_->Boss() : nullptr;
    // A boss at zero health or below is reported as no boss, even while its object still exists.
    if (boss == nullptr || !(boss->GetEnemyHealth().Health.Value() > 0.f)) return "";
    return boss->object().name();
}
// Searched for in the scene on each call rather than cached, so it costs more than the other
// readings.
std::string GameView::buddy(engine::Runtime& runtime) const {
    if (!context_) return "";
    const Buddies::BuddyCommon* buddy = runtime.scene().FindFirst<Buddies::BuddyCommon>();
    return buddy != nullptr ? buddy->object().name() : "";
}
// Unlike its neighbours this writes to the game. It can be const because only the service behind
// the pointer changes; without a service the call does nothing.
void GameView::SetLevelSeconds(float seconds) const {
    if (context_ && level_) level_->LevelSeconds = seconds;
}
int GameView::coins() const { return context_ && progress_ ? progress_->Progress().GameStats.Coins.Value() : 0; }
// Filled in the order attack, health, offline bonus, and zeroed first so the caller has defined
// values even when no progress can be read.
void GameView::bonusLevels(int (&levels)[3]) const {
    levels[0] = levels[1] = levels[2] = 0;
    if (!context_ || !progress_) return;
    const auto& bought = progress_->Progress().PurchasedPlayerStats;
    levels[0] = bought.BonusAttackLevel.Value();
    levels[1] = bought.BonusHealthLevel.Value();
    levels[2] = bought.OfflineBonusLevel.Value();
}

int GameView::rank() const { return context_ && progress_ ? progress_->Progress().RankInfo.CurrentRank : 0; }
int GameView::chapter() const {
    // The stored level is raised by one, so a stored 0 reads as chapter 1 and a result of 0 means
    // there was no progress to read.
    return context_ && progress_ ? progress_->Progress().GameStats.CurrentLevel + 1 : 0;
}
float GameView::trophyProgress() const {
    return context_ && progress_ ? progress_->Progress().TrophyRoadProgress.Progress : 0.f;
}
float GameView::trophyCollected() const {
    return context_ && progress_ ? progress_->Progress().TrophyRoadProgress.CollectedProgress : 0.f;
}
int GameView::heroesOwned() const {
    if (!context_ || !progress_) return 0;
    const auto& owned = progress_->Progress().PurchasedVariants.PurchasedVariant;
    // Entries map a variant to a flag, and only those with the flag set count as owned.
    return static_cast<int>(std::count_if(owned.begin(), owned.end(), [](const auto& entry) { return entry.second; }));
}

int GameView::skillsVersion() const {
    if (!context_ || !skills_) return 0;
    // Count and levels together: a pick either adds a skill or raises a level.
    int version = 0;
    // Two skills at levels 2 and 3 give 2005; raising one gives 2006, and adding a third at level
    // 1 instead gives 3006. Only a change in the number matters, not its size.
    for (const auto& [data, skill] : skills_->ActiveSkills())
        if (const ::Skills::Skill* live = skill.get()) version += 1000 + live->Level.Value();
    return version;
}

// Replaces whatever out held, so a caller can reuse one vector; it ends up empty when the skills
// cannot be read. A skill without a name of its own is listed under its label.
void GameView::HeldSkills(std::vector<HeldSkill>& out) const {
    out.clear();
    if (!context_ || !skills_) return;
    for (const auto& [data, skill] : skills_->ActiveSkills())
        if (const ::Skills::Skill* live = skill.get())
            out.push_back({data->SkillName.empty() ? data->Label() : data->SkillName, live->Level.Value()});
}

}  // namespace headless
