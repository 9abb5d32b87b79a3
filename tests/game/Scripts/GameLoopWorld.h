// The game scene running on the shipped resources: frames of 1/50 s, one physics step each.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "engine/Engine.h"
#include "Scripts/GameScenes.h"
#include "Scripts/Infrastructure/SceneContext.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"

namespace GameLoopTests {

inline constexpr float kDt = 0.02f;

struct GameLoopWorld : ::testing::Test {
  engine::Runtime rt;

  // The calendar runs on the frames' real time, so wall-clock waits pass as frames are stepped.
  GameLoopWorld() {
    engine::WallClock::Set([this] {
      return std::chrono::system_clock::time_point(std::chrono::sys_days(std::chrono::year(2026) / 3 / 1)) +
             std::chrono::duration_cast<std::chrono::system_clock::duration>(
                 std::chrono::duration<double>(rt.time().realTime));
    });
  }
  ~GameLoopWorld() override { engine::WallClock::Reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kDt);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kDt + 0.5)); }

  // The game scene built and its first frame run, the loader's wait skipped by building
  // the game scene at once.
  void OpenDevelop() {
    GameScenes::Register(rt.scene());
    rt.scene().LoadScene(GameScenes::kDevelop);
    Frames(1);
    ASSERT_EQ(rt.scene().activeScene(), GameScenes::kDevelop);
  }

  Infrastructure::SceneContext& Context() {
    auto* context = rt.scene().FindFirst<Infrastructure::SceneContext>(true);
    EXPECT_NE(context, nullptr);
    return *context;
  }
  di::Container& Container() { return Context().container(); }
  template <class T>
  T& Get() {
    return Container().Resolve<T>();
  }
  Infrastructure::StateMachine::GameLoopStateMachine& Machine() {
    return Get<Infrastructure::StateMachine::GameLoopStateMachine>();
  }
  template <class TState>
  bool IsActive() {
    return Machine().ActiveState() == &Machine().GetState<TState>();
  }

  // One frame with the key down.
  void Press(engine::Key key) {
    rt.input().PressKey(key);
    Frames(1);
    rt.input().ReleaseKey(key);
  }
};

}  // namespace GameLoopTests
