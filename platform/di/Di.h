// Public face of the dependency-injection container: include this first.
// Bindings, installers, Lazy references, lifecycle contracts and typed injection;
// "di/EngineBridge.h" adds templates and scenes (it needs the engine).
#pragma once

#include "di/Container.h"
#include "di/InjectorRegistry.h"
#include "di/Installer.h"
#include "di/Lazy.h"
#include "di/Lifecycle.h"
#include "di/ResolveError.h"
#include "di/Traits.h"
#include "di/TypeName.h"
