#include "MenuKeys.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

const engine::ui::Canvas* RootCanvasOf(const engine::ui::Graphic& g) {
    auto* canvas = g.object().GetComponentInParent<engine::ui::Canvas>();
    return canvas ? &canvas->rootCanvas() : nullptr;
}

}  // namespace

const std::vector<MenuKeys::Target>& MenuKeys::Targets() {
    auto& ui = engine::ui::UiSystem::Shared();
    ui.BuildDrawList(items_);
    targets_.clear();
    const engine::ui::Canvas* top = nullptr;
    // Painted last is on top: walk from the end, keep the first screen that has a live button.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        // By the fades alone: a clear hit area over a label ("No thanks") is a button the player sees.
        if (it->fade <= 0.01f) continue;
        const engine::ui::Graphic& g = *it->graphic;
        auto* selectable = g.object().GetComponent<engine::ui::Selectable>();
        if (!selectable || !selectable->IsInteractable()) continue;
        const engine::ui::Canvas* canvas = RootCanvasOf(g);
        if (top && canvas != top) continue;
        // Only what a click at its middle would reach (nothing lies over it).
        if (ui.SelectableAt(it->rect.center()) != selectable) continue;
        if (std::any_of(targets_.begin(), targets_.end(), [&](const Target& t) { return t.selectable == selectable; }))
            continue;
        top = canvas;
        targets_.push_back({selectable, it->rect});
    }
    std::sort(targets_.begin(), targets_.end(), [](const Target& a, const Target& b) {
        // One row when their middles are within half the smaller height.
        const float tolerance = std::min(a.rect.height(), b.rect.height()) * 0.5f;
        if (std::abs(a.rect.center().y - b.rect.center().y) > tolerance) return a.rect.center().y < b.rect.center().y;
        return a.rect.center().x < b.rect.center().x;
    });
    return targets_;
}

bool MenuKeys::PressNumber(int number) {
    const auto& targets = Targets();
    if (number < 1 || number > static_cast<int>(targets.size())) return false;
    return engine::ui::UiSystem::Shared().Click(targets[static_cast<size_t>(number - 1)].rect.center());
}

bool MenuKeys::PressMain() {
    const auto& targets = Targets();
    if (targets.empty()) return false;
    const auto largest = std::max_element(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        return a.rect.width() * a.rect.height() < b.rect.width() * b.rect.height();
    });
    return engine::ui::UiSystem::Shared().Click(largest->rect.center());
}

}  // namespace desktop
