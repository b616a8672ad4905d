// The tips half of Journey.Windows: menus, help, notices and item tips, as the player meets them.
#include <gmock/gmock.h>
#include "core/events/GameEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/LockedBagItem.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Resources.h"
#include "tests/support/SampleItem.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/BtnTipsUi.h"
#include "ui/framework/tips/CommonTipsUI.h"
#include "ui/framework/tips/HelpTipsUi.h"
#include "ui/framework/tips/TipsButton.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

namespace {

using enum ItemOpType;
using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for a feature's tip: it would like to sell, and shows the item by itself.
class SampleTip : public BaseTipsUi {
 public:
  // The window's own handler for Op_Show is set before the base class opens the tip. An operation
  // handled here does not reach the caller's opRetn, which is why Op_Show never turns up in
  // chosen.
  void Open(const Ptr<IWinParam>& winParam) override {
    buttonCtrl->buttonEventDict.Set(Op_Show, {this, [this] { ++shown; }});
    BaseTipsUi::Open(winParam);
  }

  int shown = 0;

 private:
  // Adds Sell ahead of the base class's work. A caller that passes its own list without Sell does
  // not get it, while a tip opened from the potion's slot does.
  void ShowButton() override {
    AddButtons(Op_Sell);
    BaseTipsUi::ShowButton();
  }
};

class JourneyWindowsTips : public InterfaceTest {
 protected:
  // Builds the tip by hand on an inactive node, wires the parts that BaseTipsUi works with, and
  // registers it last. From then on whatever opens ItemTips gets this tip.
  JourneyWindowsTips() {
    gallery = As<Node>(LoadAndWait("UI/TipsGallery"));
    const Ref<Node> node = Node::Create("SampleTip");
    node->SetLayer(Layer::kUI);
    node->SetActive(false);
    tip = node->AddComponent<SampleTip>();
    tip->backObj = Node::Create("Back", node)->AddComponent<SlicedSprite>();
    tip->backObj->SetSprite("tooltip");
    tip->backObj->SetAnchor(Anchor::UpperLeft);
    // The width of 360 matters to the button bar below; the height of 10 is only a start, as the
    // tip sets it from its text when shown.
    tip->backObj->SetDimensions({360, 10});
    // The collider and button let a tap land on the tip itself, which must not count as a press
    // elsewhere.
    tip->backObj->GetNode()->AddComponent<BoxCollider>();
    tip->backObj->GetNode()->AddComponent<Button>();
    tip->tableObj = Node::Create("Text", node);
    tip->tableObj->SetLocalPosition({16, -16, -1});
    text = tip->tableObj->AddComponent<sp2dUILabel>();
    text->SetPivot(Pivot::TopLeft);
    // The label grows with its text, so the overlong text further down really is taller than the
    // tip may become.
    text->SetOverflowMethod(sp2dUILabel::Overflow::ResizeFreely);
    text->SetText("Healing potion\n\nRestores 200 health.\nIt tastes of moss.\n\nSells for 12 copper.");
    const Ref<Node> bar = As<Node>(LoadAndWait("UI/Prefab/Tips/ButtonBar"));
    bar->SetParent(node);
    // 180 is half the backing's width of 360, which puts the bar in the middle.
    bar->SetLocalPosition({180, 0, -2});
    tip->buttonCtrl = bar->GetComponent<TipsButton>();
    node->SetLocalZ(-1000);
    UIMgr::Inst().AddWinByOther(WinID::ItemTips, tip);
  }

  // Opens the tip with the caller's operations and records those reported back in chosen. The
  // three frames let the layout finish before anything is measured or tapped.
  void ShowItemTip(Vec3 place, const List<ItemOpType>& operations) {
    const auto param = New<ItemOpParam>();
    param->opList = operations;
    param->opRetn = [this](ItemOpType op, const Any&) { chosen.Add(op); };
    TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, place, {56, 56, 0}, ETipsShowAlign::Auto, nullptr, param);
    player.Settle();
    RunFrames(3);
  }

  void ShowMenu(Vec3 place, const Ptr<BtnTipsParam>& menu) {
    TipsMgr::Inst().ShowTips(enumTipsType::BtnTips, place, {20, 20, 0}, ETipsShowAlign::Auto, nullptr, menu);
    player.Settle();
    RunFrames(3);
  }

  // Takes the window's bounds in its own space, moves them to world space and compares both
  // corners with the visible area. The height check comes first because an empty box would fit on
  // any screen.
  static void ExpectOnScreen(WinID id) {
    const Ref<Node> window = UIMgr::Inst().GetWin(id)->GetNode();
    const Bounds box = SubtreeBounds(*window).Transformed(window->WorldMatrix());
    const Rect screen = InterfaceCamera::ScreenExtents();
    EXPECT_GT(box.size.y, 40);
    EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max())) << window->Path();
  }

  Ref<Node> gallery;
  Ref<SampleTip> tip;
  Ref<sp2dUILabel> text;
  // In the order they were chosen, and kept across the tips opened within one test.
  List<ItemOpType> chosen;
};

TEST_F(JourneyWindowsTips, StayOnScreensOfEveryShape) {
  const auto menu = New<BtnTipsParam>();
  menu->opList = {"Whisper", "Invite", "Follow"};
  // Shorter than opList on purpose: Invite is greyed, and Follow, which has no entry, stays open
  // to choice.
  menu->grayList = {false, true};
  const auto help = New<HelpTipsParam>();
  help->id = 1;
  help->helpPosObj = Node::Create("Source");
  player.Shot("tips/gallery");
  // Three proportions, about 1.78, 1.33 and 2.33 to 1.
  for (const glm::ivec2& size : {glm::ivec2(1280, 720), {1024, 768}, {1680, 720}}) {
    Screen::Resize(size.x, size.y);
    RunFrames();
    // A point 40 units in from the upper right corner. Multiplied by a side it gives the other
    // corners, and the middle for 0, 0.
    const Vec2 corner = InterfaceCamera::ScreenExtents().Max() - 40.0f;
    for (const Vec2& side : {Vec2(0, 0), {-1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
      SCOPED_TRACE(fmt::format("{}x{}, side {} {}", size.x, size.y, side.x, side.y));
      ShowItemTip({corner * side, 0}, {Op_Use, Op_Sell, Op_Show});
      ExpectOnScreen(WinID::ItemTips);
      ShowMenu({corner * -side, 0}, menu);
      ExpectOnScreen(WinID::BtnTips);
      // The three windows stand at different corners: for side 1, 1 the item tip is upper right,
      // the menu lower left and the help lower right.
      help->helpPosObj->SetPosition({corner * side * Vec2(1, -1), 0});
      player.Open(WinID::HelpTips, help);
      ExpectOnScreen(WinID::HelpTips);
      if (side == Vec2(1, -1)) player.Shot(fmt::format("tips/corners_{}x{}", size.x, size.y));
      TipsMgr::Inst().Close();
    }
  }
}

TEST_F(JourneyWindowsTips, AnOverlongTipKeepsItsButtonsInReach) {
  // Sixty line breaks make 61 lines.
  text->SetText("First" + std::string(60, '\n') + "last");
  ShowItemTip(kZero, {Op_Use});
  // The backing stops at 640 however long the text is, which keeps Use within reach.
  EXPECT_EQ(tip->backObj->Dimensions().y, 640);
  player.Tap("Use");
  EXPECT_THAT(chosen, ElementsAre(Op_Use));
}

TEST_F(JourneyWindowsTips, OperationsAreSortedAndAnswerTheCallerOrTheWindow) {
  ShowItemTip(kZero, {Op_Use});
  EXPECT_FALSE(player.CanTap("Sell")) << "the window adds its own operations only when asked to";
  TipsMgr::Inst().Close();
  ShowItemTip(kZero, {Op_Sell, Op_Use});
  // Two operations fit side by side; the third one below brings in More, with Gift folded behind
  // it.
  EXPECT_FALSE(player.Sees("More"));
  player.Tap("Sell");
  EXPECT_FALSE(player.Shows(WinID::ItemTips));

  ShowItemTip(kZero, {Op_Show, Op_Gift, Op_Use});
  EXPECT_FALSE(player.Sees("Give"));
  player.Tap("More");
  EXPECT_TRUE(tip->buttonCtrl->GetNode()->FindInTree("bg")->IsActiveInHierarchy())
      << "the further operations have a backdrop";
  player.Shot("tips/more");
  player.Tap("More");
  // Either one still showing fails the check, so the list and its backdrop must go together.
  EXPECT_FALSE(player.Sees("Give") || tip->buttonCtrl->GetNode()->FindInTree("bg")->IsActiveInHierarchy())
      << "a second tap folds the list with its backdrop";
  player.Tap("More");
  player.Tap("Show");
  // Show goes to the window's handler and leaves the tip open, so Give can still be tapped; Sell
  // above closed its tip.
  EXPECT_EQ(tip->shown, 1);
  player.Tap("Give");
  EXPECT_THAT(chosen, ElementsAre(Op_Sell, Op_Gift));
}

TEST_F(JourneyWindowsTips, ASlotOpensItsTipAndAPressElsewhereClosesIt) {
  const auto potion = gallery->FindInTree("Potion")->GetComponent<BaseItemUi>();
  const auto sword = gallery->FindInTree("Sword")->GetComponent<BaseItemUi>();
  potion->BindData(New<SampleItem>("Potion", 5));
  sword->BindData(New<SampleItem>("Sword", 1));
  List<Any> gone;
  TipsMgr::Inst().CloseItemRetn += [&](const Any& item) { gone.Add(item); };

  player.Tap(potion->GetNode());
  EXPECT_TRUE(player.CanTap("Sell"));
  player.Tap(tip->backObj->GetNode());
  // While a node of this name exists, a press beside the tip leaves it open. Once it is destroyed,
  // a press at the same point closes the tip.
  const Ref<Node> guide = Node::Create("quillonbraskBoxBlock");
  player.TapAt({500, -280});
  EXPECT_TRUE(player.Shows(WinID::ItemTips));

  // The press closes the first tip, and its click opens the second.
  guide->Destroy();
  player.Tap(sword->GetNode());
  EXPECT_TRUE(player.Shows(WinID::ItemTips));
  // Sell could be tapped in the potion's tip, so its absence shows that this one is the sword's.
  EXPECT_FALSE(player.CanTap("Sell"));
  // Closing a tip reports the item it was showing, here the potion, although another tip opened in
  // the same tap.
  EXPECT_EQ(gone.First(), Any(potion->mItem));

  RunFrames(3);
  player.TapAt({500, -280});
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  player.Tap("Empty");
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
}

TEST_F(JourneyWindowsTips, AMenuGreysCountsDownAndReportsTheChoice) {
  // Starts at -1 because 0 is a real choice, the one expected at the end.
  int picked = -1;
  const auto menu = New<BtnTipsParam>();
  menu->opList = {"Whisper", "Invite", "Follow"};
  menu->grayList = {false, true};
  menu->opRetn = [&](int index) { picked = index; };
  ShowMenu(kZero, menu);
  EXPECT_FALSE(player.CanTap("Invite"));
  player.Tap("Follow");
  EXPECT_EQ(picked, 2);
  EXPECT_FALSE(player.Shows(WinID::BtnTips));

  menu->opList.Clear();
  menu->itemList.Add(New<BtnTipsItemParam>())->text = "Summon";
  // The label counts down from 2 and the entry cannot be tapped until the time is up. The waits
  // add up to 2.1 seconds, just past it.
  menu->itemList[0]->leftTime = 2;
  ShowMenu(kZero, menu);
  EXPECT_TRUE(player.Sees("Summon(2)"));
  EXPECT_FALSE(player.CanTap("Summon(2)"));
  RunSeconds(1.1f);
  EXPECT_TRUE(player.Sees("Summon(1)")) << "a second a step";
  RunSeconds(1);
  player.Tap("Summon");
  EXPECT_EQ(picked, 0);
}

TEST_F(JourneyWindowsTips, HelpOpensFromItsButton) {
  player.Tap("Help");
  EXPECT_TRUE(player.Sees("bound to you"));
  player.Shot("tips/help");
  RunFrames(3);
  player.TapAt({500, -280});
  EXPECT_FALSE(player.Shows(WinID::HelpTips));
}

TEST_F(JourneyWindowsTips, ANoticeEndsByClickTimeOrSceneLoad) {
  std::string heard;
  const auto notice = New<CommonTipsParam>();
  notice->content = "The arena is open";
  notice->outTimeClose = 3;
  notice->closeRetn = [&] { heard += "close "; };
  notice->clickRetn = [&] { heard += "click "; };
  player.Open(WinID::CommonTips, notice).Tap("The arena is open");
  player.Open(WinID::CommonTips, notice);
  GameEvent::Inst().DispatchEvent(enumGameEvent::SceneLoad);
  // Longer than the 3 seconds of outTimeClose: a timer that outlived the scene load would have
  // added "close " by now. A click and a scene load both end the notice without closeRetn.
  RunSeconds(4);
  EXPECT_EQ(heard, "click ");

  player.Open(WinID::CommonTips, notice);
  RunSeconds(2);
  // Opening it again starts the time anew. After 2 + 2 seconds it still shows, as only 2 have
  // passed since this opening; 1.2 more make 3.2, and it closes.
  player.Open(WinID::CommonTips, notice);
  RunSeconds(2);
  EXPECT_TRUE(player.Shows(WinID::CommonTips));
  RunSeconds(1.2f);
  EXPECT_EQ(heard, "click close ");
}

TEST_F(JourneyWindowsTips, GemsAreOfferedBackBeforeAPieceLeaves) {
  constexpr int kMsgStillHasGems = 100707;
  const auto piece = New<EquipItem>();
  piece->holy = 7;
  EXPECT_FALSE(TipsMgr::IsSwithToInlay(nullptr, kMsgStillHasGems));
  EXPECT_FALSE(TipsMgr::IsSwithToInlay(piece, kMsgStillHasGems));
  // One entry is enough, even with the value 0; a missing piece and an empty list were both turned
  // down above.
  piece->inlayList = {0};
  EXPECT_TRUE(TipsMgr::IsSwithToInlay(piece, kMsgStillHasGems));
  EXPECT_THAT(player.Alert(), HasSubstr("carries gems"));
}

TEST_F(JourneyWindowsTips, TheTrackersTipKeepsToTheCorner) {
  EXPECT_EQ(TipsMgr::Inst().GetPositionWithAnchor(), Vec3(-340, 200, 0));
  Screen::Resize(2340, 1080);
  // Both results fit a point 300 from the left edge at an interface height of 720: 2340 by 1080
  // scales to a width of 1560, half of that is 780, and 300 less is 480.
  EXPECT_EQ(TipsMgr::Inst().GetPositionWithAnchor(), Vec3(-480, 200, 0));
}

}  // namespace

}  // namespace kelm
