// Logs when its object's renderer comes into view and goes out of it.
#pragma once

#include "engine/Engine.h"

class VisibilityTest : public engine::Component {
 public:
  void OnBecameVisible() override { engine::Log::Info("On!"); }
  void OnBecameInvisible() override { engine::Log::Info("Off!"); }
};
