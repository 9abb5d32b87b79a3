// The one-per-scene components of the template remember the last one created, for callers that
// find them without a reference. Weak: it reads as none once that one is gone.
#pragma once

#include "engine/Handle.h"

namespace Korvane::UI {

template <class T>
engine::Handle<T>& LastCreated() {
    static engine::Handle<T> last;
    return last;
}

}  // namespace Korvane::UI
