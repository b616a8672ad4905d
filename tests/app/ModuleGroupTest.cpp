/*
 * Takes three modules through one group, two of which go wrong in different ways, and checks that
 * each failure is logged under its module's name while the last module still gets its Init and
 * Update.
 */
#include "app/ModuleGroup.h"

#include "core/ISingleton.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

struct Refusing : ISingleton<Refusing>, IModule {
  bool Init() override { return false; }
  void Update() override { Fail("slip"); }
};

struct Unmakeable : ISingleton<Unmakeable>, IModule {
  Unmakeable() { Inst(); }
};

struct Sound : ISingleton<Sound>, IModule {
  // Init brings the count to 1, which reads as true; Update makes it 2.
  bool Init() override { return ++calls; }
  void Update() override { ++calls; }
  int calls = 0;
};

TEST(ModuleGroupTest, AFailingModuleIsNamedAndTheNextStillRuns) {
  ModuleGroup modules;
  modules.Add<Refusing>();
  modules.Add<Unmakeable>();
  modules.Add<Sound>();
  modules.Init();
  EXPECT_TRUE(Logged("Refusing Init failed"));
  EXPECT_TRUE(Logged("Unmakeable is used by its own constructor"));
  modules.Update();
  EXPECT_TRUE(Logged("Refusing: slip"));
  EXPECT_TRUE(Logged("its own constructor"));
  EXPECT_EQ(Sound::Inst().calls, 2);
}

}  // namespace
}  // namespace kelm
