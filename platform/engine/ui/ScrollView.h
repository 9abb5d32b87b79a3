// A scrolling viewport over a larger content rectangle, positioned by normalised scroll values.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine::ui {

class RectTransform;

// Vertical 1 shows the top of the content, 0 its bottom; horizontal 0 the left edge, 1 the right.
// The content is expected to be anchored at the viewport's top-left; its extent is its own size,
// or what its layout needs when that is more.
class ScrollView : public Component {
public:
    float verticalNormalizedPosition() const { return vertical_; }
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const { return horizontal_; }
    void SetHorizontalNormalizedPosition(float v);

    RectTransform* content() const { return content_.get(); }
    void SetContent(Handle<RectTransform> content);
    // The visible area; the scroll view's own rectangle when unset.
    void SetViewport(Handle<RectTransform> viewport);

    // Places the content for the present positions (after the content changed size).
    void Refresh();

    void OnStart() override { Refresh(); }
    void VisitFields(FieldReader& f) override;

private:
    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool scrollsVertically_ = true;
    bool scrollsHorizontally_ = false;
    float vertical_ = 1;
    float horizontal_ = 0;
};

}  // namespace engine::ui
