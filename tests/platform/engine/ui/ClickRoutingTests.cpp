/*
 * Pins down which button a click reaches when canvases, siblings and canvas groups overlap, and
 * when a click is swallowed, passed on or refused. Clicks enter in several ways: pointer events
 * handled by the next Frame, a direct hit at a screen point, a path to an object, or the button's
 * own Click. Buttons report through int counters that their handlers increment, so a test reads
 * the outcome from the counts. Positions are in screen pixels with y pointing down.
 */
#include <string>
#include <vector>

#include "platform/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::PointerEvent;

class ClickRouting : public UiTest {};

TEST_F(ClickRouting, TheCanvasOfHigherSortOrderTakesTheClickWhateverTheCreationOrder) {
    struct Case {
        int firstOrder, secondOrder;
        int firstClicks, secondClicks;
    };
    // The buttons cover 100 to 300 and 150 to 350 on both axes, so (200,200) lies in both. In the
    // third case the orders are equal and the canvas made second wins. A runtime per case keeps
    // canvases of an earlier case out of the way.
    for (const Case& c : {Case{0, 5, 0, 1}, Case{5, 0, 1, 0}, Case{3, 3, 0, 1}}) {
        engine::Runtime rt;
        int a = 0, b = 0;
        MakeButton(MakeCanvas("A", c.firstOrder), "Button", {100, 100}, {200, 200}, a);
        MakeButton(MakeCanvas("B", c.secondOrder), "Button", {150, 150}, {200, 200}, b);
        rt.input().AddPointerEvent({PointerEvent::Kind::Click, {200, 200}});
        rt.Frame(1 / 60.f);
        EXPECT_EQ(a, c.firstClicks) << c.firstOrder << " vs " << c.secondOrder;
        EXPECT_EQ(b, c.secondClicks) << c.firstOrder << " vs " << c.secondOrder;
    }
}

TEST_F(ClickRouting, OfEqualSortOrdersTheCanvasShownLastIsOnTop) {
    int a = 0, b = 0;
    SceneObject& first = MakeCanvas("First", 0);
    MakeButton(first, "Button", {0, 0}, {100, 100}, a);
    MakeButton(MakeCanvas("Second", 0), "Button", {0, 0}, {100, 100}, b);
    EXPECT_TRUE(ui::ClickAt({5, 5}));
    EXPECT_EQ(b, 1);
    // Switching a canvas off and on counts as showing it again, which lifts it above others of the
    // same sort order.
    first.SetActive(false);
    first.SetActive(true);
    EXPECT_TRUE(ui::ClickAt({5, 5}));
    EXPECT_EQ(a, 1);
    // Sort order is compared before recency, so -1 puts it underneath although it was shown last.
    first.GetComponent<ui::Canvas>()->SetSortOrder(-1);
    EXPECT_TRUE(ui::ClickAt({5, 5}));
    EXPECT_EQ(b, 2);
}

TEST_F(ClickRouting, ACanvasThatIsOffNeitherShowsNorBlocks) {
    int below = 0, above = 0;
    MakeButton(MakeCanvas("Below", 0), "Button", {0, 0}, {500, 500}, below);
    SceneObject& top = MakeCanvas("Above", 10);
    MakeButton(top, "Button", {0, 0}, {500, 500}, above);
    top.GetComponent<ui::Canvas>()->SetEnabled(false);
    Tap({10, 10});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 0);
    top.GetComponent<ui::Canvas>()->SetEnabled(true);
    Tap({10, 10});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(ClickRouting, CanvasGroupsStopOrPassClicksForTheirSubtree) {
    struct Case {
        bool interactable, blocksRaycasts;
        int expectTop, expectBottom;
    };
    // Non-interactable: the click stops at the overlay without doing anything. Not blocking:
    // the overlay is see-through to clicks.
    for (const Case& c : {Case{true, true, 1, 0}, Case{false, true, 0, 0}, Case{true, false, 0, 1},
                          Case{false, false, 0, 1}}) {
        engine::Runtime rt;
        int top = 0, bottom = 0;
        MakeButton(MakeCanvas("Game", 0), "Pause", {0, 0}, {300, 300}, bottom);
        SceneObject& overlay = MakeCanvas("Overlay", 1);
        SceneObject& panel = MakeBox(overlay, "Panel", {0, 0}, {1080, 1920});
        auto& group = panel.AddComponent<ui::CanvasGroup>();
        group.SetInteractable(c.interactable);
        group.SetBlocksRaycasts(c.blocksRaycasts);
        MakeButton(panel, "Resume", {0, 0}, {300, 300}, top);
        rt.input().AddPointerEvent({PointerEvent::Kind::Click, {50, 50}});
        rt.Frame(1 / 60.f);
        EXPECT_EQ(top, c.expectTop) << c.interactable << c.blocksRaycasts;
        EXPECT_EQ(bottom, c.expectBottom) << c.interactable << c.blocksRaycasts;
    }
}

TEST_F(ClickRouting, ANonInteractableButtonSwallowsTheClickInsteadOfPassingItOn) {
    int below = 0, above = 0;
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    MakeButton(canvas, "Below", {0, 0}, {400, 400}, below);
    ui::Button& top = MakeButton(canvas, "Above", {0, 0}, {400, 400}, above);
    top.SetInteractable(false);
    // The result tells whether a button was really clicked, not whether something was hit: a
    // swallowed click gives false.
    EXPECT_FALSE(ui::ClickAt({10, 10}));
    EXPECT_EQ(above + below, 0);
    top.SetInteractable(true);
    EXPECT_TRUE(ui::ClickAt({10, 10}));
    EXPECT_EQ(above, 1);
}

TEST_F(ClickRouting, RaycastTargetsBlockAndOtherGraphicsLetClicksThrough) {
    int clicks = 0;
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    MakeButton(canvas, "Start", {0, 0}, {400, 400}, clicks);
    SceneObject& blocker = MakeBox(canvas, "RaycastBlocker", {0, 0}, {1080, 1920});
    auto& image = blocker.AddComponent<ui::Image>();
    image.SetAlpha(0);  // invisible still blocks
    Tap({10, 10});
    EXPECT_EQ(clicks, 0);
    image.SetRaycastTarget(false);
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
    // Made a target again first, so that the next tap gets through solely because the object is
    // inactive.
    image.SetRaycastTarget(true);
    blocker.SetActive(false);
    Tap({10, 10});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ClickRouting, AClickOnAButtonsChildReachesTheButton) {
    int clicks = 0;
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    ui::Button& button = MakeButton(canvas, "Button", {100, 100}, {300, 100}, clicks);
    // The button spans x 100 to 400. The caption starts 250 to the right of its left edge, so it
    // spans 350 to 450 and overhangs by 50; both cover y 100 to 200.
    SceneObject& caption = MakeBox(button.object(), "Caption", {250, 0}, {100, 100});  // sticks out
    auto& label = caption.AddComponent<ui::Label>();
    label.SetText("Go");
    Tap({440, 150});
    EXPECT_EQ(clicks, 0);  // labels let clicks through unless asked
    label.SetRaycastTarget(true);
    // x = 380 lies on button and caption alike. The caption now takes the hit and hands it up to
    // the button, which still counts one click.
    Tap({380, 150});
    EXPECT_EQ(clicks, 1);
    Tap({440, 150});  // on the caption only, outside the button's own rectangle
    EXPECT_EQ(clicks, 2);
    Tap({90, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ClickRouting, TheLastSiblingIsOnTopAndMovingItChangesWhoGetsTheClick) {
    int first = 0, second = 0;
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    MakeButton(canvas, "First", {0, 0}, {200, 200}, first);
    ui::Button& b = MakeButton(canvas, "Second", {0, 0}, {200, 200}, second);
    EXPECT_TRUE(ui::ClickAt({5, 5}));
    EXPECT_EQ(second, 1);
    // First sibling means painted first and therefore lowest, so the other button now receives the
    // click.
    b.transform().SetAsFirstSibling();
    EXPECT_TRUE(ui::ClickAt({5, 5}));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ClickRouting, InsideALayoutTheSiblingIndexIsThePlaceOnScreen) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    SceneObject& row = MakeBox(canvas, "Row", {0, 0}, {1000, 100});
    row.AddComponent<ui::HorizontalLayout>().SetSpacing(10);
    int clicks[3] = {};
    ui::Button* cards[3];
    // The layout overrides the requested (500,500): with 100 wide cards and a spacing of 10,
    // sibling i stands at x = i * 110.
    for (int i = 0; i < 3; ++i) cards[i] = &MakeButton(row, "Card", {500, 500}, {100, 100}, clicks[i]);
    EXPECT_EQ(cards[2]->GetComponent<ui::RectTransform>()->screenRect().min, Vec2(220, 0));
    // The order becomes 2, 0, 1, giving x = 0, 110 and 220.
    cards[2]->transform().SetSiblingIndex(0);
    EXPECT_EQ(cards[2]->GetComponent<ui::RectTransform>()->screenRect().min, Vec2(0, 0));
    EXPECT_EQ(cards[0]->GetComponent<ui::RectTransform>()->screenRect().min, Vec2(110, 0));
    Tap({50, 50});
    EXPECT_EQ(clicks[2], 1);
    cards[0]->object().SetActive(false);  // inactive children take no place
    EXPECT_EQ(cards[1]->GetComponent<ui::RectTransform>()->screenRect().min, Vec2(110, 0));
}

TEST_F(ClickRouting, PressAndReleaseClickOnlyWhenBothLandOnTheSameButton) {
    int a = 0, b = 0;
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    MakeButton(canvas, "A", {0, 0}, {100, 100}, a);
    MakeButton(canvas, "B", {200, 0}, {100, 100}, b);
    // Down and up go into separate frames, so the pressed button has to be remembered from one
    // frame to the next.
    auto press = [&](Vec2 down, Vec2 up) {
        runtime.input().AddPointerEvent({PointerEvent::Kind::Down, down});
        runtime.Frame(1 / 60.f);
        runtime.input().AddPointerEvent({PointerEvent::Kind::Up, up});
        runtime.Frame(1 / 60.f);
    };
    press({10, 10}, {250, 10});
    EXPECT_EQ(a + b, 0);
    // The two points differ but lie on the same button, which is enough: the pointer may move
    // within it.
    press({10, 10}, {90, 90});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(ClickRouting, EveryHandlerRunsInOrderAndRemovedOnesDoNot) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    int unused = 0;
    ui::Button& button = MakeButton(canvas, "B", {0, 0}, {100, 100}, unused);
    std::vector<std::string> log;
    const auto second = button.onClick().Add([&] { log.push_back("second"); });
    // Declared ahead of the handler that captures it by reference, because the id is known only
    // after the later Add. The handler reads the final value when it runs.
    ui::Event<>::Id third = 0;
    button.onClick().Add([&] {
        log.push_back("third");
        button.onClick().Remove(third);  // removing another handler during the call
    });
    third = button.onClick().Add([&] { log.push_back("never"); });
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(log, (std::vector<std::string>{"second", "third"}));
    button.onClick().Remove(second);
    log.clear();
    // The remaining handler asks to remove the same id once more; removing an id that is already
    // gone leaves the rest of the list alone.
    button.Click();
    EXPECT_EQ(log, (std::vector<std::string>{"third"}));
    // The counter's handler was added first by MakeButton and runs on both clicks.
    EXPECT_EQ(unused, 2);
}

TEST_F(ClickRouting, AHandlerMayDestroyItsOwnScreen) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    int clicks = 0;
    ui::Button& button = MakeButton(canvas, "Close", {0, 0}, {100, 100}, clicks);
    bool later = false;
    // Destroys the button whose handler list is being run. From here on canvas and button are
    // dangling, so the checks below use locals, a name lookup and a screen point.
    button.onClick().Add([&] { engine::DestroyImmediate(canvas); });
    button.onClick().Add([&] { later = true; });
    // The click still counts as delivered although its target no longer exists when the call
    // returns.
    EXPECT_TRUE(ui::ClickAt({10, 10}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(later);  // its list went with it
    EXPECT_EQ(runtime.scene().FindByName("Canvas"), nullptr);
    EXPECT_FALSE(ui::ClickAt({10, 10}));
}

TEST_F(ClickRouting, ClickByPathClicksOnlyWhatAUserCouldClick) {
    SceneObject& root = engine::CreateObject("UI");
    SceneObject& screen = MakeCanvas("PauseScrean", 0, &root.transform());
    SceneObject& panel = MakeBox(screen, "Panel", {0, 0}, {1080, 1920});
    auto& group = panel.AddComponent<ui::CanvasGroup>();
    int clicks = 0;
    ui::Button& resume = MakeButton(panel, "Resume", {0, 0}, {100, 100}, clicks);
    // Names from the root object down, joined by slashes; each part must match the name given at
    // creation, letter for letter.
    const char* path = "UI/PauseScrean/Panel/Resume";

    EXPECT_TRUE(ui::ClickByPath(path));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui::ClickByPath("UI/PauseScrean/Panel/Missing"));
    EXPECT_FALSE(ui::ClickByPath("UI/PauseScrean/Panel"));  // no button there

    struct Blocker {
        const char* why;
        std::function<void(bool)> set;
    };
    // Each entry blocks the button with true and undoes that with false, so exactly one obstacle
    // is in force at a time. The text must equal the reason that ClickBlocker reports.
    const std::vector<Blocker> blockers = {
        {"inactive", [&](bool on) { panel.SetActive(!on); }},
        {"disabled", [&](bool on) { resume.SetEnabled(!on); }},
        {"not interactable", [&](bool on) { resume.SetInteractable(!on); }},
        {"under a canvas group that is not interactable", [&](bool on) { group.SetInteractable(!on); }},
        {"under a canvas group that lets clicks through", [&](bool on) { group.SetBlocksRaycasts(!on); }},
        {"under a canvas that is off", [&](bool on) { screen.GetComponent<ui::Canvas>()->SetEnabled(!on); }},
    };
    for (auto& b : blockers) {
        b.set(true);
        EXPECT_EQ(ui::ClickBlocker(resume), b.why);
        EXPECT_FALSE(ui::ClickByPath(path)) << b.why;
        b.set(false);
        EXPECT_EQ(ui::ClickBlocker(resume), "") << b.why;
    }
    // The refused attempts ran no handler, so the count is still that of the first click.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui::ClickByPath(path));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ClickRouting, AButtonOutsideEveryCanvasCannotBeClicked) {
    SceneObject& loose = engine::CreateObject("Loose");
    auto& button = loose.AddComponent<ui::Button>();
    int clicks = 0;
    button.onClick().Add([&] { ++clicks; });
    EXPECT_EQ(ui::ClickBlocker(button), "not under a canvas");
    EXPECT_FALSE(ui::ClickByPath("Loose"));
    // Calling the button directly is subject to the same check as clicking by path, so its handler
    // does not run.
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace uitest
