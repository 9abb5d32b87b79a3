/*
 * Verifies the numbers behind the layout: anchors, pivots and scales to screen rectangles, grid
 * and scroll positions, and the order, alpha and scale of the draw list. Rectangles are built in
 * canvas units and read back in pixels, with the canvas scale as the factor between them. Results
 * are read straight after a setter, without running a frame, so layout has to be up to date
 * whenever it is queried.
 */
#include <cmath>

#include "platform/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using ui::Rect;

class RectLayout : public UiTest {};

// Compares edges within a thousandth of a pixel, as scaling leaves float rounding; the label tells
// which case failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f) << what;
}

TEST_F(RectLayout, AnchorsPivotSizeAndPositionGiveTheScreenRectangleOnAScaledCanvas) {
    // A 1080x1920 design shown on a 540x960 screen: every canvas unit is half a pixel.
    engine::Camera::SetScreenSize(540, 960);
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    canvas.GetComponent<ui::Canvas>()->SetReferenceResolution({1080, 1920});
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, size, position;
        Rect expected;  // pixels
    };
    // The size is added to the span between the anchors, and the pivot lands on the anchor plus
    // position. Bottom-right: the anchor (1080,1920) plus (-20,-40) gives (1060,1880) as the far
    // corner, minus the size (860,1780), halved to (430,890) and (530,940). Stretched with
    // margins: 1080 - 100 = 980 wide, centred from 50 to 1030, halved to 25 and 515.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {{220, 455}, {320, 505}}},
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {20, 40}, {{10, 20}, {110, 70}}},
        {"bottom-right, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -40}, {{430, 890}, {530, 940}}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}, {{25, 50}, {515, 910}}},
        {"stretched across the top", {0, 0}, {1, 0}, {0.5f, 0}, {0, 300}, {0, 0}, {{0, 0}, {540, 150}}},
    };
    for (const Case& c : cases) {
        SceneObject& o = engine::CreateObject(c.what, &canvas.transform());
        auto& rt = o.AddComponent<ui::RectTransform>();
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.size);
        rt.SetAnchoredPosition(c.position);
        ExpectRect(rt.screenRect(), c.expected, c.what);
    }
}

TEST_F(RectLayout, TheCanvasScaleBlendsWidthAndHeightMatches) {
    ui::Canvas& canvas = MakeCanvas("Canvas", 0).AddComponent<ui::Canvas>();
    canvas.SetReferenceResolution({1080, 1920});
    struct Case {
        Vec2 screen;
        float match, scale;
    };
    // Match 0 takes the width ratio, 1 the height ratio: 2400 / 1920 = 1.25. In between the blend
    // is geometric: 2160x960 has ratios 2 and 0.5, and halfway gives sqrt(2 * 0.5) = 1, where a
    // plain average would give 1.25.
    for (const Case& c : {Case{{1080, 1920}, 0, 1}, Case{{540, 960}, 0.5f, 0.5f}, Case{{1080, 2400}, 0, 1},
                          Case{{1080, 2400}, 1, 1.25f}, Case{{2160, 960}, 0.5f, 1}}) {
        canvas.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.ScaleFor(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " " << c.match;
    }
    // Without a reference resolution there is no ratio to take, so the fixed scale factor applies
    // whatever the screen size.
    canvas.SetReferenceResolution({0, 0});
    canvas.SetScaleFactor(2);
    EXPECT_EQ(canvas.ScaleFor({1080, 1920}), 2);
}

TEST_F(RectLayout, ScaleAppliesAboutThePivotAndToEverythingBelow) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    SceneObject& bar = MakeBox(canvas, "Bar", {100, 100}, {200, 40});
    bar.GetComponent<ui::RectTransform>()->SetPivot({0.5f, 0.5f});  // centre now at (100,100)
    SceneObject& fill = MakeBox(bar, "Fill", {0, 0}, {100, 40});
    int clicks = 0;
    bar.AddComponent<ui::Image>();
    bar.AddComponent<ui::Button>().onClick().Add([&] { ++clicks; });
    ExpectRect(bar.GetComponent<ui::RectTransform>()->screenRect(), {{0, 80}, {200, 120}}, "bar");
    // The pivot (100,100) stays put while the edges move halfway towards it. The child shrinks
    // along with the bar: 100x40 becomes 50x20 at the bar's new top-left corner (50,90).
    bar.transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(bar.GetComponent<ui::RectTransform>()->screenRect(), {{50, 90}, {150, 110}}, "half bar");
    ExpectRect(fill.GetComponent<ui::RectTransform>()->screenRect(), {{50, 90}, {100, 110}}, "half fill");
    EXPECT_EQ(bar.GetComponent<ui::RectTransform>()->size(), Vec2(200, 40));  // own scale left out
    // Scaled to nothing (the start of a scale-in), it can't be hit.
    bar.transform().SetLocalScale({0, 0, 1});
    // The clicked point is the pivot, which no scale moves, so the miss comes from the empty
    // rectangle alone.
    EXPECT_FALSE(ui::ClickAt({100, 100}));
    bar.transform().SetLocalScale({1, 1, 1});
    EXPECT_TRUE(ui::ClickAt({100, 100}));
}

TEST_F(RectLayout, SetScreenPositionPutsThePivotOnTheScreenPoint) {
    engine::Camera::SetScreenSize(540, 960);
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    canvas.GetComponent<ui::Canvas>()->SetReferenceResolution({1080, 1920});
    SceneObject& panel = MakeBox(canvas, "Panel", {100, 100}, {600, 600});
    SceneObject& bar = engine::CreateObject("Bar", &panel.transform());
    auto& rt = bar.AddComponent<ui::RectTransform>();
    rt.SetSizeDelta({100, 20});
    // The setter has to undo parent, anchor and canvas scale. The anchor lies at canvas (100 +
    // 150, 100 + 450) = (250,550), while the pixel target (300,400) is (600,800) in canvas units,
    // so the offset must come out as (350,250).
    rt.SetAnchors({0.25f, 0.75f}, {0.25f, 0.75f});
    rt.SetScreenPosition({300, 400});
    // The pivot was left in the middle, so the centre of the rectangle shows where it landed.
    EXPECT_NEAR(rt.screenRect().center().x, 300, 1e-3f);
    EXPECT_NEAR(rt.screenRect().center().y, 400, 1e-3f);
}

TEST_F(RectLayout, AGridFillsRowsInSiblingOrderAndSkipsInactiveCells) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    SceneObject& grid = MakeBox(canvas, "Grid", {0, 0}, {350, 1000});
    auto& layout = grid.AddComponent<ui::GridLayout>();
    layout.SetCellSize({100, 50});
    layout.SetSpacing({10, 20});
    layout.SetPadding({5, 5});
    EXPECT_EQ(layout.ColumnsFor(350), 3);  // 5 + 3*100 + 2*10 + 5 = 330 fits, 4 would not
    std::vector<SceneObject*> cells;
    // Position and size given here are ignored: the grid imposes its own cell size and places.
    for (int i = 0; i < 5; ++i) cells.push_back(&MakeBox(grid, "Cell", {999, 999}, {1, 1}));
    auto min = [&](int i) { return cells[static_cast<size_t>(i)]->GetComponent<ui::RectTransform>()->screenRect().min; };
    EXPECT_EQ(min(0), Vec2(5, 5));
    // Column 2 starts at 5 + 2 * (100 + 10) = 225; the second row starts at 5 + 50 + 20 = 75.
    EXPECT_EQ(min(2), Vec2(225, 5));
    EXPECT_EQ(min(3), Vec2(5, 75));
    EXPECT_EQ(cells[3]->GetComponent<ui::RectTransform>()->screenRect().size(), Vec2(100, 50));
    cells[1]->SetActive(false);
    // With cell 1 inactive, cell 3 moves up to the third place of the first row.
    EXPECT_EQ(min(3), Vec2(225, 5));
    layout.SetColumns(2);
    // The active cells 0, 2, 3, 4 now form two rows of two, so cell 4 stands at x = 5 + 110 and y
    // = 5 + 70.
    EXPECT_EQ(min(4), Vec2(115, 75));
    // Only active cells count: two columns need 2 * 100 + 10 = 210, two rows 2 * 50 + 20 = 120,
    // plus padding on both sides.
    EXPECT_EQ(layout.PreferredSize(), Vec2(5 + 210 + 5, 5 + 120 + 5));
}

TEST_F(RectLayout, AScrollViewMovesItsContentByTheNormalisedPosition) {
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    SceneObject& view = MakeBox(canvas, "Scroll View", {0, 0}, {500, 400});
    SceneObject& content = MakeBox(view, "Content", {0, 0}, {500, 100});
    auto& list = content.AddComponent<ui::VerticalLayout>();
    list.SetSpacing(0);
    for (int i = 0; i < 10; ++i) MakeBox(content, "Row", {0, 0}, {500, 100});  // 1000 tall in all
    auto& scroll = view.AddComponent<ui::ScrollView>();
    scroll.SetContent(content.GetComponent<ui::RectTransform>());
    struct Case {
        float position, contentY;
    };
    // 1 is the top and 0 the bottom. The content overhangs the view by 1000 - 400 = 600, so y =
    // -(1 - position) * 600, and 0.5 gives -300. Values outside 0 to 1 are clamped.
    for (const Case& c : {Case{1, 0}, Case{0, -600}, Case{0.5f, -300}, Case{-3, -600}, Case{7, 0}}) {
        scroll.SetVerticalNormalizedPosition(c.position);
        EXPECT_NEAR(content.GetComponent<ui::RectTransform>()->anchoredPosition().y, c.contentY, 1e-3f) << c.position;
    }
    // The last case set 7; the getter returns the clamped value.
    EXPECT_EQ(scroll.verticalNormalizedPosition(), 1);
}

TEST_F(RectLayout, TheDrawListPaintsBySortOrderThenSiblingOrderWithGroupAlpha) {
    // Created first but sorted higher, so creation order alone would give the wrong result.
    SceneObject& top = MakeCanvas("Top", 2);
    SceneObject& bottom = MakeCanvas("Bottom", 1);
    SceneObject& panel = MakeBox(top, "Panel", {0, 0}, {10, 10});
    panel.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    auto& a = MakeBox(panel, "A", {0, 0}, {10, 10}).AddComponent<ui::Image>();
    auto& b = MakeBox(panel, "B", {0, 0}, {10, 10}).AddComponent<ui::Image>();
    b.SetAlpha(0.5f);
    auto& c = MakeBox(bottom, "C", {0, 0}, {10, 10}).AddComponent<ui::Image>();
    auto& hidden = MakeBox(bottom, "Hidden", {0, 0}, {10, 10}).AddComponent<ui::Image>();
    hidden.SetEnabled(false);
    std::vector<ui::DrawItem> items;
    ui::UiSystem::Shared().BuildDrawList(items);
    // An assert, since the indexing below needs three items. The disabled image and the panel
    // without a graphic add none.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, &c);
    EXPECT_EQ(items[1].graphic, &a);
    EXPECT_EQ(items[2].graphic, &b);
    EXPECT_FLOAT_EQ(items[1].alpha, 0.5f);
    // Group alpha multiplies the graphic's own: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(items[2].alpha, 0.25f);
}

TEST_F(RectLayout, TheDrawListCarriesPixelsPerCanvasUnitForTextSizes) {
    engine::Camera::SetScreenSize(540, 960);
    SceneObject& canvas = MakeCanvas("Canvas", 0);
    canvas.GetComponent<ui::Canvas>()->SetReferenceResolution({1080, 1920});
    auto& plain = MakeBox(canvas, "Plain", {0, 0}, {10, 10}).AddComponent<ui::Image>();
    SceneObject& grown = MakeBox(canvas, "Grown", {0, 0}, {10, 10});
    grown.transform().SetLocalScale({2, 2, 1});
    auto& inside = MakeBox(grown, "Inside", {0, 0}, {10, 10}).AddComponent<ui::Image>();
    std::vector<ui::DrawItem> items;
    ui::UiSystem::Shared().BuildDrawList(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic, &plain);
    EXPECT_FLOAT_EQ(items[0].scale, 0.5f);
    EXPECT_EQ(items[1].graphic, &inside);
    // The parent's scale of 2 times the canvas scale of 0.5 gives one pixel per unit.
    EXPECT_FLOAT_EQ(items[1].scale, 1.f);
}

}  // namespace
}  // namespace uitest
