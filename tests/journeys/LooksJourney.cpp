// The main player of the running client, in the town, through all that can change how it looks.
#include "engine/render/SkinnedMeshRenderer.h"
#include "features/settings/SettingData.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/EquipGlow.h"
#include "world/presentation/materials/SEIce.h"
#include "world/presentation/model/ActorRes.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

// Changes the hero's look one thing at a time and counts the pixels that differ between two
// pictures of the same small area. The first picture is the plain hero; once the equipment glows,
// that picture becomes the one to compare with. Each passing effect therefore has to be undone or
// run out before the next is judged, or its pixels would be counted again.
constexpr uint32_t kHorse = 290100001;
constexpr uint32_t kGlowingLevel = 3;
// The camera keeps the player in the middle of the screen.
constexpr Rect kFigure{610, 295, 60, 90};
// Areas are x, y, width and height in pixels, with y counted upwards: the figure ends at 295 + 90
// = 385, about where the name plate begins.
constexpr Rect kShadow{570, 305, 45, 35};
constexpr Rect kPlate{590, 382, 100, 45};

class Mirror : public InWorld {
 protected:
  Mirror() {
    // Emptied so that nobody else walks through the areas and adds to the counts.
    world.Clear();
    SettingData::Inst().sceneQuality = 3;  // Equipment glows only at the better screen qualities.
  }

  Ptr<Texture> ShotAfter(float seconds, const std::string& name) {
    RunSeconds(seconds);
    return Photograph("hero-" + name);
  }

  OffScreen screen;
  SandboxWorld& world = SandboxWorld::Of(server);
  Ref<Player> hero = GameData::player();
};

JOURNEY(Mirror, Looks) {
  EXPECT_TRUE(EquipGlow::GlowCameraOf(SceneCameraMgr::Inst().camera()));
  const Ptr<Texture> plain = ShotAfter(2, "plain");

  const Ref<Renderer> body = hero->loadGameObject()->GetComponentInChildren<SkinnedMeshRenderer>();
  body->castShadows = false;
  EXPECT_GT(CountChanges(*plain, *Photograph("hero-shadowless"), kShadow), 200);
  body->castShadows = true;

  Role().info.mutable_facade().set_body_effect_id(kGlowingLevel);
  Role().info.mutable_facade().set_weapon_effect_id(kGlowingLevel);
  // The edits above change the role on the server's side; this call brings them to the client.
  world.SendPlayerLooks();
  const Ptr<Texture> glowing = ShotAfter(1, "glowing");
  EXPECT_GT(CountChanges(*plain, *glowing, kFigure), 1500);

  hero->GetTopInfo()->set_visible(false);
  EXPECT_GT(CountChanges(*glowing, *Photograph("hero-nameless"), kPlate), 1200);
  hero->GetTopInfo()->set_visible(true);

  hero->GetRes()->Flash();
  // Photographed without a wait, as the flash is short.
  EXPECT_GT(CountChanges(*glowing, *Photograph("hero-hit"), kFigure), 1000);

  RunSeconds(0.5f);
  SEIce::Add(hero->gameObject(), 2);
  EXPECT_GT(CountChanges(*glowing, *ShotAfter(1, "frozen"), kFigure), 1000);
  // With the second before the picture this makes 2.5 seconds since the ice was added, time for it
  // to melt before the hero vanishes.
  RunSeconds(1.5f);

  hero->ToInvisible();
  EXPECT_GT(CountChanges(*glowing, *ShotAfter(0.1f, "invisible"), kFigure), 1000);
  hero->ToVisible();

  Role().info.mutable_facade().set_cur_horse_id(kHorse);
  world.SendPlayerLooks();
  EXPECT_GT(CountChanges(*glowing, *ShotAfter(1, "mounted"), kFigure), 2000);
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::RIDE_IDLE);
  EXPECT_NEAR(hero->GetRes()->getRideHeight(), 0.6f, 0.001f) << "the saddle's height of the mount's row";
  // Comes last, since nothing here brings the hero back to life.
  hero->ToDead();
  EXPECT_FALSE(hero->hasRide()) << "the dead fall from the saddle";
}

}  // namespace
}  // namespace kelm
