// The game scene running on the shipped resources: frames of 1/50 s, one physics step each,
// and the calls that services record on the stand-in trace checked against expected steps.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <set>
#include <source_location>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "Korvane/Scripts/Communicator.h"
#include "Scripts/GameScenes.h"
#include "Scripts/Infrastructure/SceneContext.h"
#include "Scripts/Infrastructure/StandInTrace.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"

namespace GameLoopTests {

inline constexpr float kDt = 0.02f;

struct GameLoopWorld : ::testing::Test {
  engine::Runtime rt;
  Infrastructure::StandInTrace& trace = rt.Extension<Infrastructure::StandInTrace>();

  // The calendar runs on the frames' real time, so wall-clock waits pass as frames are stepped.
  GameLoopWorld() {
    trace.enabled = true;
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
    TraceHubEvents();
  }

  // The hub's three game events, noted on the trace under the calls that raise them.
  void TraceHubEvents() {
    auto& hub = Korvane::Scripts::Communicator::Instance();
    hubEvents_.clear();
    hubEvents_.push_back(hub.OnGameStart.Subscribe([] { Infrastructure::StandInTrace::Record("Communicator.StartLevel"); }));
    hubEvents_.push_back(hub.OnWin.Subscribe([] { Infrastructure::StandInTrace::Record("Communicator.Win"); }));
    hubEvents_.push_back(hub.OnLoose.Subscribe([] { Infrastructure::StandInTrace::Record("Communicator.Lose"); }));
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

  // The calls recorded since the last Take.
  std::vector<std::string> Take() {
    std::vector<std::string> calls = std::move(trace.calls);
    trace.calls.clear();
    for (const std::string& call : calls) recording_.insert(ClassOf(call));
    return calls;
  }

  // The calls since the last Take should be these steps, in order. Only some services
  // record their calls (stand-ins, and real ones that kept the trace), so the steps of
  // classes that recorded nothing during the whole test are left out; the comparison
  // runs at the end of the test, once that is known.
  void ExpectCalls(std::initializer_list<std::vector<std::string>> parts,
                   std::source_location where = std::source_location::current()) {
    Checkpoint checkpoint{Take(), {}, where.line()};
    for (const auto& part : parts) checkpoint.expected.insert(checkpoint.expected.end(), part.begin(), part.end());
    checkpoints_.push_back(std::move(checkpoint));
  }

  void TearDown() override {
    Take();
    for (const Checkpoint& checkpoint : checkpoints_) {
      std::vector<std::string> expected;
      for (const std::string& call : checkpoint.expected)
        if (recording_.count(ClassOf(call))) expected.push_back(call);
      EXPECT_EQ(checkpoint.actual, expected) << "calls checked at line " << checkpoint.line;
    }
  }

 private:
  struct Checkpoint {
    std::vector<std::string> actual;
    std::vector<std::string> expected;
    unsigned line;
  };
  static std::string ClassOf(const std::string& call) { return call.substr(0, call.find('.')); }

  std::vector<Checkpoint> checkpoints_;
  std::vector<rx::Disposable> hubEvents_;
  std::set<std::string> recording_;
};

}  // namespace GameLoopTests
