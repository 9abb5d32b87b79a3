// Something a canvas draws: a colour, and whether it catches pointer clicks (a graphic that does
// stops every click under it, whether or not a button takes it).
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace engine::ui {

class Graphic : public Component {
public:
    explicit Graphic(bool raycastTarget = true) : raycastTarget_(raycastTarget) {}

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    void VisitFields(FieldReader& f) override { f("color", color_)("raycastTarget", raycastTarget_); }

private:
    Color color_{1, 1, 1, 1};
    bool raycastTarget_;
};

}  // namespace engine::ui
