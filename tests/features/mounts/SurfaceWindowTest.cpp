// The appearance window in the real client against the sandbox: its four pages, the look tabs that nothing worn can
// use, the mount page's buttons, level block and feed panel, and the fashion page's buttons and dress effect.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/RideMgr.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/mounts/fashion/windows/FashionItem.h"
#include "features/mounts/fashion/windows/FashionPanelBase.h"
#include "features/mounts/fashion/windows/UIFashion.h"
#include "features/mounts/fashion/windows/UIModelPanel.h"
#include "features/mounts/surface/GodEquipPanel.h"
#include "features/mounts/surface/SurfacePanel.h"
#include "features/mounts/surface/UISurface.h"
#include "features/mounts/windows/RideFeedPanel.h"
#include "features/mounts/windows/RideListUIItem.h"
#include "features/mounts/windows/RideUIMgr.h"
#include "features/mounts/windows/RideUnlockCardUIMgr.h"
#include "features/trade/mall/MallMainUI.h"
#include "features/trade/mall/MallRideUI.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Character.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "protocol/Trade.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/SToggleButton.h"
#include "ui/widgets/SToggleButtonGroup.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"

namespace kelm {
namespace {

constexpr int kGrey = 8600002, kBlack = 8600001, kSalt = 8600003, kBay = 290100001;
constexpr int kChargerCard = 8600103, kHay = 180106001;
constexpr int kHuntersGarb = 7600204, kHuntersCoat = 7600115;

class SurfaceWindow : public InWorld {
 protected:
  Ref<UISurface> OpenOn(int page) {
    UISurface::DefaultIndex = page;
    player.Open(WinID::Surface);
    server.Settle();
    player.Settle();
    return player.Window<UISurface>(WinID::Surface);
  }
  void Give(int itemId, int count) { BagRows::Stock(server, static_cast<uint32_t>(itemId), count); }
  void Push(const HorseItemInfo& horse) {
    HorseInfoUpdateNotify update;
    update.set_retCode(0);
    update.horsesInfo().Add(horse);
    server.Push(update);
    player.Settle();
  }
  static HorseItemInfo Horse(int id, int level, int exp) {
    HorseItemInfo horse;
    horse.set_horse_id(static_cast<uint32_t>(id));
    horse.set_horse_unlock(true);
    horse.set_forever(true);
    horse.set_level(static_cast<uint32_t>(level));
    horse.set_exp(static_cast<uint32_t>(exp));
    return horse;
  }
  static bool Shown(const Ref<Button>& button) { return button->GetNode()->IsActiveSelf(); }
  static bool Clickable(const Ref<SToggleButtonGroup>& tabs, int index) {
    return tabs->Buttons[index]->GetComponent<Button>()->IsClickable();
  }
  // The figure of that model slot stands on the platform, tilted so that its top is seen.
  static bool OnPlatform(int slot) {
    const auto view = UIModelToTextureMgr::Inst().GetModelItemUIByIndex(slot);
    if (!view || !view->platformObj || !view->platformObj->IsActiveInHierarchy()) return false;
    const float tilt = std::fmod(view->modelParent->LocalEuler().x + 360.0f, 360.0f);
    return std::abs(tilt - 352.0f) < 0.5f;
  }
};

TEST_F(SurfaceWindow, TheMainScreenOpensTheLookPageWhereOnlyWhatIsWornCanBeShown) {
  player.Tap("Portrait").Tap("Looks");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::Surface));
  const auto window = player.Window<UISurface>(WinID::Surface);
  EXPECT_EQ(window->curIndex, 0);
  EXPECT_TRUE(window->PSurface->GetNode()->IsActiveSelf());
  for (const auto& tabs : {window->PSurface->WTabs, window->PSurface->CTabs}) {
    EXPECT_TRUE(Clickable(tabs, 0));
    EXPECT_FALSE(Clickable(tabs, 1)) << "no god equipment is worn";
    EXPECT_FALSE(Clickable(tabs, 2)) << "no fashion is dressed";
    for (const int locked : {1, 2}) {
      const Ref<Node> look = tabs->Buttons[locked]->UnSelected;
      EXPECT_TRUE(look->IsActiveSelf() && look->GetComponent<Sprite>()->IsGrey()) << "tab " << locked << " shows grey";
    }
    EXPECT_FALSE(tabs->Buttons[0]->UnSelected->GetComponent<Sprite>()->IsGrey());
  }
  EXPECT_TRUE(player.Sees("God gear"));
  RunSeconds(1);
  player.Shot("surface-looks");

  // A look tab of the server's choice shows as chosen even when it could not be clicked.
  FashionData::CurDressC = kHuntersGarb;
  FacadeNotify looks;
  looks.set_clothes(2);
  server.Push(looks);
  EXPECT_EQ(window->PSurface->CTabs->Data(), 2);
  EXPECT_TRUE(Clickable(window->PSurface->CTabs, 2));
  EXPECT_EQ(server.Unexpected<FacadeSelectReq>(), 0) << "the redraw asks for nothing";
}

TEST_F(SurfaceWindow, EveryPageFitsASmallScreen) {
  const OffScreen small(854, 480);
  for (const int page : {0, 1, 2, 3}) {
    OpenOn(page);
    RunFrames(2);
    Photograph("surface-page-" + std::to_string(page) + "-854");
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty()) << page;
    player.Close(WinID::Surface);
  }
}

TEST_F(SurfaceWindow, TheMountPagePlacesItsButtonsByWhatTheMountNeeds) {
  const auto page = OpenOn(2)->RideView;
  ASSERT_TRUE(page->selectedRideInfo);
  RunSeconds(1);
  player.Shot("surface-mounts");
  player.Tap("Black Charger");
  RunSeconds(1);
  player.Shot("surface-mounts-charger");
  // A compose mount with no card: compose at the first place, get at the third.
  player.Tap("Bay Courser");
  EXPECT_EQ(page->selectedRideInfo->id, kBay);
  EXPECT_TRUE(page->m_compoundButton->IsActiveSelf());
  EXPECT_EQ(page->m_compoundButton->LocalPosition().x, -209);
  ASSERT_TRUE(Shown(page->m_getButton));
  EXPECT_EQ(page->m_getButton->GetNode()->LocalPosition().x, -49);
  EXPECT_EQ(page->m_unlockCond->GetText(), "Three horseshoes (0/1)");
  EXPECT_TRUE(page->m_lockDesc->IsActiveSelf()) << "a locked mount says how it is unlocked";
  // Too few pieces say so and send nothing.
  player.Tap("Compose");
  EXPECT_TRUE(player.Sees("You need more Courser Horseshoe."));
  EXPECT_EQ(server.Unexpected<PlayerComposeHorseReq>(), 0);

  // The bonuses, with the lock block 13 below them; a mount without bonuses has none.
  player.Tap("Grey Palfrey");
  EXPECT_EQ(page->m_rideAttr->GetText(), "Riding speed +5%");
  EXPECT_EQ(page->m_getPath->GetText(), "Sold in the mall.");
  const Node& space = *page->m_lockDesc->Parent();
  EXPECT_NEAR(SubtreeBounds(*page->m_rideAttr->GetNode()->Parent(), space).Min().y -
                  SubtreeBounds(*page->m_lockDesc, space).Max().y,
              13, 0.5f);
  EXPECT_FLOAT_EQ(page->m_rideInfoBg->Dimensions().y, 120) << "no level lines while locked";

  // Without composing, the get button keeps the middle; one card makes it the unlock button.
  player.Tap("Black Charger");
  EXPECT_EQ(page->m_rideAttr->GetText(), "Riding speed +8%");
  EXPECT_EQ(page->m_getButton->GetNode()->LocalPosition().x, -129);
  Give(kChargerCard, 1);
  player.Tap("Grey Palfrey").Tap("Black Charger");
  EXPECT_TRUE(Shown(page->m_unlockButton));
  EXPECT_FALSE(Shown(page->m_getButton));
  EXPECT_EQ(page->m_unlockCond->GetText(), "A Black Charger card (1/1)");
  // From a locked mount to an owned one, the block says what it gives, not how it is unlocked.
  Push(Horse(kGrey, 1, 0));
  player.Tap("Grey Palfrey");
  EXPECT_FALSE(page->m_lockDesc->IsActiveSelf());
  EXPECT_TRUE(page->m_unlockDesc->IsActiveSelf());
  // The ride button stands under the details, clear of the preview's frame.
  ASSERT_TRUE(Shown(page->m_ridingButton));
  const Node& whole = *page->GetNode();
  EXPECT_GT(SubtreeBounds(*page->m_ridingButton->GetNode(), whole).Min().x,
            SubtreeBounds(*page->m_rotateActor->GetNode()->Parent(), whole).Max().x);
  EXPECT_GE(SubtreeBounds(*page->m_ridingButton->GetNode(), whole).Min().x,
            SubtreeBounds(*page->m_rideInfoBg->GetNode(), whole).Min().x);
}

TEST_F(SurfaceWindow, TheFeedPanelShowsTheLevelsExperienceAndTurnsToTheUpgradeWhenFull) {
  const auto page = OpenOn(2)->RideView;
  Push(Horse(kGrey, 1, 50));
  player.Tap("Grey Palfrey");
  const auto feed = page->rideFeedPanel;
  ASSERT_TRUE(feed->GetNode()->IsActiveSelf());
  EXPECT_EQ(feed->m_expTxt->GetText(), "50/100");
  EXPECT_FLOAT_EQ(feed->m_expSpr->Dimensions().x, feed->m_expBg->Dimensions().x / 2);
  EXPECT_TRUE(feed->m_feedPanel->IsActiveSelf());
  EXPECT_EQ(page->m_curLevel->GetText(), "Lv 1");
  EXPECT_EQ(page->m_nextLevel->GetText(), "Lv 2");
  EXPECT_THAT(page->m_curAttrList->GetText(), testing::HasSubstr("Riding speed +5%"));
  EXPECT_THAT(page->m_nextAttrList->GetText(), testing::HasSubstr("Riding speed +6%"));
  EXPECT_FLOAT_EQ(page->m_rideInfoBg->Dimensions().y, 2 * 25 + 120) << "room for the two lines of the next level";
  // Nothing chosen: feeding says so, and the slot opens the chooser.
  player.Tap("Feed");
  EXPECT_TRUE(player.Sees("Choose something to feed it first."));
  EXPECT_EQ(server.Unexpected<FeedMountReq>(), 0);
  feed->CostItemByClicked();
  EXPECT_TRUE(feed->m_itemChooser->IsActiveSelf());
  // A feed item that the bag lacks cannot be chosen; one it holds can.
  feed->OnSelectCostItem(0, BagMgr::Inst().NewBagItemFromId(kHay, 0, ItemBindType::OutBind));
  EXPECT_EQ(RideMgr::Inst().curCelectFeeditemId, 0);
  Give(kHay, 1);
  feed->OnSelectCostItem(0, BagMgr::Inst().NewBagItemFromId(kHay, 1, ItemBindType::OutBind));
  EXPECT_EQ(RideMgr::Inst().curCelectFeeditemId, kHay);
  EXPECT_TRUE(feed->m_item->numObj->GetNode()->IsActiveSelf()) << "a single one held still shows its count";
  EXPECT_EQ(feed->m_item->numObj->GetText(), "1/1");
  RunSeconds(1);
  player.Shot("surface-mount-feed");
  // The chosen item's slot offers to take it out, which opens the chooser again.
  feed->OnClickCloseBtn();
  player.Tap(feed->m_item->GetNode());
  player.Tap("Extract");
  EXPECT_TRUE(feed->m_itemChooser->IsActiveSelf());
  EXPECT_TRUE(feed->m_item->numObj->GetNode()->IsActiveSelf());
  feed->OnClickCloseBtn();

  // Full experience: the upgrade block; the highest level: one column and no feed panel.
  Push(Horse(kGrey, 1, 100));
  EXPECT_FALSE(feed->m_feedPanel->IsActiveSelf());
  EXPECT_TRUE(feed->m_upLevelPanel->IsActiveSelf());
  player.Tap("Upgrade");
  EXPECT_TRUE(player.Sees("You need more upgrade items."));
  EXPECT_EQ(server.Unexpected<UpgradeMountReq>(), 0);
  Push(Horse(kGrey, 3, 300));
  EXPECT_FALSE(feed->GetNode()->IsActiveSelf());
  EXPECT_EQ(page->m_curLevel->GetText(), "Max Lv");
  EXPECT_FALSE(page->go_attr_right->IsActiveSelf());
  EXPECT_EQ(page->go_attr_left->LocalPosition().x, 70);
  EXPECT_TRUE(player.Sees("Max Lv"));
  // Below the top again, the next level's column is back.
  Push(Horse(kBlack, 1, 0));
  player.Tap("Black Charger");
  EXPECT_TRUE(page->go_attr_right->IsActiveSelf());
  EXPECT_EQ(page->go_attr_left->LocalPosition().x, 0);
}

TEST_F(SurfaceWindow, TwoCardsShowTheCardPanelWhichUnlocksWithTheChosenCardAtOnce) {
  Give(8600101, 1);
  Give(8600102, 1);
  const auto page = OpenOn(2)->RideView;
  const auto cards = page->m_unlockCardUIMgr;
  const auto pickGrey = [&] {
    const int grey = page->m_listItemContainer->m_ItemDatas.FindIndex(
        [](const Any& ride) { return As<RideItemData>(ride)->id == kGrey; });
    page->m_listItemContainer->ClickCell(page->m_listItemContainer->getBaseItem(grey));
    player.Settle();
  };
  pickGrey();
  ASSERT_TRUE(cards->GetNode()->IsActiveSelf());
  EXPECT_FALSE(Shown(page->m_unlockButton));
  EXPECT_EQ(cards->GetNode()->LocalPosition().x, -129) << "above the unlock button's place, under the details";
  ASSERT_TRUE(cards->selectedBagitem);
  EXPECT_EQ(cards->selectedBagitem->id(), 8600101);
  for (const int i : {0, 1}) {
    const auto cell = cards->m_listItemContainer->CellAt<UnlockCardUIItem>(i);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->m_name->GetText(), i == 0 ? "Grey Palfrey (seven days)" : "Grey Palfrey");
    EXPECT_TRUE(cell->m_unbindWord->IsActiveSelf() && !cell->m_bindWord->IsActiveSelf()) << "not bound, " << i;
    EXPECT_EQ(cell->m_selectedIcon->IsActiveSelf(), i == 0) << "only the chosen card is marked, " << i;
    EXPECT_EQ(cell->m_unselectedIcon->IsActiveSelf(), i != 0) << i;
  }
  cards->m_listItemContainer->ClickCell(cards->m_listItemContainer->getBaseItem(1));
  EXPECT_EQ(cards->selectedBagitem->id(), 8600102);
  for (const int i : {0, 1}) {
    const auto cell = cards->m_listItemContainer->CellAt<UnlockCardUIItem>(i);
    EXPECT_EQ(cell->m_selectedIcon->IsActiveSelf(), i == 1) << "the mark follows the tap, " << i;
    EXPECT_EQ(cell->m_unselectedIcon->IsActiveSelf(), i != 1) << i;
  }
  // Another mount and back: the first card again.
  player.Tap("Black Charger");
  pickGrey();
  EXPECT_EQ(cards->selectedBagitem->id(), 8600101);
  cards->OnUnlockButton();
  EXPECT_EQ(server.Expect<PlayerActiveHorseReq>().item_id(), 8600101u);
  EXPECT_EQ(player.Alert(), "") << "no question first";
  // Unlocked, it goes up the list, above the mounts still locked.
  server.Settle();
  player.Settle();
  EXPECT_EQ(As<RideItemData>(page->m_listItemContainer->m_ItemDatas[0])->id, kGrey);
}

TEST_F(SurfaceWindow, TheMountCellsMarkLockAndLevelAndTheCollectPreviewListsTheThresholds) {
  const auto page = OpenOn(2)->RideView;
  PlayerGetHorseInfoRep list;
  list.mutable_horse_info().set_last_horse_id(kGrey);
  list.mutable_horse_info().horse_info().Add(Horse(kGrey, 2, 150));
  list.mutable_horse_info().horse_info().Add(Horse(kSalt, 1, 0));
  server.Push(list);
  player.Settle();
  Ref<RideListUIItem> grey, black, salt;
  for (int i = 0; i < 4; ++i) {
    const auto cell = page->m_listItemContainer->CellAt<RideListUIItem>(i);
    if (cell && cell->rdata && cell->rdata->id == kGrey) grey = cell;
    if (cell && cell->rdata && cell->rdata->id == kBlack) black = cell;
    if (cell && cell->rdata && cell->rdata->id == kSalt) salt = cell;
  }
  ASSERT_TRUE(grey && black && salt);
  EXPECT_TRUE(grey->m_stateUnlock->IsActiveSelf());
  EXPECT_FALSE(grey->m_stateLock->IsActiveSelf());
  EXPECT_TRUE(grey->m_level->GetNode()->IsActiveSelf());
  EXPECT_EQ(grey->m_level->GetText(), "Lv 2");
  EXPECT_TRUE(black->m_stateLock->IsActiveSelf());
  EXPECT_FALSE(black->m_level->GetNode()->IsActiveSelf());
  // The mount ridden now is marked, not the one ridden last: on foot, no cell says "Riding". A locked mount's icon is
  // grey.
  EXPECT_FALSE(grey->m_ridingIcon->IsActiveSelf()) << "ridden last, but the hero is on foot";
  GameData::playerProperty()->f_ride.id = kGrey;
  grey->BindData(grey->rdata);
  salt->BindData(salt->rdata);
  EXPECT_TRUE(grey->m_ridingIcon->IsActiveSelf());
  EXPECT_FALSE(black->m_ridingIcon->IsActiveSelf());
  EXPECT_FALSE(salt->m_ridingIcon->IsActiveSelf()) << "unlocked, but not ridden";
  for (const auto& [cell, locked] : {std::pair{grey, false}, std::pair{black, true}}) {
    EXPECT_EQ(cell->m_rideIcon->IsGrey(), locked) << cell->rdata->id;
    EXPECT_EQ(cell->m_rideIconBg->IsGrey(), locked) << "the quality frame too, " << cell->rdata->id;
  }
  // A name takes the quality of the mount's best card for good.
  EXPECT_EQ(grey->m_name->GetText(), UIUtility::HandlerQuilityTxt(4, "Grey Palfrey"));
  EXPECT_EQ(black->m_name->GetText(), UIUtility::HandlerQuilityTxt(5, "Black Charger"));

  // A threshold newly reached makes the button glow until the list is opened.
  RideMgr::Inst().getNewCollectAttribute = true;
  page->ShowSelectRideInfo();
  EXPECT_TRUE(page->m_lookBtnEffect->IsActiveSelf());
  player.Tap("CollectButton");
  EXPECT_FALSE(page->m_lookBtnEffect->IsActiveSelf());
  EXPECT_TRUE(page->m_collectPrivewTable->IsActiveSelf());
  EXPECT_EQ(page->m_count->GetText(), "2/4");
  // The count sits 25 below the bonuses, and the background holds both.
  const Ref<Node> counter = page->m_count->GetNode()->Parent()->Parent();
  EXPECT_NEAR(SubtreeBounds(*page->m_collectAttr->GetNode()->Parent(), *counter->Parent()).Min().y -
                  SubtreeBounds(*counter, *counter->Parent()).Max().y,
              25, 0.5f);
  EXPECT_NEAR(page->m_rideCollectBg->Dimensions().y,
              SubtreeBounds(*page->m_collectAttr->GetNode()->Parent()->Parent()).size.y + 13, 0.5f);
  EXPECT_TRUE(player.Sees("1 unlocked"));
  EXPECT_TRUE(player.Sees("3 unlocked"));
  // Two mounts unlocked: the row of one is reached, white and green; the row of three is not, grey.
  const auto row = [&](int i) { return page->m_collectListContainer->CellAt<RideCollectListUIItem>(i); };
  ASSERT_TRUE(row(0) && row(1));
  EXPECT_THAT(row(0)->m_leftTxt->GetText(), testing::StartsWith("[fefefe]"));
  EXPECT_THAT(row(0)->m_rightTxt->GetText(), testing::StartsWith("[48e127]"));
  EXPECT_THAT(row(1)->m_leftTxt->GetText(), testing::StartsWith("[999999]"));
  EXPECT_THAT(row(1)->m_rightTxt->GetText(), testing::StartsWith("[999999]"));
  EXPECT_FALSE(RideMgr::Inst().getNewCollectAttribute);
}

// A level that the upgrade table lacks hides the feed panel instead of breaking the page.
TEST_F(SurfaceWindow, AnUnlockedMountWithoutAnUpgradeRowShowsNoFeedPanel) {
  const auto page = OpenOn(2)->RideView;
  player.Tap("Black Charger");
  Push(Horse(kBlack, 0, 0));
  EXPECT_TRUE(Logged("no upgrade row"));
  EXPECT_FALSE(page->rideFeedPanel->GetNode()->IsActiveSelf());
  EXPECT_TRUE(Shown(page->m_ridingButton));
  EXPECT_TRUE(page->m_permanent->IsActiveSelf());
}

TEST_F(SurfaceWindow, TheFashionPageDressesPlaysTheEffectOnceAndShowsItsButtons) {
  Give(kHuntersCoat, 1);
  // Using the item grants the fashion.
  BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(kHuntersCoat, ItemBindType::All)->gid, 1);
  server.Settle();
  ASSERT_TRUE(FashionData::Instance().GetFashionInfo(kHuntersGarb));

  const auto page = OpenOn(1)->FashionView;
  EXPECT_EQ(page->CurrentFashionId, static_cast<uint32_t>(kHuntersGarb)) << "owned fashions come first";
  const auto first = page->LI->CellAt<FashionItem>(0);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->IMGSelected->IsActiveSelf());
  EXPECT_EQ(first->IMGIcon->SpriteName(), "equip_jerkin") << "the item of the player's sex";
  EXPECT_EQ(first->LName->GetText(), UIUtility::HandlerQuilityTxt(5, "Hunter's Garb"));
  // Owned in colour, the others grey and locked; the flag marks what is dressed.
  const auto second = page->LI->CellAt<FashionItem>(1);
  ASSERT_TRUE(second);
  for (const auto& [cell, owned] : {std::pair{first, true}, std::pair{second, false}}) {
    EXPECT_EQ(cell->LFree->GetNode()->IsActiveSelf(), owned);
    EXPECT_EQ(cell->LLock->GetNode()->IsActiveSelf(), !owned);
    EXPECT_EQ(cell->IMGIcon->IsGrey(), !owned);
    EXPECT_EQ(cell->IMGQuality->IsGrey(), !owned);
    EXPECT_FALSE(cell->IMGFlag->IsActiveSelf());
  }
  EXPECT_TRUE(Shown(page->BSuitup));
  EXPECT_FALSE(Shown(page->BGet));

  RunSeconds(1);
  player.Shot("surface-fashion");
  player.Tap("Dress");
  server.Settle();
  EXPECT_EQ(FashionData::CurDressC, static_cast<uint32_t>(kHuntersGarb));
  EXPECT_FALSE(UIFashion::FireEffect) << "one cell took the effect";
  EXPECT_GT(page->LI->CellAt<FashionItem>(0)->IMGIcon->GetNode()->ChildCount(), 0) << "the dressed one";
  EXPECT_TRUE(page->LI->CellAt<FashionItem>(0)->IMGFlag->IsActiveSelf());
  EXPECT_TRUE(Shown(page->BSuitoff));
  EXPECT_TRUE(UIFashion::Preview) << "the redraw skipped its one preview";
  const auto figure = page->GetNode()->GetComponent<UIModelPanel>()->mPlayerOnUI;
  ASSERT_TRUE(figure);
  EXPECT_NE(figure->GetProperty()->resBody, "Model/player/archer") << "the figure is the player's own again";

  // A fashion that the mall's wardrobe sells and the player lacks: both ways to buy it show its price.
  for (const int id : {7600111, 7600112}) {
    ItemItemConfig item = *ConfigMgr::GetItemItemCfg(id);
    item.source = {{.link = 540102065}};
    ConfigMgr::Inst().ItemItem.Put(item);
  }
  player.Tap("Festival Robe");
  EXPECT_TRUE(Shown(page->BPresent) && Shown(page->BBuy));
  const auto self = GameData::playerProperty();
  EXPECT_EQ(figure->GetProperty()->resBody,
            ActorStatic::FashionModel(*ConfigMgr::GetEquipFashionCfg(static_cast<int>(page->CurrentFashionId)),
                                      self->prof() - 1, self->sex()))
      << "the figure tries it on";
  EXPECT_TRUE(page->Num0->IsActiveSelf() && page->Num1->IsActiveSelf());
  EXPECT_FALSE(page->LNum0->GetText().empty());
  EXPECT_EQ(page->LNum0->GetText(), page->LNum1->GetText());
  const std::string price = page->LNum0->GetText();
  // Giving opens the gift window on the offer; buying asks to pay and buys the item of the player's sex.
  player.Tap("Give");
  EXPECT_TRUE(player.Shows(WinID::GiftMallTips));
  player.Close(WinID::GiftMallTips);
  server.Settle();
  player.Settle();
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 1000);
  server.Settle();
  player.Tap("Buy");
  ASSERT_THAT(player.Alert(), testing::HasSubstr("Pay"));
  player.Tap("Pay");
  EXPECT_EQ(server.Expect<Mall_BuyReq>().mall_id(), 7600030u);
  server.Settle();
  player.Settle();
  // Owned for a time, it shows the time left beside the buy button.
  FashionChangeNotify timed;
  timed.set_operate(1);
  timed.mutable_fashion().set_fashion_id(7600201);
  timed.mutable_fashion().set_left_time(3600);
  server.Push(timed);
  player.Tap("Hunter's Garb").Tap("Festival Robe");
  EXPECT_TRUE(Shown(page->BBuy));
  EXPECT_TRUE(page->LTime->GetNode()->IsActiveSelf());
  EXPECT_FALSE(page->LTime->GetText().empty());
  EXPECT_TRUE(page->Num0->IsActiveSelf() && !page->Num1->IsActiveSelf()) << "one price, beside its one button";
  EXPECT_EQ(page->LNum0->GetText(), price);
  timed.set_operate(3);
  server.Push(timed);
  // Owned for good, it can still be given, and shows no time.
  Give(7600111, 1);
  BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(7600111, ItemBindType::All)->gid, 1);
  server.Settle();
  player.Tap("Hunter's Garb").Tap("Festival Robe");
  EXPECT_TRUE(Shown(page->BPresent));
  EXPECT_FALSE(page->LTime->GetNode()->IsActiveSelf());
  EXPECT_TRUE(page->Num0->IsActiveSelf() && !page->Num1->IsActiveSelf());
  EXPECT_EQ(page->LNum0->GetText(), price);

  player.Tap("Weapons");
  EXPECT_EQ(page->GetCurrentEquipType(), FashionData::WeaponPosition);
  EXPECT_TRUE(Shown(page->BGet)) << "a weapon fashion not owned";
  EXPECT_TRUE(page->LGetPath->GetNode()->IsActiveSelf() && page->LGet->GetNode()->IsActiveSelf())
      << "with where it is got";
}

// As the sandbox's tables give it, the Festival Robe names the mall as where it is got, and Get goes there.
TEST_F(SurfaceWindow, AFashionThatTheMallSellsNamesItAndGetOpensTheMallsFashions) {
  const auto page = OpenOn(1)->FashionView;
  player.Tap("Festival Robe");
  ASSERT_TRUE(Shown(page->BGet));
  EXPECT_EQ(page->LGet->GetText(), "Sold in the mall");
  player.Tap(page->BGet->GetNode());
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Mall));
  EXPECT_TRUE(player.Sees("Festival Robe"));
}

// A class with no weapon fashions sees an empty weapon tab, which keeps nothing of the clothes chosen before.
TEST_F(SurfaceWindow, ATabWithNoFashionsOffersNothingOfTheOtherTab) {
  Give(kHuntersCoat, 1);
  BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(kHuntersCoat, ItemBindType::All)->gid, 1);
  server.Settle();
  for (const auto& row : FashionData::Instance().FashionListData(FashionData::WeaponPosition)) {
    EquipFashionConfig another = *row;
    another.profession = 99;
    ConfigMgr::Inst().EquipFashion.Put(another);
  }
  const auto page = OpenOn(1)->FashionView;
  ASSERT_TRUE(Shown(page->BSuitup));
  ASSERT_TRUE(page->LTime->GetNode()->IsActiveSelf()) << "the garb is owned for seven days";
  player.Tap("Weapons");
  ASSERT_EQ(page->LI->m_ItemDatas.Count(), 0);
  RunSeconds(2);
  for (const auto& button : {page->BSuitup, page->BSuitoff, page->BGet, page->BPresent, page->BBuy}) {
    EXPECT_FALSE(Shown(button));
  }
  EXPECT_FALSE(page->LTime->GetNode()->IsActiveSelf()) << "the garb's time is not the tab's";
  EXPECT_FALSE(page->LGet->GetNode()->IsActiveSelf());
  EXPECT_FALSE(page->Num0->IsActiveSelf());
}

TEST_F(SurfaceWindow, TheGodEquipmentPageComposesOnlyWithEnoughChips) {
  FashionData::JumpGodEquipCompose(false);
  server.Settle();
  player.Settle();
  const auto page = player.Window<UISurface>(WinID::Surface)->GodEquipView;
  EXPECT_EQ(page->curIndex, 1) << "the clothes";
  EXPECT_FALSE(page->BCompose->IsClickable());
  EXPECT_FALSE(page->LGetPath->GetNode()->IsActiveSelf() || page->LGet->GetNode()->IsActiveSelf())
      << "the god page names no way to get a piece";
  // The weapon has two bonuses and the clothes one: back on the clothes, the second row is empty again.
  player.Tap(page->LI->CellAt<GodEquipPanelItem>(0)->GetNode());
  EXPECT_EQ(page->curIndex, 0);
  EXPECT_FALSE(page->LPropertyValue[1]->GetText().empty());
  player.Tap(page->LI->CellAt<GodEquipPanelItem>(1)->GetNode());
  EXPECT_EQ(page->curIndex, 1);
  EXPECT_EQ(page->LPropertyName[1]->GetText(), "");
  EXPECT_EQ(page->LPropertyValue[1]->GetText(), "");
  EXPECT_FALSE(page->LI->CellAt<GodEquipPanelItem>(0)->IMGSelected->IsActiveSelf()) << "one piece is marked";
  EXPECT_TRUE(page->LI->CellAt<GodEquipPanelItem>(1)->IMGSelected->IsActiveSelf());
  Give(7610002, 3);
  page->Refresh();
  EXPECT_TRUE(page->BCompose->IsClickable());
  RunSeconds(1);
  player.Shot("surface-god");
  player.Tap("Compose");
  server.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(7610201), 1);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(7610002), 0);
  EXPECT_FALSE(page->BCompose->IsClickable()) << "the page read the bag again";
  // The piece now held shows in colour; the others stay grey.
  int coloured = 0;
  for (int i = 0; const auto cell = page->LI->CellAt<GodEquipPanelItem>(i); ++i) {
    EXPECT_EQ(cell->IMGQuality->IsGrey(), cell->IMGIcon->IsGrey()) << "the frame follows the icon, " << i;
    if (!cell->IMGIcon->IsGrey()) ++coloured;
  }
  EXPECT_EQ(coloured, 1);
  // Opening again from the main screen's way starts on the look page.
  player.Close(WinID::Surface);
  FashionData::Instance().OpenSurface();
  player.Settle();
  EXPECT_EQ(player.Window<UISurface>(WinID::Surface)->curIndex, 0);
  // Another tab hides the page, and the piece previewed on the player goes with it.
  const std::string ownBody = GameData::playerProperty()->resBody;
  player.Close(WinID::Surface);
  FashionData::JumpGodEquipCompose(false);
  player.Settle();
  ASSERT_TRUE(page->GetNode()->IsActiveSelf());
  ASSERT_NE(GameData::playerProperty()->resBody, ownBody) << "the god clothes are previewed";
  player.Tap("Looks");
  EXPECT_FALSE(page->GetNode()->IsActiveSelf());
  EXPECT_EQ(GameData::playerProperty()->resBody, ownBody);
}

TEST_F(SurfaceWindow, ATimedUnlockRunsOutOnTheServersClock) {
  // A card of four seconds in place of the week's.
  ItemItemConfig card = *ConfigMgr::GetItemItemCfg(8600101);
  card.functionValue = "8600002,4";
  ConfigMgr::Inst().ItemItem.Put(card);
  OpenOn(2);
  Give(8600101, 2);
  const auto useCard = [] {
    BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(8600101, ItemBindType::All)->gid, 1);
  };
  useCard();
  server.Settle();
  ASSERT_EQ(RideMgr::Inst().GetRieInfo(kGrey)->unlockState, 1);
  // A second card while the first runs adds its time.
  RunSeconds(2);
  useCard();
  server.Settle();
  RunSeconds(4);
  server.Settle();
  ASSERT_EQ(RideMgr::Inst().GetRieInfo(kGrey)->unlockState, 1) << "eight seconds in all";
  player.Close(WinID::Surface);
  RideMgr::Inst().rideUp(kGrey, false);
  server.Settle();
  player.Settle();
  ASSERT_EQ(RideMgr::Inst().idUse(), kGrey);
  RunSeconds(3);
  server.Settle();
  EXPECT_EQ(RideMgr::Inst().GetRieInfo(kGrey)->unlockState, 0);
  EXPECT_TRUE(player.Sees("Your Grey Palfrey's time is up."));
  EXPECT_EQ(RideMgr::Inst().idUse(), 0) << "the player is on foot again";
  // The server no longer feeds or raises it.
  Give(kHay, 1);
  Give(180106101, 1);
  for (const bool upgrade : {false, true}) {
    RunSeconds(3);
    upgrade ? RideMgr::Inst().RequestUpRide(kGrey, 180106101, 1) : RideMgr::Inst().RequestFeedRide(kGrey, kHay, 1);
    server.Settle();
    player.Settle();
    EXPECT_TRUE(player.Sees("That mount is still locked.")) << (upgrade ? "upgrade" : "feed");
  }
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kHay), 1);
}

// What a mount cannot take, the server refuses with its reason, and it keeps the items.
TEST_F(SurfaceWindow, TheServerRefusesWhatAMountCannotTake) {
  constexpr int kBeet = 180106003, kCharm = 180106101;
  const auto refused = [&](const std::function<void()>& ask, const std::string& reason) {
    RunSeconds(3);
    ask();
    server.Settle();
    player.Settle();
    EXPECT_TRUE(player.Sees(reason)) << reason;
  };
  refused([] { RideMgr::Inst().rideUp(kGrey, false); }, "That mount is still locked.");
  EXPECT_EQ(RideMgr::Inst().idUse(), 0);
  refused(
      [] {
        PlayerActiveHorseReq unlock;
        unlock.set_item_id(kChargerCard);
        GameNetWork::Inst().SendDataToLogicServer(unlock);
      },
      "That item is no longer in your bag.");
  EXPECT_EQ(RideMgr::Inst().GetRieInfo(kBlack)->unlockState, 0) << "no card was used";

  Give(kChargerCard, 1);
  BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(kChargerCard, ItemBindType::All)->gid, 1);
  Give(kBeet, 3);
  refused([] { RideMgr::Inst().RequestUpRide(kBlack, kCharm, 1); }, "It needs more experience first.");
  for (int i = 0; i < 2; ++i) RideMgr::Inst().RequestFeedRide(kBlack, kBeet, 1);
  server.Settle();
  ASSERT_EQ(RideMgr::Inst().GetRieInfo(kBlack)->exp, 120) << "the level's top, not 200";
  refused([] { RideMgr::Inst().RequestFeedRide(kBlack, kBeet, 1); }, "It has eaten all it can at this level.");
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kBeet), 1);
  refused([] { RideMgr::Inst().RequestUpRide(kBlack, kCharm, 1); }, "You do not have that many.");
  EXPECT_EQ(RideMgr::Inst().GetRieInfo(kBlack)->level, 1);
  Give(kCharm, 1);
  refused([] { RideMgr::Inst().RequestFeedRide(kBlack, kCharm, 1); }, "You do not have that many.");
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kCharm), 1) << "a charm is no food";
  RideMgr::Inst().RequestUpRide(kBlack, kCharm, 1);
  server.Settle();
  ASSERT_EQ(RideMgr::Inst().GetRieInfo(kBlack)->level, 2);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kCharm), 0) << "the rise took the charm";
  refused([] { RideMgr::Inst().RequestFeedRide(kBlack, kBeet, 1); }, "It has eaten all it can at this level.");
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kBeet), 1) << "the top level eats nothing";
}

// Composing a mount needs a free place in the bag; the last free place is enough.
TEST_F(SurfaceWindow, AComposeWithAFullBagSaysSoAndSendsNothing) {
  Give(8600105, 3);
  const auto page = OpenOn(2)->RideView;
  player.Tap("Bay Courser");
  SandboxBag& bag = SandboxBag::Of(server);
  while (const auto place = bag.FreePlace()) {
    ItemProtoInfo boots = SandboxBag::Piece(190101004);
    boots.set_index(*place);
    bag.Put(server, boots);
  }
  server.Settle();
  player.Settle();
  ASSERT_EQ(BagMgr::Inst().LeftGridInBag(), 0);
  player.Tap("Compose");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("Your bag is full."));
  EXPECT_EQ(server.Unexpected<PlayerComposeHorseReq>(), 0);
  EXPECT_TRUE(page->m_compoundButton->IsActiveSelf());

  bag.Take(server, 190101004, 1);
  server.Settle();
  player.Settle();
  ASSERT_EQ(BagMgr::Inst().LeftGridInBag(), 1);
  player.Tap("Compose");
  EXPECT_EQ(server.Expect<PlayerComposeHorseReq>().horse_id(), static_cast<uint32_t>(kBay));
}

// Only the chosen mount is circled, the first one too; back from another page its figure stands at once.
TEST_F(SurfaceWindow, OnlyTheChosenMountIsCircledAndItsFigureComesBackWithThePage) {
  const auto page = OpenOn(2)->RideView;
  const auto circled = [&] {
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) {
      const auto cell = page->m_listItemContainer->CellAt<RideListUIItem>(i);
      if (cell && cell->rdata && cell->m_selectedCircle->IsActiveSelf()) ids.push_back(cell->rdata->id);
    }
    return ids;
  };
  ASSERT_TRUE(page->selectedRideInfo);
  EXPECT_THAT(circled(), testing::ElementsAre(page->selectedRideInfo->id));
  player.Tap("Black Charger").Tap("Grey Palfrey");
  EXPECT_THAT(circled(), testing::ElementsAre(kGrey));
  ASSERT_NE(page->_modelIndex, -1);
  EXPECT_TRUE(OnPlatform(page->_modelIndex));
  const auto looks = player.Window<UISurface>(WinID::Surface)->PSurface->GetNode()->GetComponent<UIModelPanel>();
  player.Tap("Looks");
  EXPECT_TRUE(OnPlatform(looks->mModelIndex)) << "the player's own figure";
  player.Tap("Mounts");
  EXPECT_NE(page->_modelIndex, -1) << "before the list is answered";
}

// A closed mount function keeps the page shown; the other pages do not ask for it.
TEST_F(SurfaceWindow, ALockedMountFunctionKeepsThePageAndLeavesTheOthersOpen) {
  const auto window = OpenOn(0);
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = static_cast<int>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_OPEN_HORSE_LEVEL),
       .openTips = "This is not open yet.",
       .taskid = "910004"});
  player.Tap("Mounts");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("not open"));
  EXPECT_EQ(window->curIndex, 0);
  EXPECT_FALSE(window->RideView->GetNode()->IsActiveSelf());
  player.Tap("Fashion");
  EXPECT_EQ(window->curIndex, 1);
  EXPECT_TRUE(window->FashionView->GetNode()->IsActiveSelf());
  // The openers of a locked function open nothing; the fashion's opener opens its page.
  player.Close(WinID::Surface);
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = static_cast<int>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_GOD_EQUIP),
       .openTips = "This is not open yet.",
       .taskid = "910004"});
  for (const auto& open :
       {+[] { FashionData::Instance().JumpRide(); }, +[] { FashionData::JumpGodEquipCompose(true); }}) {
    open();
    player.Settle();
    EXPECT_FALSE(player.Shows(WinID::Surface));
  }
  Push(Horse(kGrey, 1, 0));
  EXPECT_EQ(RideMgr::Inst().getAutoRideId(), 0) << "nothing to ride from the joystick";
  FashionData::Instance().JumpFashion();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Surface));
  EXPECT_EQ(player.Window<UISurface>(WinID::Surface)->curIndex, 1);
}

// The server dresses only a fashion that the player owns.
TEST_F(SurfaceWindow, AFashionNotOwnedIsNotDressed) {
  FashionData::Instance().OnFashionDressReq(static_cast<uint32_t>(kHuntersGarb));
  server.Settle();
  player.Settle();
  EXPECT_EQ(FashionData::CurDressC, 0u);
  EXPECT_FALSE(FashionData::Instance().GetFashionInfo(kHuntersGarb));
}

// Mounts and fashions are the role's own: another role of the account has none of them, and the first gets its own
// back, with the mount it rode last.
TEST_F(SurfaceWindow, EachRoleKeepsItsOwnMountsAndFashions) {
  Give(kChargerCard, 1);
  BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(kChargerCard, ItemBindType::All)->gid, 1);
  Give(kHuntersCoat, 1);
  BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(kHuntersCoat, ItemBindType::All)->gid, 1);
  server.Settle();
  player.Settle();
  ASSERT_EQ(RideMgr::Inst().GetRieInfo(kBlack)->unlockState, 1);
  player.Close(WinID::Surface);
  RideMgr::Inst().rideUp(kBlack, false);
  FashionData::Instance().OnFashionDressReq(kHuntersGarb);
  server.Settle();
  player.Settle();
  ASSERT_EQ(RideMgr::Inst().idUse(), kBlack);
  ASSERT_EQ(FashionData::CurDressC, static_cast<uint32_t>(kHuntersGarb));
  RideMgr::Inst().rideDown(0);
  server.Settle();

  const SandboxRole& first = Role();
  EnterAgainAs(*server.State<Accounts>().AddRole(Account(), "Brenna", 5, 2));
  EXPECT_EQ(RideMgr::Inst().GetRieInfo(kBlack)->unlockState, 0) << "before the list comes";
  EXPECT_EQ(RideMgr::Inst().idLast, 0);
  EXPECT_FALSE(FashionData::Instance().GetFashionInfo(kHuntersGarb));
  EXPECT_EQ(FashionData::CurDressC, 0u);
  const auto page = OpenOn(2)->RideView;
  EXPECT_EQ(RideMgr::Inst().GetActiveNumber(), 0);
  EXPECT_TRUE(Shown(page->m_getButton) || Shown(page->m_unlockButton)) << "nothing to ride";
  player.Close(WinID::Surface);

  EnterAgainAs(first);
  OpenOn(2);
  EXPECT_EQ(RideMgr::Inst().GetRieInfo(kBlack)->unlockState, 1);
  EXPECT_EQ(RideMgr::Inst().idLast, kBlack) << "the mount ridden last";
  EXPECT_EQ(FashionData::CurDressC, static_cast<uint32_t>(kHuntersGarb));
}

// The page's other buttons: getting a mount where it is sold or found, dismounting, the collect table with the figure
// out of its way, and the window's close button.
TEST_F(SurfaceWindow, TheMountPagesButtonsGoWhereTheMountIsGotAndDismount) {
  const auto page = OpenOn(2)->RideView;
  player.Tap("Black Charger").Tap("Get");
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Mall)) << "its cards are sold in the mall";
  const auto offer = player.Window<MallMainUI>(WinID::Mall)->ride->selectedRideInfo;
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->id, 8600001) << "the mall opens on the Black Charger, not on the first mount";
  player.Close(WinID::Mall);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Surface)) << "back from the mall";
  player.Tap("Bay Courser").Tap("Get");
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::AuctionHouse)) << "the Bay Courser's own link";
  player.Close(WinID::AuctionHouse);
  server.Settle();
  player.Settle();

  // The figure is drawn above the page: it stands aside while the collect table is open, a mount's news meanwhile
  // included, and comes back on its platform when the table closes.
  ASSERT_NE(page->_modelIndex, -1);
  player.Tap("CollectButton");
  ASSERT_TRUE(page->m_collectPrivewTable->IsActiveSelf());
  EXPECT_EQ(page->_modelIndex, -1);
  EXPECT_FALSE(UIModelToTextureMgr::Inst().HasModelShow());
  page->ShowSelectRideInfo();
  EXPECT_FALSE(UIModelToTextureMgr::Inst().HasModelShow()) << "redrawn under the table";
  player.TapAt({-520, 0});
  EXPECT_FALSE(page->m_collectPrivewTable->IsActiveSelf());
  ASSERT_NE(page->_modelIndex, -1);
  EXPECT_TRUE(OnPlatform(page->_modelIndex));

  Give(kChargerCard, 1);
  BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(kChargerCard, ItemBindType::All)->gid, 1);
  server.Settle();
  player.Close(WinID::Surface);
  RideMgr::Inst().rideUp(kBlack, false);
  server.Settle();
  player.Settle();
  ASSERT_EQ(RideMgr::Inst().idUse(), kBlack);
  OpenOn(2);
  player.Tap("Black Charger");
  ASSERT_TRUE(Shown(page->m_unRidingButton));
  EXPECT_FALSE(Shown(page->m_ridingButton));
  player.Tap("Dismount");
  server.Expect<PlayerDisMountHorseReq>();
  server.Settle();
  player.Settle();
  EXPECT_EQ(RideMgr::Inst().idUse(), 0);
  EXPECT_FALSE(player.Shows(WinID::Surface)) << "a change of mount closes the window";

  OpenOn(2);
  player.Tap("UISurface/Close");
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Surface));
}

// A page covered by a screen that it opened, the mall say, shows its list again when it comes back.
TEST_F(SurfaceWindow, APageCoveredByTheMallShowsItsListAgainOnItsReturn) {
  for (const int index : {1, 2, 3}) {
    const auto window = OpenOn(index);
    const Ref<ItemContainer> list = index == 1   ? Ref<ItemContainer>(window->FashionView->LI)
                                    : index == 2 ? Ref<ItemContainer>(window->RideView->m_listItemContainer)
                                                 : Ref<ItemContainer>(window->GodEquipView->LI);
    ASSERT_TRUE(list->getBaseItem(0)) << index;
    player.Open(WinID::Mall);
    ASSERT_FALSE(player.Shows(WinID::Surface));
    player.Close(WinID::Mall);
    server.Settle();
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::Surface)) << index;
    EXPECT_TRUE(list->getBaseItem(0) && list->getBaseItem(1)) << "page " << index;
    player.Close(WinID::Surface);
  }
}

// A second item of a timed fashion adds its days; the page undresses it, and its collect list marks the rows reached
// for the position shown.
TEST_F(SurfaceWindow, TheFashionPageUndressesAndItsCollectListMarksTheRowsReached) {
  Give(kHuntersCoat, 2);
  for (int i = 0; i < 2; ++i) {
    BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(kHuntersCoat, ItemBindType::All)->gid, 1);
    server.Settle();
  }
  const auto page = OpenOn(1)->FashionView;
  ASSERT_EQ(page->CurrentFashionId, static_cast<uint32_t>(kHuntersGarb));
  EXPECT_THAT(page->LTime->GetText(), testing::AnyOf(testing::StartsWith("13 d"), testing::StartsWith("14 d")))
      << "two weeks";
  player.Tap("Dress");
  server.Settle();
  ASSERT_TRUE(Shown(page->BSuitoff));
  player.Tap("Undress");
  server.Settle();
  player.Settle();
  EXPECT_EQ(FashionData::CurDressC, 0u);
  EXPECT_TRUE(Shown(page->BSuitup));
  EXPECT_FALSE(Shown(page->BSuitoff));

  // The first clothes reached the row of one: the button glows until the list is opened.
  EXPECT_TRUE(page->m_lookBtnEffect->IsActiveSelf());
  player.Tap("LookBonuses");
  EXPECT_FALSE(page->m_lookBtnEffect->IsActiveSelf());
  EXPECT_FALSE(FashionData::Instance().getNewClothesCollectAttr);
  ASSERT_TRUE(page->m_collectPreviewWindow->IsActiveSelf());
  const auto row = [&](int i) { return page->m_collectPreviewContainer->CellAt<FashionCollectListUIItem>(i); };
  ASSERT_TRUE(row(0) && row(1));
  EXPECT_EQ(row(0)->m_leftTxt->GetText(), "[fefefe]1 clothes[-]");
  EXPECT_EQ(row(0)->m_rightTxt->GetText(), "[48e127]Defence +10[-]");
  EXPECT_EQ(row(1)->m_leftTxt->GetText(), "[999999]2 clothes[-]");
  EXPECT_EQ(row(1)->m_rightTxt->GetText(), "[999999]Defence +10\nAttack +5[-]");
  player.TapAt({-520, 0});
  EXPECT_FALSE(page->m_collectPreviewWindow->IsActiveSelf());
  // The weapons' list counts weapons, of which none is owned.
  player.Tap("Weapons").Tap("LookBonuses");
  ASSERT_TRUE(row(0));
  EXPECT_EQ(row(0)->m_leftTxt->GetText(), "[999999]1 weapons[-]");
}

// The server refuses what cannot be: undressing a fashion not dressed, a look that nothing worn can show, and god
// equipment from the wrong chips or into a full bag.
TEST_F(SurfaceWindow, TheServerRefusesLooksAndPiecesThatCannotBe) {
  constexpr int kFestivalRobe = 7600111, kFestivalDress = 7600201, kSilkScrap = 7610002, kDawnPlate = 7610201;
  for (const int item : {kHuntersCoat, kFestivalRobe}) {
    Give(item, 1);
    BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(item, ItemBindType::All)->gid, 1);
    server.Settle();
  }
  FashionData::Instance().OnFashionDressReq(kFestivalDress);
  server.Settle();
  ASSERT_EQ(FashionData::CurDressC, static_cast<uint32_t>(kFestivalDress));
  FashionData::Instance().OnFashionUnDressReq(kHuntersGarb);
  server.Settle();
  EXPECT_EQ(FashionData::CurDressC, static_cast<uint32_t>(kFestivalDress)) << "the garb was not dressed";

  // No fashion on the weapon and no god piece at all: those looks stay the equipment's.
  FashionData::Instance().SurfaceSelectReq(FashionData::WeaponPosition, 2);
  FashionData::Instance().SurfaceSelectReq(FashionData::ClothesPosition, 1);
  server.Settle();
  EXPECT_EQ(FashionData::CurDipW, 0u);
  EXPECT_EQ(FashionData::CurDipC, 0u);

  Give(kSilkScrap, 3);
  FashionData::Instance().ComposeGodEquipReq(kDawnPlate, 7610001);
  server.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kDawnPlate), 0) << "the weapon's chips for the clothes";
  SandboxBag& bag = SandboxBag::Of(server);
  while (const auto place = bag.FreePlace()) {
    ItemProtoInfo boots = SandboxBag::Piece(190101004);
    boots.set_index(*place);
    bag.Put(server, boots);
  }
  server.Settle();
  FashionData::Instance().ComposeGodEquipReq(kDawnPlate, kSilkScrap);
  server.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kDawnPlate), 0) << "no place for it";
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kSilkScrap), 3);
}

}  // namespace
}  // namespace kelm
