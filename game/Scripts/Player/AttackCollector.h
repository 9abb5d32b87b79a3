// Marks the point of the hero that enemy attacks aim at.
#pragma once

#include "engine/Component.h"

namespace Player {

class AttackCollector : public engine::Component {};

}  // namespace Player
