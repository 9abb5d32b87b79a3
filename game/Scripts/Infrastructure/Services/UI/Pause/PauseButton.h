// The in-run button that stops time and opens the pause menu. Hidden while a level-up or the
// buddy offer holds the pause, and when a run is left.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"

namespace engine::ui {
class Button;
class Canvas;
}  // namespace engine::ui

namespace Infrastructure::Services::Pause {

class PauseMenuService;

class PauseButton : public engine::Component, public IControlFromState {
public:
    using Interfaces = di::Interfaces<IControlFromState>;

    void Construct(PauseMenuService& pauseMenuService);

    void Pause();
    void Enable() override;
    void Disable() override;
    bool isShown() const;

    void OnCreate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::ui::Button> _button;
    PauseMenuService* _pauseMenuService = nullptr;
};

}  // namespace Infrastructure::Services::Pause
