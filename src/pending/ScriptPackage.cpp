#include "app/Game.h"

namespace kelm {

void Game::LoadScriptPackage() { Init(); }

}  // namespace kelm
