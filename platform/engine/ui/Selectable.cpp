/*
 * Decides whether an element accepts a click by walking from its own object up through its
 * parents. IsInteractable gives the yes or no used when a click is delivered; ClickBlocker also
 * demands a canvas and groups that catch clicks, and names the first obstacle it meets.
 */
#include "engine/ui/Selectable.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    if (!IsActiveAndEnabled() || !interactable_) return false;
    // One refusing group anywhere up the chain is enough; a nearer group that allows interaction
    // does not override it. Groups that are off have no say.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const CanvasGroup* g = t->object().GetComponent<CanvasGroup>(); g && g->IsActiveAndEnabled() &&
                                                                          !g->interactable())
            return false;
    return true;
}

std::string_view ClickBlocker(const Selectable& s) {
    if (!s.object().activeInHierarchy()) return "inactive";
    if (!s.enabled()) return "disabled";
    if (!s.interactable()) return "not interactable";
    bool underCanvas = false;
    for (const Transform* t = &s.transform(); t; t = t->parent()) {
        const SceneObject& o = t->object();
        if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g && g->IsActiveAndEnabled()) {
            if (!g->interactable()) return "under a canvas group that is not interactable";
            if (!g->blocksRaycasts()) return "under a canvas group that lets clicks through";
        }
        if (const Canvas* c = o.GetComponent<Canvas>()) {
            // Any canvas on the way up that is off blocks, even when a nearer one is on.
            if (!c->enabled()) return "under a canvas that is off";
            underCanvas = true;
        }
    }
    if (!underCanvas) return "not under a canvas";
    return {};
}

}  // namespace engine::ui
