// The engine layer: scene objects and components, transforms, time, routines, resources and
// templates, preferences, input, random numbers, the frame loop, cameras, renderers, animators and
// particles. Include this first; the UI model has its own header, engine/ui/Ui.h.
#pragma once

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Fields.h"
#include "engine/FloatingNumbers.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Particles.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
