#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "tests/support/InWorld.h"
#include "ui/framework/WinID.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/scene/camera/SceneLookAction.h"

namespace kelm {
namespace {

TEST_F(InWorld, TheBagButtonOpensTheBag) {
  player.Tap("Bag");
  EXPECT_TRUE(player.Shows(WinID::Package));
}

// A press on the chat strip, a panel or a caption of the main screen stays there, and never walks the hero.
TEST_F(InWorld, NoPressOnTheMainScreenReachesTheWorld) {
  const Ref<Button> world = Scene::FindComponents<SceneLookAction>().First()->m_box;
  EXPECT_THAT(player.PartsPassingTo(WinID::Main, world), testing::IsEmpty());

  const Vec3 standing = ActorMgr::Inst().GetPlayerMain()->GetPosition();
  player.Tap("Lines/Open");
  RunSeconds(1);
  EXPECT_LT(glm::distance(standing, ActorMgr::Inst().GetPlayerMain()->GetPosition()), 0.01f);
}

}  // namespace
}  // namespace kelm
