/*
 * Turns normalised scroll values into the anchored position of a content rectangle. The setters
 * store a value and then call Refresh, which reads every stored field again and so works after any
 * of them changed. Loading fills the fields without placing anything; OnStart does the first
 * placement.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ScrollView::SetVerticalNormalizedPosition(float v) {
    vertical_ = Clamp01(v);
    Refresh();
}

void ScrollView::SetHorizontalNormalizedPosition(float v) {
    horizontal_ = Clamp01(v);
    Refresh();
}

void ScrollView::SetContent(Handle<RectTransform> content) {
    content_ = std::move(content);
    Refresh();
}

void ScrollView::SetViewport(Handle<RectTransform> viewport) {
    viewport_ = std::move(viewport);
    Refresh();
}

// Without content or a viewport rectangle nothing moves, but the stored values stay for a later
// call.
void ScrollView::Refresh() {
    RectTransform* content = content_.get();
    const RectTransform* viewport = viewport_ ? viewport_.get() : GetComponent<RectTransform>();
    if (!content || !viewport) return;
    Vec2 extent = content->size();
    if (const LayoutGroup* layout = content->GetComponent<LayoutGroup>(); layout && layout->enabled())
        extent = glm::max(extent, layout->PreferredSize());
    // Content smaller than the viewport has no overflow and sits at 0. Content 500 high in a
    // viewport of 300 overflows by 200, so a vertical value of 0.25 gives y = -(0.75 * 200) =
    // -150.
    const Vec2 overflow = glm::max(extent - viewport->size(), Vec2(0));
    Vec2 position = content->anchoredPosition();
    if (scrollsVertically_) position.y = -(1 - vertical_) * overflow.y;
    if (scrollsHorizontally_) position.x = -horizontal_ * overflow.x;
    content->SetAnchoredPosition(position);
}

void ScrollView::VisitFields(FieldReader& f) {
    f("content", content_)("viewport", viewport_)("vertical", scrollsVertically_)(
        "horizontal", scrollsHorizontally_)("verticalNormalizedPosition", vertical_)(
        "horizontalNormalizedPosition", horizontal_);
    // Loaded values bypass the clamping setters.
    vertical_ = Clamp01(vertical_);
    horizontal_ = Clamp01(horizontal_);
}

}  // namespace engine::ui
