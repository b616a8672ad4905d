// The emblems from the player's side: the window from the main screen, an emblem inlaid, strengthened and short of
// gold, a suit completed, a locked grade, emblems melted into essence by quality, and a rare one reset for diamonds.
#include <gmock/gmock.h>

#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/AnimationItemInst.h"
#include "features/emblems/windows/EInlayUI.h"
#include "features/emblems/windows/ESlotUI.h"
#include "features/emblems/windows/EbagEmblemItemUI.h"
#include "features/emblems/windows/EmblemCompose.h"
#include "features/emblems/windows/EmblemComposeItemUI.h"
#include "features/emblems/windows/EmblemFusion.h"
#include "features/emblems/windows/EmblemReborn.h"
#include "features/emblems/windows/EmblemSelectItemData.h"
#include "features/emblems/windows/EmblemSelectItemUI.h"
#include "features/emblems/windows/EmblemSlotItemUI.h"
#include "features/emblems/windows/EmblemUI.h"
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int Emblem(int kind, int level) { return 282000000 + kind * 1000 + level; }
constexpr int kEmberWard = 283010111;  // the first primary suit, at its first level

class EmblemTrip : public LoggingIn {
 protected:
  EmblemTrip() : LoggingIn(LoginScene::Skipped) {
    EnterWorld();
    server.ForgetRequests();
  }

  Ref<EmblemUI> OpenFromTheMainScreen() {
    if (!player.Find("CharacterMenu")) player.Tap("Portrait");
    player.Tap("Emblems");
    server.Expect<ProtoBuf::EmblemInfoReq>();
    server.Settle();
    return player.Window<EmblemUI>(WinID::Emblem);
  }

  Ref<EmblemSlotItemUI> SlotCell(int slotId) {
    const Ref<ItemContainer> list = window->slotPanel()->ListOf(EmblemMgr::Inst().curSlotType);
    for (int i = 0; i < list->m_ItemDatas.Count(); ++i) {
      const auto cell = list->CellAt<EmblemSlotItemUI>(i);
      if (cell && cell->m_slotData->slotID == slotId) return cell;
    }
    return nullptr;
  }
  // The cell of a list whose data names that emblem.
  template <class Cell>
  Ref<Cell> CellOf(const Ref<ItemContainer>& list, const std::function<bool(const Any&)>& holds) {
    for (const Ref<BaseItem>& cell : As<ListItemContainer>(list)->GetAllShow()) {
      if (cell && holds(cell->m_Data)) return As<Cell>(cell);
    }
    return nullptr;
  }
  void InlayFromTheList(int emblemId) {
    const auto cell = CellOf<EbagEmblemItemUI>(window->inlayPanel()->list(), [&](const Any& data) {
      const auto entry = As<EmblemItemData>(data);
      return entry && entry->emblemID == emblemId;
    });
    ASSERT_TRUE(cell) << emblemId;
    player.Tap(cell->GetNode());
    player.Tap("Inlay");
    server.Expect<ProtoBuf::EmblemInlayReq>();
    server.Settle();
    player.Settle();
  }
  Ref<EmblemSelectItemUI> Choosable(const Ref<ItemContainer>& list, int emblemId) {
    return CellOf<EmblemSelectItemUI>(list, [&](const Any& data) {
      const auto entry = As<EmblemSelectItemData>(data);
      return entry && entry->itemdata->emblemID == emblemId;
    });
  }
  uint32_t Attribute(PlayerAttr attribute) { return SandboxWorld::Of(server).PlayerAttribute(attribute); }
  // As the client holds it for the corner of the main screen and the sheet.
  static uint32_t RolesPower() { return GameData::playerProperty()->GetAttr(PlayerAttr::P_FIGHT_POWER); }

  Ref<EmblemUI> window;
};

JOURNEY(EmblemTrip, EmblemInlaidStrengthenedAndWornAsASuitThenMeltedAndReset) {
  // The window opens on the inlay page at the primary grade, on the first open and empty slot.
  window = OpenFromTheMainScreen();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->selSlotID, 10101);
  EXPECT_TRUE(player.Sees("Fits: Attack"));
  player.Tap("Where emblems come from");
  EXPECT_TRUE(player.Sees("Emblem Chest"));
  player.Tap("Sources");
  EXPECT_TRUE(player.Sees("Dropped by the wolves of the meadow"));
  TipsMgr::Inst().Close();
  player.Shot("journeys/emblem-open");

  // An emblem inlaid: its slot shows it with the effect, the sums and the power rise, and the next slot is chosen.
  // The window's power is the emblem's own, Attack 12 at 3 a point, and the role's fight power rises by as much.
  const uint32_t bare = RolesPower();
  InlayFromTheList(Emblem(1, 1));
  ASSERT_TRUE(window->slotPanel()->effect);
  EXPECT_EQ(window->slotPanel()->effect->m_path, "efx290004");
  EXPECT_TRUE(player.Sees("Attack: 12"));
  EXPECT_EQ(window->GetNode()->FindInTree("Total")->GetComponent<sp2dUILabel>()->GetText(), "36");
  EXPECT_EQ(RolesPower(), bare + 36);
  EXPECT_EQ(Attribute(PlayerAttr::P_FIGHT_POWER), bare + 36) << "as the rankings read it";
  EXPECT_EQ(window->selSlotID, 10102);
  EXPECT_TRUE(player.Sees("Fits: Defence"));

  // Strengthened on its own page: the level rises, at a price in gold and essence.
  player.Tap("Strengthen");
  EXPECT_EQ(window->selSlotID, 10101);
  EXPECT_TRUE(player.Sees("Attack  24"));
  const uint32_t gold = Attribute(PlayerAttr::P_GOLD);
  player.Tap("Level up");
  EXPECT_EQ(server.Expect<ProtoBuf::EmblemStrenthReq>().slotId(), 10101u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(Attribute(PlayerAttr::P_GOLD), gold - 1000);
  EXPECT_TRUE(player.Sees("Attack  36"));
  EXPECT_EQ(RolesPower(), bare + 72);
  EXPECT_TRUE(player.Find("efx150012"));
  player.Shot("journeys/emblem-strengthened");
  // Without the gold, the page says so and asks nothing.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 10);
  server.Settle();
  player.Tap(SlotCell(10101)->FindChild("Touch"));
  player.Tap("Level up");
  EXPECT_THAT(player.Alert(), HasSubstr("enough gold"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::EmblemStrenthReq>(), 0);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, gold);
  RunSeconds(3);

  // The rest of a suit inlaid wakes it.
  player.Tap("Slots");
  EXPECT_EQ(window->selSlotID, 10102);
  InlayFromTheList(Emblem(2, 1));
  InlayFromTheList(Emblem(3, 1));
  // Each kind counts at its own worth: Attack 24 at 3, Defence 10 at 2 and Health 60 at a fifth.
  EXPECT_EQ(window->GetNode()->FindInTree("Total")->GetComponent<sp2dUILabel>()->GetText(), "104");
  EXPECT_EQ(RolesPower(), bare + 104);
  EXPECT_THAT(player.Alert(), HasSubstr("Ember Ward"));
  EXPECT_EQ(EmblemMgr::Inst().EmblemCompose()[101], kEmberWard);
  EXPECT_TRUE(player.Sees("Ember Ward"));
  player.Tap("Suits");
  const Ref<ItemContainer> suits = window->composePanel()->suits();
  const auto worn = CellOf<EmblemComposeItemUI>(suits, [](const Any& data) { return As<int>(data) == 1011; });
  ASSERT_TRUE(worn);
  EXPECT_TRUE(player.Sees("Worn"));
  const Ref<Node> mark = worn->GetNode()->FindInTree("Mark");
  ASSERT_TRUE(mark);
  EXPECT_TRUE(mark->IsActiveInHierarchy());
  player.Shot("journeys/emblem-suit");
  RunSeconds(3);
  // The high grade is still locked: the tab says why and springs back.
  player.Tap("Compose/Close");
  player.Tap("High");
  EXPECT_THAT(player.Alert(), HasSubstr("level 30"));
  EXPECT_EQ(window->index(), 0);
  RunSeconds(3);

  // Melting every blue emblem: the gain shows, the icons fly to the essence, and the list loses them.
  player.Tap("Melt");
  player.Tap("By quality").Tap("blue").Tap("Choose");
  EXPECT_TRUE(player.Sees("Chosen: 1"));
  EXPECT_TRUE(player.Sees("15"));
  const uint32_t essence = Attribute(PlayerAttr::P_EMBLEM_ELITE);
  player.Tap("Melt chosen");
  const auto melt = server.Expect<ProtoBuf::EmblemMeltingReq>();
  ASSERT_EQ(melt.item_list().Count(), 1);
  EXPECT_EQ(melt.item_list()[0].itemId(), static_cast<uint32_t>(Emblem(5, 3)));
  server.Settle();
  RunSeconds(1);
  EXPECT_EQ(Attribute(PlayerAttr::P_EMBLEM_ELITE), essence + 15);
  EXPECT_FALSE(Choosable(window->fusionPanel()->GetNode()->GetComponentInChildren<ItemContainer>(), Emblem(5, 3)));
  ASSERT_TRUE(player.Find("efx290007"));
  // The effect plays on the essence of the currency bar, where the icons flew.
  std::string path;
  for (Ref<Node> at = player.Find("efx290007"); at; at = at->Parent()) path = at->Name() + "/" + path;
  EXPECT_THAT(path, HasSubstr("/Other/Amount/Icon/")) << path;
  player.Shot("journeys/emblem-melted");

  // A rare emblem asks before it is chosen to reset; the reset gives the emblem a level below, for diamonds.
  player.Tap("Rebirth");
  const Ref<ItemContainer> reborn = window->rebornPanel()->GetNode()->GetComponentInChildren<ItemContainer>();
  player.Tap(Choosable(reborn, Emblem(6, 4))->GetNode());
  EXPECT_TRUE(player.Sees("Stone Sigil IV is a rare emblem"));
  player.Tap("Choose");
  EXPECT_TRUE(player.Sees("Stone Sigil III"));
  EXPECT_TRUE(player.Sees("40"));
  const uint32_t diamonds = Attribute(PlayerAttr::P_DIAMOND);
  player.Tap("Reset");
  server.Expect<ProtoBuf::EmblemResetReq>();
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Find("efx290006"));
  EXPECT_TRUE(Choosable(reborn, Emblem(6, 4)));
  RunSeconds(1.2f);
  EXPECT_FALSE(Choosable(reborn, Emblem(6, 4)));
  EXPECT_TRUE(Choosable(reborn, Emblem(6, 3)));
  EXPECT_EQ(Attribute(PlayerAttr::P_DIAMOND), diamonds - 40);
  player.Shot("journeys/emblem-reset");
}

}  // namespace
}  // namespace kelm
