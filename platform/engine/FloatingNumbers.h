// Floating numbers over the world (damage, heals): texts spawned from named templates at world
// positions, rising and fading over a lifetime, drawn from prewarmed pools of scene objects.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Runtime;
class SceneObject;

// The look and motion of one kind of number, on the root of its template. While live it rises
// `rise` world units over `lifetime` seconds of game time (or real time), fading over the last
// `fadeOut` seconds; then its object goes back to the pool (inactive).
class FloatingNumber : public Component {
public:
    float lifetime = 1;
    float rise = 1;
    float fadeOut = 0.3f;
    Color color{1};
    float fontSize = 36;
    bool unscaledTime = false;
    int poolSize = 16;  // made in advance by Prewarm

    const std::string& text() const { return text_; }
    float age() const { return age_; }
    // 1 until the fade starts, then down to 0.
    float alpha() const;
    Vec3 startPosition() const { return start_; }

    // Restarts it at a world position with a text (the pool calls this).
    void Show(Vec3 worldPosition, std::string text);

    void OnFrame() override;
    void VisitFields(FieldReader& f) override;

private:
    std::string text_;
    Vec3 start_{0};
    float age_ = 0;
};

// Per runtime. Templates are resource paths of templates whose root has a FloatingNumber; pools
// live under one persistent object, so they survive scene loads.
class FloatingNumbers {
public:
    static FloatingNumbers& Shared();
    static FloatingNumbers& Of(Runtime& runtime);

    // Fills the template's pool up to its pool size (or `count`). A missing template, or one
    // without a FloatingNumber, throws LoadError.
    void Prewarm(const std::string& templateName, int count = -1);
    // Shows `text` at `worldPos` with a pooled object of the template, growing the pool when all
    // are in use.
    FloatingNumber& Spawn(const std::string& templateName, Vec3 worldPos, std::string text);

    // Objects made for the template so far (in use or free).
    int pooled(const std::string& templateName) const;
    int spawnCount() const { return spawns_; }

private:
    struct Pool {
        std::vector<Handle<FloatingNumber>> items;
        size_t cursor = 0;
    };
    Pool& PoolOf(const std::string& templateName);
    FloatingNumber& Make(const std::string& templateName, Pool& pool);
    Transform& Root();

    Runtime* runtime_ = nullptr;
    Handle<SceneObject> root_;
    std::map<std::string, Pool, std::less<>> pools_;
    int spawns_ = 0;
};

}  // namespace engine
