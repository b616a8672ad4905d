#include "engine/render/Camera.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "hud/minimap/MiniMap.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/plates/sp2dMinimapActor.h"

namespace kelm {
namespace {

TEST_F(InWorld, AMarkOnTheMinimapCoversLittleOfIt) {
  RunSeconds(0.5f);
  const Ref<Camera> camera =
      player.Find("MapInfo")->GetComponentInChildren<MiniMap>()->GetNode()->GetComponentInChildren<Camera>();
  const float view = 2 * camera->orthographicSize;
  const Ref<PlainSprite> arrow = GameData::player()->GetMinimap()->gameObject()->GetComponent<PlainSprite>();
  ASSERT_TRUE(arrow && arrow->IsEnabled());
  const Vec3 size = arrow->WorldBounds().size;
  EXPECT_GT(size.x, 0.02f * view);
  EXPECT_LT(std::max(size.x, size.z), 0.1f * view) << size.x << " by " << size.z;
}

}  // namespace
}  // namespace kelm
