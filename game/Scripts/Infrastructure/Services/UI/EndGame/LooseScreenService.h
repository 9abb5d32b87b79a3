// The result screen after a loss ("UI/ResultDeathScrean").
// Everything it does lives in the shared result-screen base.
#pragma once

#include "Scripts/Infrastructure/Services/UI/EndGame/EndGameScreenService.h"

namespace Infrastructure::Services::EndGame {

class LooseScreenService : public EndGameScreenService {};

}  // namespace Infrastructure::Services::EndGame
