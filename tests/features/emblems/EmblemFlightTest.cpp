#include <gmock/gmock.h>

#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemBaseItemTipsUI.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/AnimationItemInst.h"
#include "features/emblems/windows/AnimationItemUI.h"
#include "features/equipment/tips/ItemTipsUI.h"
#include "protocol/Progress.h"
#include "tests/support/InWorld.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using Step = EmblemMgr::EmblemRetnType;

class EmblemFlight : public InWorld {
 protected:
  EmblemFlight() {
    Await("the flight's overlay", [] { return bool(AnimationItemInst::Inst().script()); });
    GameEvent::Inst().AddEventListener(enumGameEvent::Emblem, [this](const Any& change) {
      const Step step = Cast<EmblemMgr::EmblemRetnObj>(change)->type;
      if (step == Step::MeltingDataRefresh) ++refreshes;
      if (step == Step::MeltingEffect) landedAt.Add(Clock::GameTime());
    });
  }
  static void Queue(int flights) {
    for (int i = 0; i < flights; ++i)
      AnimationItemInst::addText({"emblem_ember", Vec3(-300, 100, 0), Vec3(300, 300, 0)});
  }
  static int Flying() {
    const auto flight = AnimationItemInst::Inst().script();
    return flight ? flight->slots().Where([](const emblemItem& slot) { return slot.isStart; }).Count() : -1;
  }

  int refreshes = 0;
  List<double> landedAt;
};

// The template has four sprites: six icons fly four at a time, and the effect waits for the sixth.
TEST_F(EmblemFlight, MoreIconsThanSpritesFlyInTurnAndTheEffectFollowsTheLast) {
  Queue(6);
  const double start = Clock::GameTime();
  AnimationItemInst::TryStart();
  EXPECT_EQ(refreshes, 1);
  RunFrames(1);
  EXPECT_EQ(Flying(), 4);
  // Each icon flies in its own colours, shown where its cell was.
  const Ref<Sprite> first = AnimationItemInst::Inst().script()->sprites()[0];
  EXPECT_TRUE(first->GetNode()->IsActiveSelf());
  EXPECT_FALSE(first->IsGrey());
  EXPECT_EQ(first->SpriteName(), "emblem_ember");
  // It sets out from its cell towards the essence.
  const Vec3 setOut = first->GetNode()->Position();
  EXPECT_LT(setOut.x, 0);
  EXPECT_LT(setOut.y, 200);
  EXPECT_EQ(AnimationItemInst::Inst().script()->waiting(), 2);
  RunSeconds(0.55f);
  EXPECT_EQ(AnimationItemInst::Inst().script()->waiting(), 0);
  EXPECT_TRUE(landedAt.IsEmpty());
  RunSeconds(0.6f);
  ASSERT_EQ(landedAt.Count(), 1);
  EXPECT_GE(landedAt[0] - start, 1.0);
  EXPECT_NEAR(first->GetNode()->Position().x, 300, 0.01);
  EXPECT_NEAR(first->GetNode()->Position().y, 300, 0.01);
  EXPECT_FALSE(AnimationItemInst::Inst().visible);
}

TEST_F(EmblemFlight, ClosingDuringAFlightHidesItAtOnceWithNoEffect) {
  Queue(2);
  AnimationItemInst::TryStart();
  RunFrames(2);
  AnimationItemInst::TryClose();
  EXPECT_FALSE(AnimationItemInst::Inst().visible);
  EXPECT_EQ(AnimationItemInst::Inst().queued(), 0);
  RunSeconds(1);
  EXPECT_TRUE(landedAt.IsEmpty());
  // Started with nothing queued, it raises the effect in its first idle frame.
  AnimationItemInst::TryStart();
  RunSeconds(1);
  EXPECT_EQ(landedAt.Count(), 1);
}

class EmblemTips : public InWorld {};

// The emblem's part of an item's tips: its name, the power and attributes of its own level as its card gives them,
// and the suit of a group it is inlaid in.
TEST_F(EmblemTips, ShowTheEmblemsNamePowerAndTheSuitItIsWornIn) {
  const auto show = [&](const Ptr<BagItem>& item) {
    TipsMgr::Inst().Close();
    TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, Vec3(0), Vec3(0), ETipsShowAlign::Auto, Any(item), Any());
    player.Settle();
  };
  // The slot at the head of the emblem's part shows the emblem described.
  const auto head = [&] {
    const auto tips = player.Window<ItemTipsUI>(WinID::ItemTips);
    return tips->GetNode()
        ->GetComponentInChildren<EmblemBaseItemTipsUI>()
        ->GetNode()
        ->FindInTree("item")
        ->GetComponent<BaseItemUi>();
  };
  const Ptr<BagItem> loose = BagMgr::Inst().NewBagItemFromId(282001002, 1, ItemBindType::NoBind);
  show(loose);
  // Attack is worth 3 a point, as the emblem window and the role's fight power count it: 24 at this level. The
  // first level's 12 is no figure of this emblem.
  EXPECT_TRUE(player.Sees("Ember Sigil II"));
  EXPECT_TRUE(player.Sees("Attack+24"));
  EXPECT_FALSE(player.Sees("Attack+12"));
  EXPECT_FALSE(player.Sees("Base 36"));
  EXPECT_FALSE(player.Sees("In the suit"));
  EXPECT_EQ(head()->mItem, loose);
  EXPECT_EQ(head()->iconObj->SpriteName(), "emblem_ember");
  const Ref<Node> part =
      player.Window<ItemTipsUI>(WinID::ItemTips)->GetNode()->GetComponentInChildren<EmblemBaseItemTipsUI>()->GetNode();
  EXPECT_EQ(part->FindInTree("useLevel")->GetComponent<sp2dUILabel>()->GetText(), "2");
  EXPECT_EQ(part->FindInTree("score")->GetComponent<sp2dUILabel>()->GetText(), "72");
  EXPECT_EQ(part->FindInTree("emblemType")->GetComponent<sp2dUILabel>()->GetText(), "Attack");
  EXPECT_TRUE(player.Sees("Not tradeable"));
  EXPECT_TRUE(player.Sees("An emblem, to inlay in a slot of its kind."));
  // One that may be traded says nothing of it.
  ConfigMgr::GetItemItemCfg(282001002)->tradeControl = 0;
  show(loose);
  EXPECT_FALSE(player.Sees("Not tradeable"));

  ProtoBuf::EmblemSlotUpdate update;
  ProtoBuf::EmblemSlot& slot = update.slot().Emplace();
  slot.set_slotId(10101);
  slot.set_groupId(101);
  slot.set_posId(1);
  slot.set_attrType(952);
  slot.set_open(true);
  slot.set_itemId(282001002);
  EmblemMgr::Inst().NotifyEmblemSlot(update);
  EmblemMgr::Inst().EmblemCompose().Set(101, 283010111);
  show(EmblemMgr::Inst().EmblemLib()[101][0]->item->bagItem);
  EXPECT_EQ(head()->mItem, EmblemMgr::Inst().EmblemLib()[101][0]->item->bagItem);
  EXPECT_TRUE(player.Sees("In the suit"));
  EXPECT_TRUE(player.Sees("Ember Ward"));
  player.Shot("emblems/tips");
  player.Tap("Suit");
  EXPECT_EQ(TipsMgr::Inst().WinTypes(), List<enumTipsType>{enumTipsType::EmblemTips});
}

}  // namespace
}  // namespace kelm
