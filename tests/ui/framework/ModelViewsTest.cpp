// Models in windows, with the real actors behind them.
#include "engine/toolkit/controls/Button.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/ShortElements.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "world/actors/Actor.h"

namespace kelm {
namespace {

constexpr const char* kStands = R"(
<panel size="900 500" at="0 0 -500" title="Stands">
  <button name="Turn" size="300 400" at="-250 0" sprite="slot"/>
  <node name="Left" at="-250 -170"/>
  <node name="Right" at="200 -170"/>
</panel>)";

// In pixels.
const Rect kLeftStand{290, 190, 200, 340};
const Rect kRightStand{690, 190, 300, 340};

TEST_F(InWorld, AWindowShowsTurnsAndGivesBackItsModels) {
  UIModelToTextureMgr& models = UIModelToTextureMgr::Inst();
  const Ref<Node> panel = InstantiateElements(kStands);
  const Ptr<Texture> empty = player.Shot("models/empty");

  const int own = models.ShowPlayer(nullptr, 0, 0,
                                    {.parent = panel->FindInTree("Left"), .modelScale = 1.5f, .isShowPlatform = true});
  const int horse = models.ShowByPath("Model/mount/horse", {.parent = panel->FindInTree("Right"), .rotationy = 120});
  RunSeconds(2);
  const Ptr<Texture> both = player.Shot("models/both");
  EXPECT_GT(CountChanges(*empty, *both, kLeftStand), 5000);
  EXPECT_GT(CountChanges(*empty, *both, kRightStand), 5000);

  const Ref<GameSprite> figure = models.GetActorByIndex(own);
  const auto turner = panel->AddComponent<RotateActor>();
  turner->roateBgBtn = panel->FindInTree("Turn")->GetComponent<Button>();
  turner->set_actor(figure);
  RunFrames();
  const Quat facing = figure->rotation();
  player.Drag("Turn", {90, 0});
  EXPECT_GT(Angle(facing * kForward, figure->rotation() * kForward), 45);

  models.HideAllOther(own);
  EXPECT_LT(CountChanges(*empty, *player.Shot("models/one"), kRightStand), 100);
  models.ShowAllOther(own);
  EXPECT_TRUE(models.GetModelItemUIByIndex(horse)->IsActiveSelf());

  const Ref<GameSprite> mount = models.GetActorByIndex(horse);
  for (const int slot : {own, horse}) models.RemoveByIndex(slot);
  RunFrames(2);
  EXPECT_FALSE(figure || mount);
  EXPECT_LT(CountChanges(*empty, *player.Shot("models/none"), kLeftStand), 100);
}

}  // namespace
}  // namespace kelm
