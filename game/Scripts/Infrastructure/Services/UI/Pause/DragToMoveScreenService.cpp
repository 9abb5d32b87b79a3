/*
 * Fades a hint in while the game is halted and out once time runs. Show starts the fade-in
 * together with a watch that looks at the time scale every frame; the first frame near normal
 * speed ends the watch and starts the fade-out. The tweens are unscaled, since scaled ones would
 * not advance at a time scale of 0.
 */
#include "Scripts/Infrastructure/Services/UI/Pause/DragToMoveScreenService.h"

#include <cmath>

#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Ui.h"
#include "rx/Scheduler.h"
#include "tween/Tween.h"
#include "tween/UiTweens.h"

namespace Infrastructure::Services::Pause {

ENGINE_REGISTER_COMPONENT(DragToMoveScreenService, "DragToMoveScreenService");

void DragToMoveScreenService::OnCreate() {
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (engine::ui::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(0.f);
}

float DragToMoveScreenService::alpha() const {
    const engine::ui::CanvasGroup* group = _canvasGroup.get();
    return group != nullptr ? group->alpha() : 0.f;
}

void DragToMoveScreenService::Show() {
    engine::ui::CanvasGroup* group = _canvasGroup.get();
    if (group == nullptr) return;
    // Going down before up makes a hint left visible by an earlier call start again from 0; full
    // alpha comes after two seconds, one for each fade.
    tween::Fade(*group, 0.f, FadeSeconds).SetUnscaled().LinkTo(*this).OnComplete([this] {
        if (engine::ui::CanvasGroup* live = _canvasGroup.get())
            tween::Fade(*live, 1.f, FadeSeconds).SetUnscaled().LinkTo(*this);
    });
    _disposables.Dispose();
    // A scale of 0.95 counts as running, 0.5 does not.
    rx::EveryFrame()
        .First([](rx::Unit) { return std::abs(engine::Time::Scale() - 1.f) < 0.1f; })
        .Subscribe([this](rx::Unit) {
            engine::ui::CanvasGroup* live = _canvasGroup.get();
            if (live == nullptr) return;
            // Without this, a fade-in still under way would pull against the fade-out on the same
            // group.
            tween::Kill(live);
            tween::Fade(*live, 0.f, FadeOutSeconds).SetUnscaled().LinkTo(*this);
        })
        .AddTo(_disposables);
}

}  // namespace Infrastructure::Services::Pause
