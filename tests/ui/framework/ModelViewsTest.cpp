// Models in windows, with the real actors behind them.
#include "base/Format.h"
#include "engine/scene/Layer.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/ItemOperate.h"
#include "protocol/Records.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/SampleItem.h"
#include "tests/support/ShortElements.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "update/DLAlertUI.h"
#include "update/DynUpdate.h"
#include "world/actors/Actor.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

// Left and Right are where the models stand, and the button over the left stand is what gets
// dragged to turn its figure.
constexpr const char* kStands = R"(
<panel size="900 500" at="0 0 -500" title="Stands">
  <button name="Turn" size="300 400" at="-250 0" sprite="slot"/>
  <node name="Left" at="-250 -170"/>
  <node name="Right" at="200 -170"/>
</panel>)";

// In pixels.
const Rect kLeftStand{290, 190, 200, 340};
// The rectangles are centred on the stands: on a screen 1280 wide the left one lies at 640 - 250 =
// 390 = 290 + 200 / 2, the right one at 640 + 200 = 840 = 690 + 300 / 2.
const Rect kRightStand{690, 190, 300, 340};

// Follows two models from their coming to their removal. The pixel checks compare with the picture
// of the empty panel, so that one has to be taken before the first model is shown.
TEST_F(InWorld, AWindowShowsTurnsAndGivesBackItsModels) {
  UIModelToTextureMgr& models = UIModelToTextureMgr::Inst();
  const Ref<Node> panel = InstantiateElements(kStands);
  const Ptr<Texture> empty = player.Shot("models/empty");

  // Both calls return the number of the slot they took, by which the later calls find, hide and
  // remove the model.
  const int own = models.ShowPlayer(nullptr, 0, 0,
                                    {.parent = panel->FindInTree("Left"), .modelScale = 1.5f, .isShowPlatform = true});
  const int horse = models.ShowByPath("Model/mount/horse", {.parent = panel->FindInTree("Right"), .rotationy = 120});
  // The models may come some time after the calls return, and an earlier shot could still show
  // bare stands.
  RunSeconds(2);
  const Ptr<Texture> both = player.Shot("models/both");
  EXPECT_GT(CountChanges(*empty, *both, kLeftStand), 5000);
  EXPECT_GT(CountChanges(*empty, *both, kRightStand), 5000);

  const Ref<GameSprite> figure = models.GetActorByIndex(own);
  // RotateActor joins a button to an actor, so it is given both before the drag begins.
  const auto turner = panel->AddComponent<RotateActor>();
  turner->roateBgBtn = panel->FindInTree("Turn")->GetComponent<Button>();
  turner->set_actor(figure);
  RunFrames();
  const Quat facing = figure->rotation();
  player.Drag("Turn", {90, 0});
  // Comparing where the figure faces before and after accepts a turn either way: 90 pixels of
  // dragging must give more than 45 degrees.
  EXPECT_GT(Angle(facing * kForward, figure->rotation() * kForward), 45);

  // Hiding keeps the slot: the horse leaves the picture, but its number stays valid and
  // ShowAllOther brings it back.
  models.HideAllOther(own);
  EXPECT_LT(CountChanges(*empty, *player.Shot("models/one"), kRightStand), 100);
  models.ShowAllOther(own);
  EXPECT_TRUE(models.GetModelItemUIByIndex(horse)->IsActiveSelf());

  const Ref<GameSprite> mount = models.GetActorByIndex(horse);
  for (const int slot : {own, horse}) models.RemoveByIndex(slot);
  RunFrames(2);
  // The references turn empty only if the actors are really destroyed, which a model that was
  // merely hidden would not show.
  EXPECT_FALSE(figure || mount);
  EXPECT_LT(CountChanges(*empty, *player.Shot("models/none"), kLeftStand), 100);
}

// Another player's figure wears what the server says, and what it leaves bare is the figure of their calling with
// empty hands, whichever figure the slot showed before.
TEST_F(InWorld, AnotherPlayersFigureWearsTheirCallingsOwnWhereTheyWearNothing) {
  UIModelToTextureMgr& models = UIModelToTextureMgr::Inst();
  const Ref<Node> panel = InstantiateElements(kStands);
  // The order of the rows matters. The third repeats the first without its weapon, so a staff kept
  // from an earlier figure would show up where an empty path is expected.
  const struct {
    uint32_t prof, sex;
    const char* body;
    uint32_t weapon;
    const char* held;
  } players[] = {
      {2, 2, "Model/player/magician_w", 190202001, "Model/weapon/staff"},
      {4, 1, "Model/player/archer", 0, ""},
      {2, 2, "Model/player/magician_w", 0, ""},
  };
  for (const auto& shown : players) {
    ProtoBuf::CharFacadeProto look;
    look.set_weapon_id(shown.weapon);
    const int slot = models.ShowPlayer(&look, shown.sex, shown.prof, {.parent = panel->FindInTree("Left")});
    const Ref<Actor> figure = Cast<Actor>(models.GetActorByIndex(slot));
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->GetProperty()->resBody, shown.body);
    EXPECT_EQ(figure->GetProperty()->resWeapon, shown.held);
    // Gives the slot back, so that the next figure can follow in it.
    models.RemoveByIndex(slot);
    RunFrames();
  }
}

// The dialogs that a bag's item opens lie over the bag's figure, and their backdrop dims it.
TEST_F(InWorld, TheDialogsOfTheBagAreDrawnOverItsFigure) {
  const auto herb = New<SampleItem>("Herb", 7);
  herb->gid = 4;
  // The calls hold herb by reference, so they may run only within this test.
  const struct {
    WinID id;
    std::function<void()> open;
  } dialogs[] = {
      {WinID::ChoiceNumUI, [&] { ItemOperate::ShowOperateItem(7, herb, ItemOperate::kCallBack, nullptr); }},
      {WinID::SellRareItemUI, [&] { ItemOperate::ShowSellRareUI(herb, ItemOperate::kRareItem, 7, 120); }},
      {WinID::SellCommondItemUI, [&] { ItemOperate::ShowSellCommondUI(herb, 7, 120); }},
  };
  player.Open(WinID::Package);
  RunSeconds(1);
  // With no figure on show the layers below would prove nothing, so the test stops here.
  ASSERT_TRUE(UIModelToTextureMgr::Inst().HasModelShow());
  for (const auto& dialog : dialogs) {
    dialog.open();
    player.Settle();
    const Ref<Node> root = UIMgr::Inst().GetWin<IWin>(dialog.id)->GetNode();
    // Root and backdrop are checked apart, since a backdrop left on a lower layer would not dim
    // the figure even with its dialog drawn over it.
    EXPECT_EQ(root->GetLayer(), Layer::kUITop) << Format("{0}", dialog.id);
    const Ref<Node> backdrop = root->FindInTree("Backdrop");
    ASSERT_TRUE(backdrop) << Format("{0}", dialog.id);
    EXPECT_EQ(backdrop->GetLayer(), Layer::kUITop) << Format("{0}", dialog.id);
    player.Shot(Format("models/dialog-{0}", dialog.id));
    player.Close(dialog.id);
  }
}

// The question whether to quit, asked over a window that shows figures, is drawn over them, and goes back under the
// windows once they are gone.
TEST_F(InWorld, TheQuitQuestionIsDrawnOverTheFiguresOfAWindow) {
  player.Open(WinID::Package);
  RunSeconds(1);
  ASSERT_TRUE(UIModelToTextureMgr::Inst().HasModelShow());
  DLAlertUI& alerts = *DynUpdate::msInst->dlAlertUI;
  alerts.Show(DLAlertUI::DLAlertType::ExitGame, [](DLAlertUI::DLAlertType, int) {});
  // The layer is read after two frames, as it may follow the figures only while frames run.
  RunFrames(2);
  EXPECT_EQ(alerts.GetNode()->GetLayer(), Layer::kUITop);
  EXPECT_EQ(alerts.GetNode()->FindInTree("ExitGame")->GetLayer(), Layer::kUITop);
  player.Close(WinID::Package);
  // Closing the window takes its figure away, and with none left the question must return to the
  // common layer.
  RunFrames(2);
  EXPECT_EQ(alerts.GetNode()->GetLayer(), Layer::kUI);
  // The alert belongs to DynUpdate and not to this test, so the question is answered here instead
  // of being left open.
  alerts.Answer(DLAlertUI::DLAlertType::ExitGame, 0);
}

}  // namespace
}  // namespace kelm
