// Renderers as data: a local box, a shape and colour for the desktop drawer, materials with named
// colour properties and property blocks, and visibility to the main camera; plus the scene light.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace engine {

// Named colour properties ("_BaseColor", "_EmissionColor", ...).
struct ColorProperties {
    Dictionary<std::string, Color> colors;

    bool HasColor(std::string_view name) const { return Find(name) != nullptr; }
    // Black when absent.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    void Clear() { colors.clear(); }
    bool empty() const { return colors.empty(); }
    const Color* Find(std::string_view name) const;

    void VisitFields(FieldReader& f) { f("colors", colors); }
};

struct Material : ColorProperties {};
// Per-renderer overrides of material properties; the renderer keeps a copy.
struct PropertyBlock : ColorProperties {};

// Gem: a cut stone filling the box (pick-ups that read as valuables).
enum class RenderShape { Box = 0, Sphere = 1, Capsule = 2, Gem = 3 };

// A turn that many renderers share, drawn on top of their transforms' rotation about their own
// pivots: whoever owns it turns it once a frame for all of them. Transforms, and so colliders,
// stay where they are.
struct SharedTurn {
    Quat rotation{1, 0, 0, 0};
};

// Visibility is checked once per frame after the late callbacks: entering or leaving the main
// camera's view raises OnBecameVisible / OnBecameInvisible on the live components of the object.
// Switching the renderer off while its object stays active counts as leaving the view; an object
// going inactive just stops being visible, without callbacks. Renderers without such a listener
// on their object are not tested each frame: isVisible tests them when asked.
class Renderer : public Component {
public:
    RenderShape shape() const { return shape_; }
    void SetShape(RenderShape shape) { shape_ = shape; }
    // Drawn when no material has "_BaseColor".
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    Bounds localBounds() const { return {boundsCenter_, boundsSize_ * 0.5f}; }
    void SetLocalBounds(const Bounds& bounds) {
        boundsCenter_ = bounds.center;
        boundsSize_ = bounds.extents * 2.f;
    }
    // The local box as drawn: through the transform, turned by the shared turn if any.
    Bounds worldBounds() const;

    // Drawn turned by `turn` too (null: as the transform stands).
    void ShareTurn(std::shared_ptr<const SharedTurn> turn) { turn_ = std::move(turn); }
    bool hasSharedTurn() const { return turn_ != nullptr; }
    // The rotation it is drawn at: the transform's, then the shared turn.
    Quat drawRotation() const;

    std::vector<Material>& materials() { return materials_; }
    const std::vector<Material>& materials() const { return materials_; }
    // The first material, made when there is none.
    Material& material();

    void SetPropertyBlock(const PropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(PropertyBlock& out) const { out = block_; }
    // The block's value when it has one, else the first material that has the property.
    bool TryGetColor(std::string_view name, Color& out) const;
    // What the drawer paints: "_BaseColor" as above, else the shape colour.
    Color DrawColor() const;

    // Authored look for the drawer: an outline colour (alpha 0: the drawer's own), an icon id of
    // the front end drawn over the body (empty: none), and whether a marker shows the facing.
    Color outline() const { return outline_; }
    void SetOutline(Color c) { outline_ = c; }
    const std::string& icon() const { return icon_; }
    void SetIcon(std::string icon) { icon_ = std::move(icon); }
    bool showsFacing() const { return facing_; }
    void SetShowsFacing(bool v) { facing_ = v; }

    // In the main camera's view as of the last visibility pass.
    bool isVisible() const;

    void VisitFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::ViewState;
    RenderShape shape_ = RenderShape::Box;
    Color color_{1, 1, 1, 1};
    Vec3 boundsCenter_{0};
    Vec3 boundsSize_{1};
    std::vector<Material> materials_;
    PropertyBlock block_;
    Color outline_{0, 0, 0, 0};
    std::string icon_;
    bool facing_ = false;
    bool visible_ = false;
    int viewIndex_ = -1;  // in the list tested each frame; -1: not in it
    std::shared_ptr<const SharedTurn> turn_;
};

// The scene light.
class Light : public Component {
public:
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    void VisitFields(FieldReader& f) override { f("intensity", intensity_)("color", color_); }

private:
    float intensity_ = 1.f;
    Color color_{1, 1, 1, 1};
};

// Makes Camera, CameraRig, Renderer and Light creatable from templates. Safe to call repeatedly.
void RegisterRenderingComponents();

}  // namespace engine
