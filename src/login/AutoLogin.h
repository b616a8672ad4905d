// Logs in, and if asked enters the world, with nobody at the keys: for testers and for unattended runs.
#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace kelm {

struct AutoLogin {
  // Waits for the login screen, then takes the steps that were asked for, each once its turn has come. A step that
  // is refused leaves its alert up and the rest to the player. A run that nobody attends has no player, so there
  // a question that only a player could answer ends it, with one line that says which and a failure.
  static Routine Run(AutoLogin steps);

  std::string account;
  // Then the first server of the list, and the account's first role, or a new one named after the account.
  bool enter = false;
  bool quitInWorld = false;  // Then quit, with success, as soon as the world has been entered.
  bool unattended = false;   // Nobody sees the screen.
};

}  // namespace kelm
