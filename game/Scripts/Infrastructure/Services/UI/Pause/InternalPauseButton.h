// The pause menu's continue button: time runs again and the menu closes.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Infrastructure::Services::Pause {

class PauseMenuService;

class InternalPauseButton : public engine::Component {
public:
    void Continue();
    void OnCreate() override;

private:
    engine::Handle<PauseMenuService> _pauseMenuService;
};

}  // namespace Infrastructure::Services::Pause
