// The base of the two result screens shown at the end of a run.
// Enabled by the win or loss state once the rank pop-up closes, disabled when it is left.
#pragma once

#include <string>

#include "di/Di.h"
#include "engine/Component.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::EndGame {

// The least the game loop needs so far: the screen's canvas with its continue button, shown
// while the state holds it; it records being switched, under the screen's name.
class EndGameScreenService : public engine::Component, public IControlFromState {
 public:
  using Interfaces = di::Interfaces<IControlFromState>;

  void OnCreate() override { ShowCanvas(false); }
  void Enable() override {
    StandInTrace::Record(name_ + ".Enable");
    ShowCanvas(true);
  }
  void Disable() override {
    StandInTrace::Record(name_ + ".Disable");
    ShowCanvas(false);
  }

 protected:
  explicit EndGameScreenService(std::string name) : name_(std::move(name)) {}

 private:
  void ShowCanvas(bool shown);

  std::string name_;
};

}  // namespace Infrastructure::Services::EndGame
