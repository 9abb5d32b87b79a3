// The scene objects containers made from templates for their bindings, in the order made: a
// front end finds a screen among them instead of searching the whole scene. One list a runtime.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace di {

class Container;

struct BindingObjects {
    struct Made {
        const Container* container;
        engine::Handle<engine::SceneObject> object;
        std::uint64_t serial;  // counts up over the runtime's life
    };
    std::vector<Made> made;  // objects gone are dropped as new ones come
    std::uint64_t nextSerial = 1;

    static BindingObjects& Of(engine::Runtime& runtime) { return runtime.Extension<BindingObjects>(); }
};

}  // namespace di
