// The drag hint: it fades in while time stands still after a skill choice or the chest, and
// fades out once the run goes on.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "rx/Disposable.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Infrastructure::Services::Pause {

class DragToMoveScreenService : public engine::Component {
public:
    static constexpr float FadeSeconds = 1.f;
    static constexpr float FadeOutSeconds = 0.5f;

    void Show();
    float alpha() const;

    void OnCreate() override;

private:
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    rx::CompositeDisposable _disposables;
};

}  // namespace Infrastructure::Services::Pause
