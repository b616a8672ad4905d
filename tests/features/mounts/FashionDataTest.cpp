// The fashion data fed directly: dressing within a position, the records of gains, time changes and losses, the
// collect bonuses and their flags, the look replies, the fashion mall's offers and the fashion page's buttons for a
// fashion that the mall's link names but no fashion offer sells.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Mall.h"
#include "engine/toolkit/controls/Button.h"
#include "features/mounts/RideMgr.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/mounts/fashion/windows/BagFashionPanel.h"
#include "features/mounts/fashion/windows/FashionItem.h"
#include "features/mounts/fashion/windows/UIFashion.h"
#include "features/mounts/surface/UISurface.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "tests/support/InWorld.h"
#include "ui/framework/IWin.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr uint32_t kFestivalDress = 7600201, kHuntersGarb = 7600204, kBlade = 7600202;
constexpr int kGained = 1, kTimeChanged = 2, kLost = 3;

FashionProtoInfo Record(uint32_t id, int left = -10000) {
  FashionProtoInfo record;
  record.set_fashion_id(id);
  record.set_left_time(left);
  return record;
}

// Counts the calls of the look panel's slot.
struct Redraws : Object {
  int count = 0;
  void Redraw() { ++count; }
};

class FashionRules : public InWorld {
 protected:
  void SetUp() override {
    InWorld::SetUp();
    server.Settle();
    fashion.Init();
    RideMgr::Inst().Reset();
  }
  void Change(int operate, const FashionProtoInfo& record) {
    FashionChangeNotify notice;
    notice.set_operate(operate);
    notice.mutable_fashion() = record;
    server.Push(notice);
  }
  void Dress(uint32_t id) {
    FashionDressRsp reply;
    reply.set_retcode(0);
    reply.set_fashion_id(id);
    server.Push(reply);
  }
  FashionData& fashion = FashionData::Instance();
};

TEST_F(FashionRules, OneFashionIsDressedAPositionAndUndressingClearsThePosition) {
  Change(kGained, Record(kFestivalDress));
  Change(kGained, Record(kHuntersGarb, 3600));
  Change(kGained, Record(kBlade));
  Dress(kFestivalDress);
  Dress(kBlade);
  Dress(kHuntersGarb);
  EXPECT_EQ(FashionData::CurDressC, kHuntersGarb);
  EXPECT_EQ(FashionData::CurDressW, kBlade);
  EXPECT_FALSE(fashion.GetFashionInfo(kFestivalDress)->is_dress());
  EXPECT_TRUE(fashion.GetFashionInfo(kHuntersGarb)->is_dress());
  FashionUnDressRsp undress;
  undress.set_retcode(0);
  undress.set_fashion_id(kHuntersGarb);
  server.Push(undress);
  EXPECT_EQ(FashionData::CurDressC, 0u);
  EXPECT_EQ(FashionData::CurDressW, kBlade) << "the other position keeps its fashion";
  EXPECT_FALSE(fashion.GetFashionInfo(kHuntersGarb)->is_dress());
  // A gain rebuilds the records, and the dressed weapon stays dressed; undressing it clears the weapon alone.
  Dress(kHuntersGarb);
  Change(kGained, Record(7600205));
  EXPECT_EQ(FashionData::CurDressW, kBlade);
  EXPECT_EQ(FashionData::CurDressC, kHuntersGarb);
  undress.set_fashion_id(kBlade);
  server.Push(undress);
  EXPECT_EQ(FashionData::CurDressW, 0u);
  EXPECT_EQ(FashionData::CurDressC, kHuntersGarb);
}

// The times left count down by the minute; a fashion owned for good keeps its mark.
TEST_F(FashionRules, TheTimesLeftCountDownEveryMinute) {
  Change(kGained, Record(kHuntersGarb, 3600));
  Change(kGained, Record(kFestivalDress));
  RunSeconds(61);
  EXPECT_LE(fashion.GetFashionInfo(kHuntersGarb)->left_time(), 3540);
  EXPECT_GE(fashion.GetFashionInfo(kHuntersGarb)->left_time(), 3480);
  EXPECT_EQ(fashion.GetFashionInfo(kFestivalDress)->left_time(), -10000);
}

TEST_F(FashionRules, ARepeatedGainKeepsTheFirstRecordAndALossTakesTheLast) {
  Change(kGained, Record(kHuntersGarb, 100));
  Change(kGained, Record(kHuntersGarb, 900));
  EXPECT_EQ(fashion.GetFashionInfo(kHuntersGarb)->left_time(), 100) << "the record nearer the front";
  // A time change goes to the later record, so the first keeps its time.
  Change(kTimeChanged, Record(kHuntersGarb, 50));
  EXPECT_EQ(fashion.GetFashionInfo(kHuntersGarb)->left_time(), 100);
  Change(kLost, Record(kHuntersGarb));
  ASSERT_TRUE(fashion.GetFashionInfo(kHuntersGarb));
  EXPECT_EQ(fashion.GetFashionInfo(kHuntersGarb)->left_time(), 100);
  Change(kLost, Record(kHuntersGarb));
  EXPECT_FALSE(fashion.GetFashionInfo(kHuntersGarb));
  // An unknown operation changes nothing.
  Change(7, Record(kFestivalDress));
  EXPECT_FALSE(fashion.GetFashionInfo(kFestivalDress));
  // A gain that carries no fashion adds no record.
  FashionChangeNotify empty;
  empty.set_operate(kGained);
  server.Push(empty);
  EXPECT_FALSE(fashion.GetFashionInfo(0));
}

TEST_F(FashionRules, CollectBonusesAddUpAndTheFlagMarksOnlyWhatAChangeReaches) {
  // The first change after a login counts what was owned before it as reached already.
  Change(kGained, Record(kFestivalDress));
  EXPECT_TRUE(fashion.getNewClothesCollectAttr) << "from none to one reaches the first row";
  fashion.getNewClothesCollectAttr = false;
  Change(kGained, Record(kHuntersGarb, 3600));
  EXPECT_TRUE(fashion.getNewClothesCollectAttr);
  EXPECT_FALSE(fashion.getNewWeaponCollectAttr);
  EXPECT_EQ(fashion.GetFashionCollectProgress(FashionData::ClothesPosition), "2/2");
  // Every row reached adds up, not only the highest.
  EXPECT_EQ(fashion.GetFashionCollectAttr(FashionData::ClothesPosition), "Defence[48e127]+20[-]\nAttack[48e127]+5[-]");
  EXPECT_EQ(fashion.GetFashionCollectAttr(FashionData::WeaponPosition), "");
  // A loss lowers the count without the flag.
  fashion.getNewClothesCollectAttr = false;
  Change(kLost, Record(kHuntersGarb));
  EXPECT_FALSE(fashion.getNewClothesCollectAttr);
  EXPECT_EQ(fashion.lastActiveClothesNumber, 1);
}

// What was owned at the login is the baseline of the first change: a threshold that it reached already is not new.
TEST_F(FashionRules, AFashionOwnedAtLoginIsNoNewCollectionAtTheFirstChange) {
  struct Case {
    uint32_t owned, gained;
    bool clothesFlag, weaponFlag;
  };
  for (const Case& c : {Case{kBlade, kFestivalDress, true, false}, Case{kFestivalDress, kBlade, false, true}}) {
    GameData::playerProperty()->FashionDataInfo = {Record(c.owned)};
    fashion.Init();
    RideMgr::Inst().Reset();
    Change(kGained, Record(c.gained));
    EXPECT_EQ(fashion.getNewClothesCollectAttr, c.clothesFlag) << c.owned;
    EXPECT_EQ(fashion.getNewWeaponCollectAttr, c.weaponFlag) << c.owned;
    EXPECT_EQ(fashion.lastActiveWeaponNumber, 1) << c.owned;
    EXPECT_EQ(fashion.lastActiveClothesNumber, 1) << c.owned;
  }
}

TEST_F(FashionRules, ARefusedLookKeepsTheLooksAndStillRedrawsThem) {
  auto redraws = New<Redraws>();
  fashion.SufRefresh = {redraws.Get(), &Redraws::Redraw};
  FacadeSelectRsp refused;
  refused.set_ret(18);
  refused.set_weapon(2);
  refused.set_clothes(2);
  server.Push(refused);
  EXPECT_EQ(FashionData::CurDipW, 0u);
  EXPECT_EQ(FashionData::CurDipC, 0u);
  EXPECT_EQ(redraws->count, 1);
  FacadeNotify told;
  told.set_clothes(1);
  server.Push(told);
  EXPECT_EQ(FashionData::CurDipC, 1u);
  EXPECT_EQ(redraws->count, 2);
  fashion.SufRefresh = {};
}

TEST_F(FashionRules, TheFashionOfferIsLookedUpOnTheFirstFashionPageOnly) {
  EXPECT_EQ(FashionData::FindMallId7(7600113), 7600032);
  EXPECT_EQ(FashionData::FindMallId7(180109004), 0);
  ConfigMgr::Inst().MallMall.Put({.id = 7699001, .itemID = 7600117, .mallType = 7699000, .moneyType = 3, .price = 9});
  ConfigMgr::Inst().MallMalltype.Put({.id = 7699000, .groupType = 7, .groupParam = "7699001"});
  EXPECT_EQ(FashionData::FindMallId7(7600117), 0) << "a second page of the kind is not searched";
  EXPECT_EQ(FashionData::TimeDHM(90061), "1 d 1 h 1 min");
}

// The mall's link with no fashion offer for the item: nothing can be given or bought, so the page shows the link as
// any other way of getting the fashion.
TEST_F(FashionRules, AMallLinkWithoutAFashionOfferShowsOnlyTheWayToGetIt) {
  ConfigMgr::Inst().ItemItem.Put({.id = 7699101, .name = "Harvest Cloak", .source = {{.link = 540102065}}});
  ConfigMgr::Inst().EquipFashion.Put({.id = 7699100,
                                      .name = "Harvest cloak",
                                      .profession = 0,
                                      .position = 2,
                                      .item = {{.ID = 7699101}, {.ID = 7699101}},
                                      .displayModel = {{.w = "Model/player/warrior_w", .m = "Model/player/warrior"}}});
  UISurface::DefaultIndex = 1;
  player.Open(WinID::Surface);
  server.Settle();
  const auto page = player.Window<UISurface>(WinID::Surface)->FashionView;
  const int index = page->LI->m_ItemDatas.FindIndex([](const Any& row) {
    const auto config = As<EquipFashionConfig>(row);
    return config && config->id == 7699100;
  });
  ASSERT_GE(index, 0);
  page->ListEvent(index, {});
  EXPECT_EQ(page->MallId, 0);
  EXPECT_TRUE(page->BGet->GetNode()->IsActiveSelf());
  EXPECT_FALSE(page->BBuy->GetNode()->IsActiveSelf());
  EXPECT_FALSE(page->BPresent->GetNode()->IsActiveSelf());
  EXPECT_TRUE(player.Sees("Sold in the mall"));
}

TEST_F(FashionRules, TheCharacterWindowsPanelShowsWhereAFashionNotOwnedIsGot) {
  const std::string ownBody = GameData::playerProperty()->resBody;
  player.Open(WinID::Package);
  server.Settle();
  player.Tap("Fashion");
  player.Settle();
  Ref<BagFashionPanel> panel;
  for (const auto& found :
       UIMgr::Inst().GetWin(WinID::Package)->GetNode()->GetComponentsInChildren<BagFashionPanel>()) {
    panel = found;
  }
  ASSERT_TRUE(panel);
  const int index = panel->LI->m_ItemDatas.FindIndex([](const Any& row) {
    const auto config = As<EquipFashionConfig>(row);
    return config && std::cmp_equal(config->id, kHuntersGarb);
  });
  ASSERT_GE(index, 0);
  UIFashion::Preview = true;
  panel->ListEvent(index, {});
  EXPECT_TRUE(panel->LGet->GetNode()->IsActiveSelf());
  EXPECT_EQ(panel->LGet->GetText(), "Sold in the mall");
  EXPECT_TRUE(panel->LI->CellAt<BagFashionItem>(index)->BGet->GetNode()->IsActiveSelf()) << "not owned";
  ASSERT_NE(GameData::playerProperty()->resBody, ownBody) << "the garb is previewed on the player";
  // Closing the window takes the preview off.
  player.Close(WinID::Package);
  EXPECT_EQ(GameData::playerProperty()->resBody, ownBody);

  // Owned, its cell dresses it.
  Change(kGained, Record(kHuntersGarb));
  player.Open(WinID::Package);
  server.Settle();
  player.Tap("Fashion");
  player.Settle();
  player.Tap("Dress");
  EXPECT_EQ(server.Expect<FashionDressReq>().fashion_id(), kHuntersGarb);
}

}  // namespace
}  // namespace kelm
