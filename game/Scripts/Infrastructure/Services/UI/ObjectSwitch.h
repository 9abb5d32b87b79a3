// Switching the optional objects of a screen (faces, marks, panels set in the editor) on and
// off: one left empty in the editor is simply skipped.
#pragma once

#include "engine/Handle.h"
#include "engine/SceneObject.h"

namespace Infrastructure::Services {

inline void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* live = object.get()) live->SetActive(active);
}

inline bool Shows(const engine::Handle<engine::SceneObject>& object) {
  const engine::SceneObject* live = object.get();
  return live != nullptr && live->activeSelf();
}

}  // namespace Infrastructure::Services
