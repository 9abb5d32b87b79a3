// The chest screen: a chest picked up in a run stops the game and deals three cards (five after
// three skipped videos) from the skills the hero holds. A watched video raises each dealt skill
// by a level; a refusal scatters experience crystals round the hero. Either way the hero's blast
// goes off and the run resumes on the next touch.
#pragma once

#include <vector>

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "rx/Disposable.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui
namespace Infrastructure::StaticData {
class SkillData;
}
namespace Infrastructure::Factories {
class PlayerFactory;
}
namespace Infrastructure::Services {
class PersistentProgressService;
namespace Skills {
class SkillHolderService;
}
namespace PlayerBar {
class PlayerBarService;
}
namespace Pause {
class DragToMoveScreenService;
class TimeScaleRevertService;
}  // namespace Pause
namespace EnemyDeath {
class EnemyDeathService;
}
namespace InGameStats {
class InGameStatsService;
}
}  // namespace Infrastructure::Services

namespace Infrastructure::Services::Chest {

class ChestPlate;

class ChestScreenService : public engine::Component {
public:
    using Interfaces = di::Interfaces<>;

    static constexpr const char* ClosePanel = "closePanel";
    static constexpr const char* OpenChest = "Open";
    static constexpr int Cards = 3;
    static constexpr int CardsAfterSkippedVideos = 5;
    static constexpr int SkippedVideosForMoreCards = 3;
    static constexpr float CardsHideSeconds = 4.f;
    // The share of a level's experience each scattered crystal carries, and the rings they lie on.
    static constexpr float CrystalShare = 0.4f / 50.f;
    struct Ring {
        int crystals;
        float radius;
    };
    static constexpr Ring Rings[] = {{10, 1.f}, {20, 2.f}, {30, 3.f}};

    void Construct(di::Lazy<Skills::SkillHolderService> skillHolderService,
                   PersistentProgressService& persistentProgressService,
                   di::Lazy<PlayerBar::PlayerBarService> playerBarService,
                   di::Lazy<Factories::PlayerFactory> playerFactory,
                   di::Lazy<Pause::TimeScaleRevertService> timeScaleRevertService,
                   di::Lazy<Pause::DragToMoveScreenService> dragToMoveScreenService,
                   di::Lazy<EnemyDeath::EnemyDeathService> enemyDeathService,
                   InGameStats::InGameStatsService& inGameStatsService);

    void Show();
    void Open();
    void StartRoll();
    void StopRoll();
    // true: the video that raises the dealt skills; false: the crystals. One outcome per showing.
    void Collect(bool showReward);

    bool isShown() const;
    int platesAmount() const { return _platesAmount; }
    const std::vector<engine::Handle<ChestPlate>>& chestPlates() const { return _chestPlates; }

    void OnCreate() override;
    void OnAnimationEvent(std::string_view name) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    void Hide();
    void HidePlates(int from = 0);
    void ScatterCrystals();
    void SetChoiceOpen(bool open);
    bool Ignored() const;
    engine::Routine Roll();
    engine::Routine HidePlatesLater();

    std::vector<engine::Handle<ChestPlate>> _chestPlates;
    float _spriteChangeTime = 0.2f;
    engine::Handle<engine::ui::CanvasGroup> _openButton;
    engine::Handle<engine::ui::CanvasGroup> _choice;
    engine::Handle<engine::ui::Button> _takeButton;
    engine::Handle<engine::ui::Button> _noThanksButton;
    engine::Handle<engine::Animator> _animator;
    int _platesAmount = 0;
    rx::CompositeDisposable _disposables;
    engine::RoutineHandle _roll;

    // A take or a refusal counts once per showing, whatever the buttons still let through.
    bool _resolved = false;
    bool _closing = false;
    unsigned _showing = 0;

    di::Lazy<Skills::SkillHolderService> _skillHolderService;
    PersistentProgressService* _progressService = nullptr;
    di::Lazy<PlayerBar::PlayerBarService> _playerBarService;
    di::Lazy<Factories::PlayerFactory> _playerFactory;
    di::Lazy<Pause::TimeScaleRevertService> _timeScaleRevertService;
    di::Lazy<Pause::DragToMoveScreenService> _dragToMoveScreenService;
    di::Lazy<EnemyDeath::EnemyDeathService> _enemyDeathService;
    InGameStats::InGameStatsService* _inGameStatsService = nullptr;
};

}  // namespace Infrastructure::Services::Chest
