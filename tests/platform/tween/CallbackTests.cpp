/*
 * These tests check what tween callbacks may do and how long they live. Tweens are created on an
 * engine::Runtime and advance when it runs a frame; their callbacks then start new tweens or kill
 * the sequence they belong to. The lifetime tests capture a shared_ptr by copy and read its use
 * count to see when the callbacks are released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "tween/Tween.h"

namespace {

using tween::Ease;

TEST(TweenCallbacks, AFlashChainsItsFadeOutFromTheCompletionAndRestartsFromThePartialAlpha) {
    engine::Runtime runtime;
    auto& image = engine::CreateObject("flash").AddComponent<engine::ui::Image>();
    image.SetAlpha(0);
    auto flash = [&] {
        // Stops whatever fade is still running on this image; otherwise the old and the new fade
        // would both write its alpha.
        tween::Kill(&image);
        tween::Fade(image, 1, 0.5f).SetEase(Ease::Linear).SetUnscaled().OnComplete([&] {
            tween::Fade(image, 0, 1).SetEase(Ease::Linear).SetUnscaled();
        });
    };
    flash();
    engine::Time::SetScale(0);
    for (int i = 0; i < 2; ++i) runtime.Frame(0.1f);
    // 0.2 s of a 0.5 s linear fade is 0.4. The time scale of 0 has no effect because the fade is
    // unscaled.
    EXPECT_NEAR(image.alpha(), 0.4f, 1e-4);
    flash();  // a second bomb: starts again from 0.4
    for (int i = 0; i < 5; ++i) runtime.Frame(0.1f);
    EXPECT_NEAR(image.alpha(), 1, 1e-4);
    // Five frames into the one-second fade-out that the completion started, so half the alpha is
    // left.
    for (int i = 0; i < 5; ++i) runtime.Frame(0.1f);
    EXPECT_NEAR(image.alpha(), 0.5f, 1e-3);
    for (int i = 0; i < 6; ++i) runtime.Frame(0.1f);
    EXPECT_NEAR(image.alpha(), 0, 1e-4);
}

TEST(TweenCallbacks, ASequenceKilledFromItsOwnCallbackStopsThere) {
    engine::Runtime runtime;
    auto& t = engine::CreateObject("o").transform();
    std::vector<std::string> log;
    // Declared before the chain is built so that the callback can capture it by reference and find
    // the finished sequence when it runs.
    tween::Sequence seq;
    seq = tween::MakeSequence()
              .AppendCallback([&] { log.push_back("first"); })
              .Append(tween::MoveX(t, 1, 0.2f).SetEase(Ease::Linear))
              .AppendCallback([&] {
                  log.push_back("kill");
                  seq.Kill();
              })
              .Append(tween::MoveX(t, 5, 0.2f))
              .AppendCallback([&] { log.push_back("never"); })
              .OnComplete([&] { log.push_back("never complete"); });
    // One second is well past the 0.4 s the sequence would last. x stays at 1, so the second move
    // did not begin, and a kill does not count as completion.
    for (int i = 0; i < 10; ++i) runtime.Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "kill"}));
    EXPECT_NEAR(t.position().x, 1, 1e-4);
}

TEST(TweenCallbacks, TeardownWithRunningTweensReleasesTheirCallbacks) {
    auto token = std::make_shared<int>(0);
    {
        engine::Runtime runtime;
        auto& t = engine::CreateObject("o").transform();
        tween::Move(t, {1, 1, 1}, 5).OnComplete([token] {}).OnUpdate([token] {});
        tween::MakeSequence()
            .Append(tween::Scale(t, 2, 5).OnComplete([token] {}))
            .AppendCallback([token] {})
            .SetLoops(-1);
        // One short frame finishes neither the 5 s move nor the endless sequence, so destroying
        // the runtime is what must release the copies.
        runtime.Frame(0.1f);
        EXPECT_GT(token.use_count(), 1);
    }
    EXPECT_EQ(token.use_count(), 1);
}

TEST(TweenCallbacks, FinishedTweensLetGoOfTheirCallbacksAtOnce) {
    engine::Runtime runtime;
    auto token = std::make_shared<int>(0);
    float v = 0;
    tween::To([&] { return v; }, [&v, token](float x) { v = x; }, 1, 0.1f).OnComplete([token] {});
    runtime.Frame(0.1f);
    runtime.Frame(0.1f);
    // The runtime is still alive, so the setter and the completion callback were released by
    // finishing and not by teardown.
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
