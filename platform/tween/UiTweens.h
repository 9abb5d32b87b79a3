// Tweens of the UI model: fades and colours of graphics (images, labels), canvas-group fades,
// image fill and anchored moves. Each is keyed on its component and dies with it.
#pragma once

#include "engine/Math.h"
#include "tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace tween {

// Alpha of an image's or a label's colour; the other channels are left as they are.
Tween Fade(engine::ui::Graphic& graphic, float alpha, float duration);
Tween Fade(engine::ui::CanvasGroup& group, float alpha, float duration);
Tween ColorTo(engine::ui::Graphic& graphic, engine::Color to, float duration);
Tween FillAmount(engine::ui::Image& image, float to, float duration);
// The element's anchored position, in canvas units.
Tween MoveAnchored(engine::ui::RectTransform& rect, engine::Vec2 to, float duration);
Tween MoveAnchoredX(engine::ui::RectTransform& rect, float to, float duration);

}  // namespace tween
