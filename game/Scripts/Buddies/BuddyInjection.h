// What the container hands every buddy, whole, for the sources that register a buddy kind.
#pragma once

#include "Scripts/Buddies/BuddyCommon.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
