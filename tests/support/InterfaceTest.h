// The fixture for windows and widgets: tables, resources and all modules are running, with no start-up and no server.
#pragma once

#include "tests/support/EngineTest.h"
#include "tests/support/TestPlayer.h"

namespace kelm {

class InterfaceTest : public EngineTest {
 protected:
  InterfaceTest();

  TestPlayer player;
};

}  // namespace kelm
