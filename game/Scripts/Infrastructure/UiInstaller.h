// The installer of the joystick input, the screens made from stored templates, the
// panels taken from them, the camera found in the scene and the screen services.
#pragma once

#include "di/Di.h"
#include "engine/Component.h"

namespace Infrastructure {

class UiInstaller : public engine::Component, public di::Installer {
 public:
  void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure
