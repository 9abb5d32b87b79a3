// The touch area of the tap-to-resume overlay: the joystick's press resumes the run while the
// overlay is up.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "rx/Disposable.h"

namespace Infrastructure::Services::Input {
class InputService;
}

namespace Infrastructure::Services::Pause {

class TimeScaleRevertService;

class TimeScalePlate : public engine::Component {
public:
    void Construct(Input::InputService& inputService);
    void OnDown();

    void OnCreate() override;

private:
    engine::Handle<TimeScaleRevertService> _timeScaleRevertService;
    rx::CompositeDisposable _subscription;
};

}  // namespace Infrastructure::Services::Pause
