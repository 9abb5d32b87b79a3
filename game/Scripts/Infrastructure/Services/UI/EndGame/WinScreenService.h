// The result screen after a win ("UI/ResultWinScrean").
// Everything it does lives in the shared result-screen base.
#pragma once

#include "Scripts/Infrastructure/Services/UI/EndGame/EndGameScreenService.h"

namespace Infrastructure::Services::EndGame {

class WinScreenService : public EndGameScreenService {};

}  // namespace Infrastructure::Services::EndGame
