#include <gmock/gmock.h>

#include <map>
#include <tuple>

#include "base/Format.h"
#include "config/lookups/FightPower.h"
#include "config/tables/Emblem.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Msg.h"
#include "config/tables/Skill.h"
#include "core/utility/Attributes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/EmblemWinparam.h"
#include "features/emblems/windows/AnimationItemInst.h"
#include "features/emblems/windows/EAttributeUI.h"
#include "features/emblems/windows/EInlayUI.h"
#include "features/emblems/windows/EIntensityUI.h"
#include "features/emblems/windows/ESlotUI.h"
#include "features/emblems/windows/EmblemBaseItemUI.h"
#include "features/emblems/windows/EmblemCompose.h"
#include "features/emblems/windows/EmblemComposeBaseitemUI.h"
#include "features/emblems/windows/EmblemComposeItemUI.h"
#include "features/emblems/windows/EmblemFusion.h"
#include "features/emblems/windows/EmblemReborn.h"
#include "features/emblems/windows/EmblemSelectItemData.h"
#include "features/emblems/windows/EmblemSelectItemUI.h"
#include "features/emblems/windows/EmblemUI.h"
#include "features/equipment/tips/ItemTipsUI.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestServer.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using Module = EmblemLibrary::EModuleType;
using testing::HasSubstr;

[[maybe_unused]] constexpr int Emblem(int kind, int level) { return 282000000 + kind * 1000 + level; }

class EmblemWindow : public InWorld {
 protected:
  Ref<EmblemUI> Open(Module module = Module::EInlay) {
    EmblemMgr::Inst().OpenEmblemInfo(module);
    server.Expect<ProtoBuf::EmblemInfoReq>();
    server.Settle();
    player.Settle();
    return player.Window<EmblemUI>(WinID::Emblem);
  }
  // The emblems of the pouch that a first visit gives, by kind and level, and how many.
  int Held(int id) { return BagMgr::Inst().GetBagItemCount(id); }
};

TEST_F(EmblemWindow, TheInlayPageStartsFromTheFirstOpenEmptySlotAndListsTheEmblemsOfItsType) {
  const Ref<EmblemUI> window = Open();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->m_curModule, Module::EInlay);
  EXPECT_EQ(window->selSlotID, 10101);
  EXPECT_TRUE(player.Sees("Fits: Attack"));
  EXPECT_TRUE(player.Sees("Where emblems come from"));
  player.Shot("emblems/inlay");
}

// While the emblems are locked, asking for their window says when they open and asks the server nothing.
TEST_F(EmblemWindow, WhileLockedAskingForTheWindowSaysWhenItOpens) {
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = 640170005, .openTips = "The emblems open at level 20.", .unlockLevel = 20});
  EmblemMgr::Inst().OpenEmblemInfo(Module::EInlay);
  EXPECT_THAT(player.Alert(), HasSubstr("20"));
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::EmblemInfoReq>(), 0);
  EXPECT_FALSE(player.Shows(WinID::Emblem));
}

// A suit that names a kind of emblem the table lacks is shown without it, and the fault is logged.
TEST_F(EmblemWindow, ASuitNamingAnUnknownKindIsLogged) {
  EmblemZuheConfig suit = *ConfigMgr::GetEmblemZuheCfg(1011);
  suit.needEmblemSubID[0] = 9999;
  ConfigMgr::Inst().EmblemZuhe.Put(suit);
  Open(Module::ComposeList);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("No emblem 9999")));
}

// Each page names itself at the top of the window, in its own colours.
TEST_F(EmblemWindow, EachPageShowsItsTitle) {
  const Ref<EmblemUI> window = Open();
  ASSERT_TRUE(window);
  const Ref<Sprite> title = window->GetNode()->FindInTree("m_pageTitleTxt")->GetComponent<Sprite>();
  for (const auto& [tab, sprite] : {std::pair{"Strengthen", "wenzhang_qiangh_bt"},
                                    std::pair{"Melt", "wenzhang_rongl_bt"}, std::pair{"Slots", "duanzao_xiangqz"}}) {
    player.Tap(tab);
    EXPECT_EQ(title->SpriteName(), sprite) << tab;
    EXPECT_FALSE(title->IsGrey()) << tab;
  }
}

TEST_F(EmblemWindow, EveryPageFitsASmallScreen) {
  const OffScreen small(854, 480);
  const Ref<EmblemUI> window = Open();
  for (const auto& [tab, name] : {std::pair{"Slots", "inlay"}, std::pair{"Strengthen", "strengthen"},
                                  std::pair{"Melt", "melt"}, std::pair{"Rebirth", "rebirth"}}) {
    player.Tap(tab);
    Photograph(std::string("emblems/") + name + "-854");
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty()) << tab;
  }
  player.Tap("Slots").Tap("Suits");
  Photograph("emblems/suits-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

ProtoBuf::EmblemSlot SlotRecord(int slotId, bool open, int itemId = 0) {
  ProtoBuf::EmblemSlot slot;
  slot.set_slotId(static_cast<uint32_t>(slotId));
  slot.set_groupId(static_cast<uint32_t>(slotId / 100));
  slot.set_posId(static_cast<uint32_t>(slotId % 100));
  slot.set_attrType(0);
  slot.set_open(open);
  slot.set_itemId(static_cast<uint32_t>(itemId));
  return slot;
}

void PushSlots(TestServer& server, std::initializer_list<ProtoBuf::EmblemSlot> slots) {
  ProtoBuf::EmblemSlotUpdate update;
  for (const auto& slot : slots) update.slot().Add(slot);
  server.Push(update);
  server.Settle();
}

// With the first slot locked and the others filled, nothing is chosen: no opening is explained unasked, and the page
// shows that no slot is chosen rather than offering the emblems of another slot.
TEST_F(EmblemWindow, AnInlayPageWithNoFreeSlotAndTheFirstLockedChoosesNone) {
  const Ref<EmblemUI> window = Open();
  PushSlots(server, {SlotRecord(10101, false), SlotRecord(10102, true, Emblem(2, 1)),
                     SlotRecord(10103, true, Emblem(3, 1)), SlotRecord(10104, false)});
  player.Settle();
  EXPECT_EQ(player.Alert(), "");
  EXPECT_FALSE(player.Find("OpenSlot"));
  EXPECT_EQ(window->selSlotID, 0);
  EXPECT_TRUE(player.Sees("Choose an open slot."));
  // Neither a slot's type nor a list of emblems shows.
  EXPECT_FALSE(window->inlayPanel()->GetNode()->FindInTree("Fits")->IsActiveSelf());
  EXPECT_FALSE(window->inlayPanel()->list()->GetNode()->IsActiveSelf());
  // With the first slot open and filled, it is the one chosen.
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 1))});
  player.Settle();
  EXPECT_EQ(window->selSlotID, 10101);
}

// A suit level above the levels of its members' kinds leaves the members out; the rest of the suit still shows.
TEST_F(EmblemWindow, ASuitWhoseMembersLackItsLevelStillShowsItsNameAndBonus) {
  ConfigMgr::Inst().EmblemZuhe_shengji.Put({.suitID = 283010119,
                                            .suiName = "Ember Ward",
                                            .suitType = 1011,
                                            .suitLv = 9,
                                            .attribute = {{.Value = 99, .ID = 9}}});
  Open();
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 1))});
  ProtoBuf::EmblemGroupSuitUpdate woken;
  woken.mutable_groupSuit().set_groupId(101);
  woken.mutable_groupSuit().set_suitId(283010119);
  server.Push(woken);
  server.Settle();
  player.Settle();
  EXPECT_GE(TakeErrors().size(), 3u);
  EXPECT_TRUE(player.Sees("Attack:99"));
  EXPECT_FALSE(player.Sees("These emblems form no suit."));
}

TEST_F(EmblemWindow, ALockedSlotExplainsItsOpeningAndTheKeyOpensIt) {
  const Ref<EmblemUI> window = Open();
  player.Tap("Middle");
  // A slot of a level tells the level.
  const Ref<ItemContainer> middle = window->slotPanel()->ListOf(EmblemSlotType::Middle);
  EXPECT_TRUE(player.Sees("Level 20"));
  player.Tap(middle->getBaseItem(4)->FindChild("Touch"));
  EXPECT_THAT(player.Alert(), HasSubstr("level 20"));
  RunSeconds(3);
  // A slot of a key offers the key, which opens it; the opening plays on its cell and the pop-up goes.
  player.Tap("Primary");
  const Ref<ItemContainer> primary = window->slotPanel()->ListOf(EmblemSlotType::Primary);
  player.Tap(primary->getBaseItem(3)->FindChild("Touch"));
  ASSERT_TRUE(player.Find("OpenSlot"));
  EXPECT_TRUE(player.Sees("2/1"));
  EXPECT_TRUE(player.Sees("From level 0 this Balance slot opens with Emblem Key."));
  player.Shot("emblems/open-slot");
  player.Tap("Unlock");
  EXPECT_EQ(server.Expect<ProtoBuf::EmblemOpenSlotReq>().slotId(), 10104u);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Find("OpenSlot"));
  ASSERT_TRUE(window->slotPanel()->effect);
  EXPECT_EQ(window->slotPanel()->effect->m_path, "efx150013");
  EXPECT_FALSE(EmblemMgr::Inst().EmblemLib()[101][3]->lockState);
  EXPECT_EQ(Held(180117001), 1);
}

// On the strengthen page the slot the player picked stays picked when the slots change, the first slot too.
TEST_F(EmblemWindow, APickedFirstSlotStaysPickedWhenTheSlotsChange) {
  PushSlots(server, {});
  const Ref<EmblemUI> window = Open();
  PushSlots(server, {SlotRecord(10101, true), SlotRecord(10102, true, Emblem(2, 1))});
  player.Tap("Strengthen");
  ASSERT_EQ(window->selSlotID, 10102) << "the first inlaid slot";
  player.Tap(window->slotPanel()->ListOf(EmblemSlotType::Primary)->getBaseItem(0)->FindChild("Touch"));
  ASSERT_EQ(window->selSlotID, 10101);
  PushSlots(server, {SlotRecord(10101, true), SlotRecord(10102, true, Emblem(2, 1))});
  player.Settle();
  EXPECT_EQ(window->selSlotID, 10101);
}

TEST_F(EmblemWindow, TheStrengthenPageShowsTheNextLevelOrTheTopAndTakesOffInTheInlayModuleOnly) {
  PushSlots(server, {});
  const Ref<EmblemUI> window = Open();
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 4)), SlotRecord(10102, true, Emblem(2, 1))});
  player.Tap("Strengthen");
  EXPECT_EQ(window->selSlotID, 10101);
  EXPECT_TRUE(player.Sees("This emblem is at its highest level."));
  EXPECT_FALSE(player.Sees("Costs"));
  const auto shownLevel = [&] {
    return window->intensityPanel()->GetNode()->FindInTree("level")->GetComponent<sp2dUILabel>()->GetText();
  };
  EXPECT_EQ(shownLevel(), "4");
  // A strengthen module's slot opens no tips; in the inlay module the tips offer taking the emblem off.
  player.Tap(window->slotPanel()->ListOf(EmblemSlotType::Primary)->getBaseItem(1)->FindChild("Touch"));
  EXPECT_TRUE(TipsMgr::Inst().WinTypes().IsEmpty());
  EXPECT_EQ(window->selSlotID, 10102);
  EXPECT_TRUE(player.Sees("Defence  20"));
  EXPECT_EQ(shownLevel(), "1");
  player.Tap("Slots");
  player.Tap(window->slotPanel()->ListOf(EmblemSlotType::Primary)->getBaseItem(1)->FindChild("Touch"));
  const Ref<ItemTipsUI> tip = player.Window<ItemTipsUI>(WinID::ItemTips);
  ASSERT_TRUE(tip);
  EXPECT_THAT(tip->opParam()->opList, testing::Contains(ItemOpType::Op_Source)) << "and where more are found";
  player.Tap("Take off");
  EXPECT_EQ(server.Expect<ProtoBuf::EmblemTakeOffReq>().slotId(), 10102u);
}

TEST_F(EmblemWindow, OpeningOnTheSuitsShowsTheCompositionWithNoSlotChosen) {
  const Ref<EmblemUI> window = Open(Module::ComposeList);
  EXPECT_TRUE(window->composePanel()->IsShown());
  EXPECT_EQ(window->selSlotID, 0);
  // The suits that the open slots cannot hold come first; the first two that are not worn are recommended.
  const Ref<ItemContainer> suits = window->composePanel()->suits();
  ASSERT_EQ(suits->m_ItemDatas.Count(), 3);
  EXPECT_EQ(Cast<int>(suits->m_ItemDatas[0]), 1012);
  // A locked grade springs back here too, and says when it opens; the middle one is made locked for it.
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = 640170006, .openTips = "The middle emblems open at level 20.", .unlockLevel = 20});
  const auto grades = window->composePanel()->GetNode()->GetComponentInChildren<ToggleGroup>();
  for (const auto& [toggle, opens] : {std::pair{1, "level 20"}, std::pair{2, "level 30"}}) {
    player.Tap(grades->Toggles()[toggle]->GetNode());
    EXPECT_THAT(player.Alert(), HasSubstr(opens));
    EXPECT_EQ(window->composePanel()->selToggle, 0) << opens;
  }
  player.Shot("emblems/suits");
}

// The suits page lists the grade's slots with none chosen, also after the inlay page had chosen one.
TEST_F(EmblemWindow, TheSuitsPageListsTheSlotsWithNoneChosen) {
  const auto check = [&](const Ref<EmblemUI>& window, const char* when) {
    ASSERT_TRUE(window) << when;
    const Ref<ItemContainer> slots = window->slotPanel()->ListOf(EmblemSlotType::Primary);
    EXPECT_EQ(slots->m_ItemDatas.Count(), EmblemMgr::Inst().EmblemLib()[101].Count()) << when;
    EXPECT_EQ(window->selSlotID, 0) << when;
    for (int at = 0; at < slots->m_ItemDatas.Count(); ++at) {
      EXPECT_FALSE(slots->getBaseItem(at)->GetNode()->FindInTree("m_selObj")->IsActiveSelf()) << when << ", " << at;
    }
  };
  check(Open(Module::ComposeList), "opened on the suits");
  player.Close(WinID::Emblem);
  ASSERT_EQ(Open()->selSlotID, 10101);
  player.Close(WinID::Emblem);
  check(Open(Module::ComposeList), "after the inlay page");
}

// Opened on the suits, from whichever page the window was left on, the inlay page lies under them: once they are
// closed it asks for a slot, and then lists the emblems that fit the slot chosen.
TEST_F(EmblemWindow, UnderTheSuitsTheInlayPageFollowsTheSlotChosen) {
  for (const Module before : {Module::EInlay, Module::EDisintegrate}) {
    Open(before);
    player.Close(WinID::Emblem);
    const Ref<EmblemUI> window = Open(Module::ComposeList);
    ASSERT_TRUE(window);
    player.Tap(window->composePanel()->GetNode()->RequireChild("Close"));
    EXPECT_TRUE(player.Sees("Choose an open slot.")) << static_cast<int>(before);
    player.Tap(window->slotPanel()->ListOf(EmblemSlotType::Primary)->getBaseItem(1)->FindChild("Touch"));
    TipsMgr::Inst().Close();
    ASSERT_EQ(window->selSlotID, 10102);
    EXPECT_FALSE(player.Sees("Choose an open slot.")) << static_cast<int>(before);
    EXPECT_TRUE(player.Sees("Fits: Defence")) << static_cast<int>(before);
    player.Close(WinID::Emblem);
  }
}

TEST_F(EmblemWindow, MeltingNothingSaysSoAndLeavingDuringAFlightDropsItsEffect) {
  const Ref<EmblemUI> window = Open(Module::EDisintegrate);
  player.Tap("Melt chosen");
  EXPECT_THAT(player.Alert(), HasSubstr("Choose the emblems to melt"));
  // Each emblem of the list shows what it gives.
  EXPECT_TRUE(player.Sees("Defence+40"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::EmblemMeltingReq>(), 0);
  // The quality box sets the chosen ones of its qualities and leaves the others.
  const Ref<EmblemFusion> fusion = window->fusionPanel();
  const Ref<Node> qualities = fusion->GetNode()->FindInTree("Qualities");
  player.Tap("By quality").Tap("white").Tap("green").Tap("Choose");
  EXPECT_FALSE(qualities->IsActiveSelf()) << "the box closes on its choice";
  int chosen = 0;
  for (const auto& entry : fusion->entries()) chosen += entry->sel ? 1 : 0;
  EXPECT_EQ(chosen, 11);  // the white and green emblems of the pouch
  player.Tap("By quality");
  ASSERT_TRUE(qualities->IsActiveSelf());
  player.Tap("Cancel");
  EXPECT_FALSE(qualities->IsActiveSelf());
  player.Tap("Melt chosen");
  server.Expect<ProtoBuf::EmblemMeltingReq>();
  server.Settle();
  EXPECT_TRUE(AnimationItemInst::Inst().visible);
  player.Tap("Rebirth");
  EXPECT_FALSE(AnimationItemInst::Inst().visible);
  RunSeconds(1);
  EXPECT_FALSE(player.Find("efx290007"));
}

// Bound and unbound emblems of one kind melted together are asked for by binding, each with its own count.
TEST_F(EmblemWindow, MeltingBoundAndUnboundEmblemsOfAKindNamesEachBinding) {
  ProtoBuf::ItemProtoInfo bound;
  bound.set_item_id(static_cast<uint32_t>(Emblem(8, 1)));
  bound.set_item_num(1);
  bound.set_bind(1);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, bound));
  server.Settle();
  const Ref<EmblemUI> window = Open(Module::EDisintegrate);
  ASSERT_EQ(Held(Emblem(8, 1)), 3);  // the pouch's two and the bound one
  int chosen = 0;
  for (const auto& cell : window->fusionPanel()->GetNode()->GetComponentsInChildren<EmblemSelectItemUI>()) {
    const auto entry = As<EmblemSelectItemData>(cell->m_Data);
    if (!entry || entry->itemdata->emblemID != Emblem(8, 1)) continue;
    player.Tap(cell->GetNode());
    ++chosen;
  }
  ASSERT_EQ(chosen, 3);
  player.Tap("Melt chosen");
  const auto melting = server.Expect<ProtoBuf::EmblemMeltingReq>();
  std::map<uint32_t, uint32_t> byBinding;
  for (const auto& item : melting.item_list()) {
    EXPECT_EQ(item.itemId(), static_cast<uint32_t>(Emblem(8, 1)));
    byBinding[item.bind()] += item.itemNum();
  }
  EXPECT_EQ(byBinding, (std::map<uint32_t, uint32_t>{{0, 2}, {1, 1}}));
  server.Settle();
  player.Settle();
  EXPECT_EQ(Held(Emblem(8, 1)), 0) << "the server took them all";
}

TEST_F(EmblemWindow, ResettingNothingSaysSoAndARebuildThatWaitsEndsWithThePage) {
  const Ref<EmblemUI> window = Open(Module::ERebirth);
  player.Tap("Reset");
  EXPECT_THAT(player.Alert(), HasSubstr("Choose the emblems to reset"));
  const Ref<EmblemReborn> reborn = window->rebornPanel();
  // Confirming a rare one, and with the question off a second needs no asking.
  const auto cellOf = [&](int id) -> Ref<Node> {
    for (const auto& cell : window->rebornPanel()->GetNode()->GetComponentsInChildren<EmblemSelectItemUI>()) {
      const auto entry = As<EmblemSelectItemData>(cell->m_Data);
      if (entry && entry->itemdata->emblemID == id) return cell->GetNode();
    }
    return nullptr;
  };
  player.Tap(cellOf(Emblem(6, 4)));
  player.Tap("Cancel");
  EXPECT_FALSE(reborn->entries().Exists([](const auto& entry) { return entry->sel; }));
  player.Tap(cellOf(Emblem(7, 2)));
  EXPECT_EQ(reborn->returned().Count(), 1);
  player.Tap("Reset");
  const auto reset = server.Expect<ProtoBuf::EmblemResetReq>();
  ASSERT_EQ(reset.item_list().Count(), 1);
  EXPECT_EQ(reset.item_list()[0].itemNum(), 1u);
  server.Settle();
  EXPECT_TRUE(reborn->RebuildWaits());
  player.Tap("Melt");
  EXPECT_FALSE(reborn->RebuildWaits());
}

// A group whose emblems would form a suit that is not awake shows it as a preview, marked as such.
TEST_F(EmblemWindow, EmblemsThatWouldFormASuitShowItAsAPreview) {
  const Ref<EmblemUI> window = Open();
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 1)), SlotRecord(10102, true, Emblem(2, 1)),
                     SlotRecord(10103, true, Emblem(3, 1))});
  player.Settle();
  EXPECT_EQ(EmblemMgr::Inst().EmblemCompose()[101], 0);
  EXPECT_TRUE(player.Sees("Ember Ward"));
  EXPECT_TRUE(player.Sees("No suit is awake in this grade."));
  EXPECT_TRUE(player.Find("Preview"));
  EXPECT_TRUE(player.Sees("Inlay every member to wake the suit."));
  // The suit list shows each member: the inlaid one plainly, the others as still to inlay.
  player.Tap("Suits");
  Ref<Node> ward;
  for (const auto& cell : window->composePanel()->GetNode()->GetComponentsInChildren<EmblemComposeItemUI>()) {
    if (Cast<int>(cell->m_Data) == 1013) ward = cell->GetNode();
  }
  ASSERT_TRUE(ward);
  int inlaid = 0;
  int members = 0;
  for (const auto& member : ward->GetComponentsInChildren<EmblemBaseItemUI>()) {
    const auto entry = As<EmblemBaseItem>(member->m_Data);
    if (!entry) continue;
    ++members;
    // One still to inlay is tinted red.
    inlaid += member->GetNode()->GetComponentInChildren<BaseItemUi>()->iconObj->GetColor().g > 0 ? 1 : 0;
  }
  EXPECT_EQ(members, 3);
  EXPECT_EQ(inlaid, 2);
}

// An awake suit's skill: its text quotes the player's level where the formula asks for it, with its cooldown.
TEST_F(EmblemWindow, AnAwakeSuitShowsItsSkillWithThePlayersLevelInItsText) {
  ConfigMgr::GetSkillSkillCfg(290000120)->desc = "Strikes for <6,(0,100)>.";
  Open();
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 2)), SlotRecord(10102, true, Emblem(2, 2)),
                     SlotRecord(10103, true, Emblem(3, 2))});
  ProtoBuf::EmblemGroupSuitUpdate woken;
  woken.mutable_groupSuit().set_groupId(101);
  woken.mutable_groupSuit().set_suitId(283010112);
  server.Push(woken);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Strikes for 100."));
  EXPECT_TRUE(player.Sees("4 s"));
  EXPECT_TRUE(player.Sees("Attack:16"));
  EXPECT_TRUE(player.Sees("Suit skill"));
  EXPECT_FALSE(player.Sees("No suit is awake in this grade."));
  // Its members are shown at the suit's level.
  List<uint32_t> members;
  for (const auto& slot : player.Find("B Members")->GetComponentsInChildren<BaseItemUi>()) {
    if (slot->mItem) members.Add(slot->mItem->id());
  }
  EXPECT_EQ(members, (List<uint32_t>{Emblem(1, 2), Emblem(2, 2), Emblem(3, 2)}));
  // Put to sleep with its members still in, it is a preview again, with the preview's words.
  woken.mutable_groupSuit().set_suitId(0);
  server.Push(woken);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Inlay every member to wake the suit."));
  EXPECT_FALSE(player.Sees("Suit skill"));
  EXPECT_FALSE(player.Sees("Attack:16"));
  // Taken apart, the grade has no suit again.
  PushSlots(server, {SlotRecord(10101, true), SlotRecord(10102, true), SlotRecord(10103, true)});
  woken.mutable_groupSuit().set_suitId(0);
  server.Push(woken);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("No suit is awake in this grade."));
}

// Each page names itself in the window's title, also when the player comes back to the first.
TEST_F(EmblemWindow, EachPageShowsItsOwnTitle) {
  const Ref<EmblemUI> window = Open(Module::EDisintegrate);
  const auto title = [&] {
    return window->GetNode()->FindInTree("m_pageTitleTxt")->GetComponent<Sprite>()->SpriteName();
  };
  EXPECT_EQ(title(), "wenzhang_rongl_bt");
  for (const auto& [tab, sprite] :
       {std::pair{"Rebirth", "wenzhang_chongs_bt"}, std::pair{"Strengthen", "wenzhang_qiangh_bt"},
        std::pair{"Slots", "duanzao_xiangqz"}}) {
    player.Tap(tab);
    EXPECT_EQ(title(), sprite) << tab;
  }
}

// A member of a suit that the bag lacks counts 0 in red; one that the bag holds shows its count plainly.
TEST_F(EmblemWindow, ASuitMemberThatTheBagLacksCountsZeroInRed) {
  const Ref<EmblemUI> window = Open();
  SandboxBag::Of(server).Take(server, Emblem(8, 1), 2);
  server.Settle();
  player.Tap("Suits");
  std::map<int, std::string> counts;
  for (const auto& member : window->composePanel()->GetNode()->GetComponentsInChildren<EmblemBaseItemUI>()) {
    const auto entry = As<EmblemBaseItem>(member->m_Data);
    if (!entry || !entry->bagItem) continue;
    counts[static_cast<int>(entry->bagItem->id())] =
        member->GetNode()->GetComponentInChildren<BaseItemUi>()->numObj->GetText();
  }
  EXPECT_EQ(counts[Emblem(8, 1)], UIUtility::setTextColor("0", TextType::NoCondition));
  EXPECT_EQ(counts[Emblem(5, 3)], "1");
}

// The cost of a reset is shown plainly, also above the player's diamonds: the server judges it.
TEST_F(EmblemWindow, AResetCostIsShownPlainlyWhenThePlayerIsShort) {
  const Ref<EmblemUI> window = Open(Module::ERebirth);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 0);
  server.Settle();
  player.Settle();
  for (const auto& cell : window->rebornPanel()->GetNode()->GetComponentsInChildren<EmblemSelectItemUI>()) {
    const auto entry = As<EmblemSelectItemData>(cell->m_Data);
    if (entry && entry->itemdata->emblemID == Emblem(7, 2)) {
      player.Tap(cell->GetNode());
      break;
    }
  }
  const auto cost = window->rebornPanel()->GetNode()->FindInTree("diamond")->GetComponent<CurrencyItemUI>();
  EXPECT_EQ(cost->diamondTxt->GetText(), "20");
}

// The suit cell opens the tips of its suit; with no suit it opens nothing.
TEST_F(EmblemWindow, ASuitCellOpensItsSuitsTipsAndAnEmptyOneNothing) {
  const Ref<EmblemUI> window = Open(Module::ComposeList);
  const Ref<Node> title = window->composePanel()->GetNode()->FindInTree("Title");
  EXPECT_TRUE(title->FindInTree("Empty")->IsActiveSelf());
  player.Tap(title->FindChild("Back"));
  EXPECT_TRUE(TipsMgr::Inst().WinTypes().IsEmpty());
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 1)), SlotRecord(10102, true, Emblem(2, 1)),
                     SlotRecord(10103, true, Emblem(3, 1))});
  player.Settle();
  EXPECT_FALSE(title->FindInTree("Empty")->IsActiveSelf());
  player.Tap(title->FindChild("Back"));
  EXPECT_EQ(TipsMgr::Inst().WinTypes(), List<enumTipsType>{enumTipsType::EmblemTips});
}

// A suit level whose suit the tables lack shows an empty cell, as no suit does.
TEST_F(EmblemWindow, ASuitLevelOfAnUnknownSuitShowsAnEmptyCell) {
  EmblemZuhe_shengjiConfig level = *ConfigMgr::GetEmblemZuhe_shengjiCfg(283010111);
  level.suitID = 283019991;
  level.suitType = 1999;
  ConfigMgr::Inst().EmblemZuhe_shengji.Put(level);
  const Ref<EmblemUI> window = Open();
  const Ref<Node> panel = window->slotPanel()->GetNode();
  const Ref<EmblemComposeBaseitemUI> suit = panel->GetComponentInChildren<EmblemComposeBaseitemUI>(Inactive::Include);
  suit->BindData(Any(283019991));
  EXPECT_TRUE(suit->GetNode()->FindInTree("Empty")->IsActiveSelf());
  EXPECT_EQ(suit->composeItemID, 283019991);
}

// A suit whose members are all in has nothing left to inlay: the server refuses and says so.
TEST_F(EmblemWindow, InlayingASuitWithNothingLeftToInlayIsRefused) {
  Open();
  EmblemMgr::Inst().RequestEmblemInlayGroup(101, 1011);
  server.Settle();
  player.Settle();
  EXPECT_EQ(EmblemMgr::Inst().GetComposeIdByConfig(101), 283010111);
  RunSeconds(3);
  EmblemMgr::Inst().RequestEmblemInlayGroup(101, 1011);
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("You do not have what it takes."));
}

// Too little essence stops the press on the client. An emblem at the top costs nothing, so its press goes to the
// server even right after an emblem that the player could not pay for. Only a strengthening plays its effect.
TEST_F(EmblemWindow, StrengtheningWantsTheEssenceAndAnEmblemAtTheTopIsNeverShort) {
  const Ref<EmblemUI> window = Open(Module::EIntensify);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_EMBLEM_ELITE, 0);
  server.Settle();
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 1)), SlotRecord(10102, true, Emblem(6, 4))});
  player.Settle();
  EXPECT_FALSE(player.Find("efx150012")) << "a slot update is no strengthening";
  ASSERT_EQ(window->selSlotID, 10101);
  player.Tap("Level up");
  EXPECT_THAT(player.Alert(), HasSubstr("enough emblem essence"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::EmblemStrenthReq>(), 0);
  player.Tap(window->slotPanel()->ListOf(EmblemSlotType::Primary)->getBaseItem(1)->FindChild("Touch"));
  EXPECT_TRUE(player.Sees("This emblem is at its highest level."));
  player.Tap("Level up");
  EXPECT_EQ(server.Expect<ProtoBuf::EmblemStrenthReq>().slotId(), 10102u);
}

// Each module shows its own panels, also when the window was last left on another one.
TEST_F(EmblemWindow, EachModuleShowsItsOwnPanels) {
  struct Case {
    Module module;
    bool slots, attributes, compose, fusion, reborn, inlayPage, strengthenPage;
  };
  const Case cases[] = {
      {Module::EDisintegrate, false, false, false, true, false, false, false},
      {Module::ComposeList, true, true, true, false, false, true, false},
      {Module::ERebirth, false, false, false, false, true, false, false},
      {Module::EIntensify, true, true, false, false, false, false, true},
      {Module::EInlay, true, true, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    UIMgr::Inst().Close(WinID::Emblem);
    player.Settle();
    const Ref<EmblemUI> window = Open(c.module);
    ASSERT_TRUE(window);
    const auto attributes = window->GetNode()->GetComponentInChildren<EAttributeUI>(Inactive::Include);
    EXPECT_EQ(window->slotPanel()->IsShown(), c.slots) << static_cast<int>(c.module);
    EXPECT_EQ(attributes->IsShown(), c.attributes) << static_cast<int>(c.module);
    EXPECT_EQ(window->composePanel()->IsShown(), c.compose) << static_cast<int>(c.module);
    EXPECT_EQ(window->fusionPanel()->IsShown(), c.fusion) << static_cast<int>(c.module);
    EXPECT_EQ(window->rebornPanel()->IsShown(), c.reborn) << static_cast<int>(c.module);
    EXPECT_EQ(window->inlayPanel()->GetNode()->IsActiveSelf(), c.inlayPage) << static_cast<int>(c.module);
    EXPECT_EQ(window->intensityPanel()->GetNode()->IsActiveSelf(), c.strengthenPage) << static_cast<int>(c.module);
  }
}

// The quality box sets every emblem of its four qualities from the toggles: purple alone keeps only the purple one.
TEST_F(EmblemWindow, TheQualityBoxChoosesThePurpleOnesAndLetsGoOfTheRest) {
  const Ref<EmblemUI> window = Open(Module::EDisintegrate);
  player.Tap("By quality").Tap("white").Tap("green").Tap("Choose");
  player.Tap("By quality").Tap("purple").Tap("Choose");
  List<int> chosen;
  for (const auto& entry : window->fusionPanel()->entries()) {
    if (entry->sel) chosen.Add(entry->itemdata->emblemID);
  }
  EXPECT_EQ(chosen, List<int>{Emblem(6, 4)});
  EXPECT_TRUE(player.Sees("Chosen: 1"));
}

// A suit's level is met from that very level on: only a player below it sees the level in red.
TEST_F(EmblemWindow, ASuitsLevelIsRedOnlyForAPlayerBelowIt) {
  const int level = static_cast<int>(GameData::playerProperty()->level());
  const Ref<EmblemUI> window = Open();
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 1)), SlotRecord(10102, true, Emblem(2, 1)),
                     SlotRecord(10103, true, Emblem(3, 1))});
  for (const auto& [needed, red] : {std::pair{level - 1, false}, std::pair{level, false}, std::pair{level + 1, true}}) {
    ConfigMgr::GetEmblemZuhe_shengjiCfg(283010111)->needLv = needed;
    PushSlots(server, {});
    player.Settle();
    const auto cell = window->slotPanel()->GetNode()->GetComponentInChildren<EmblemComposeBaseitemUI>();
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->composeItemID, 283010111);
    const std::string shown = ToText(needed);
    EXPECT_EQ(cell->GetNode()->FindInTree("Level")->GetComponent<sp2dUILabel>()->GetText(),
              red ? UIUtility::setTextColor(shown, TextType::NoCondition) : shown)
        << needed;
  }
}

// The key's count turns red only below what the opening takes.
TEST_F(EmblemWindow, TheKeysCountIsRedOnlyBelowWhatTheOpeningTakes) {
  const Ref<EmblemUI> window = Open();
  for (const auto& [held, colour] : {std::pair{1, "[ffffff]"}, std::pair{0, "[fc5858]"}}) {
    SandboxBag::Of(server).Take(server, 180117001, Held(180117001) - held);
    server.Settle();
    player.Tap(window->slotPanel()->ListOf(EmblemSlotType::Primary)->getBaseItem(3)->FindChild("Touch"));
    const Ref<Node> question = player.Find("OpenSlot");
    ASSERT_TRUE(question);
    EXPECT_THAT(question->FindInTree("needNum")->GetComponent<sp2dUILabel>()->GetText(),
                testing::StartsWith(std::string(colour) + ToText(held)))
        << held;
    // The key is shown, also when the bag has none.
    const Ptr<BagItem> key = question->FindInTree("needItem")->GetComponent<BaseItemUi>()->mItem;
    ASSERT_TRUE(key) << held;
    EXPECT_EQ(key->id(), 180117001u) << held;
  }
}

// A suit wakes at the lowest level of its members: three of the second level wake its second level.
TEST_F(EmblemWindow, ASuitWakesAtTheLowestLevelOfItsMembers) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 2);
  Open();
  for (const int kind : {2, 3}) {
    ProtoBuf::ItemProtoInfo item;
    item.set_item_id(static_cast<uint32_t>(Emblem(kind, 2)));
    item.set_item_num(1);
    ASSERT_TRUE(SandboxBag::Of(server).Gain(server, item));
  }
  server.Settle();
  EmblemMgr::Inst().RequestEmblemInlayGroup(101, 1011);
  server.Settle();
  player.Settle();
  EXPECT_EQ(EmblemMgr::Inst().EmblemLib()[101][0]->item->emblemID, Emblem(1, 2));
  EXPECT_EQ(EmblemMgr::Inst().EmblemCompose()[101], 283010112);
}

// An emblem inlaid over one of its own kind and binding: the one taken off comes back, so the bag keeps its count.
TEST_F(EmblemWindow, InlayingOverTheSameEmblemGivesTheOneTakenOffBack) {
  Open();
  const auto inlay = [&] {
    const Ptr<EmblemLibrary> attack = EmblemMgr::Inst().GetBagItemListByType(EmblemType::Attack);
    ASSERT_TRUE(attack);
    for (const Ptr<EmblemItemData>& entry : *attack) {
      if (entry->emblemID != Emblem(1, 1)) continue;
      EmblemMgr::Inst().RequestEmblemInlay(10101, entry->gid);
      break;
    }
    server.Settle();
    player.Settle();
  };
  inlay();
  EXPECT_EQ(Held(Emblem(1, 1)), 1);
  inlay();
  EXPECT_EQ(Held(Emblem(1, 1)), 1);
  EXPECT_EQ(EmblemMgr::Inst().EmblemLib()[101][0]->item->emblemID, Emblem(1, 1));
}

// A rare emblem asks before it is chosen, never before it is let go, and not at all once "Do not ask again" is
// ticked; cancelling the question clears that box.
TEST_F(EmblemWindow, ARareEmblemAsksOnlyWhenChosenAndNotOnceTheQuestionIsOff) {
  const Ref<EmblemUI> window = Open(Module::ERebirth);
  Ref<Node> rare;
  Ptr<EmblemSelectItemData> entry;
  for (const auto& cell : window->rebornPanel()->GetNode()->GetComponentsInChildren<EmblemSelectItemUI>()) {
    const auto data = As<EmblemSelectItemData>(cell->m_Data);
    if (data && data->itemdata->emblemID == Emblem(6, 4)) {
      rare = cell->GetNode();
      entry = data;
    }
  }
  ASSERT_TRUE(rare);
  const auto asked = [&] { return player.Sees("Stone Sigil IV is a rare emblem"); };
  player.Tap(rare);
  ASSERT_TRUE(asked());
  player.Tap("Do not ask again").Tap("Cancel");
  EXPECT_FALSE(entry->sel);
  player.Tap(rare);
  ASSERT_TRUE(asked()) << "cancelling clears the box";
  player.Tap("Choose");
  EXPECT_TRUE(entry->sel);
  player.Tap(rare);
  EXPECT_FALSE(asked());
  EXPECT_FALSE(entry->sel);
  player.Tap(rare);
  ASSERT_TRUE(asked());
  player.Tap("Do not ask again").Tap("Choose");
  player.Tap(rare);
  player.Tap(rare);
  EXPECT_FALSE(asked());
  EXPECT_TRUE(entry->sel);
}

// What the player reads of a refusal: the text of its code.
std::string Told(ERetCode code) {
  const auto row = ConfigMgr::GetMsgErrorCfg(static_cast<int>(code));
  return row ? row->content : Format("error:{0}", static_cast<int>(code));
}

template <class Request>
void SendItems(std::initializer_list<std::tuple<int, int, int>> items) {
  Request request;
  for (const auto& [id, count, bind] : items) {
    ProtoBuf::EmblemItem& item = request.item_list().Emplace();
    item.set_itemId(static_cast<uint32_t>(id));
    item.set_itemNum(static_cast<uint32_t>(count));
    item.set_bind(static_cast<uint32_t>(bind));
  }
  GameNetWork::Inst().SendDataToCenterServer(request);
}

// The bag's stacks, the currencies and the slots as the client holds them, in one line.
std::string Holdings(TestServer& server) {
  std::map<std::tuple<uint32_t, uint32_t>, int> stacks;
  for (const auto& [place, stack] : SandboxBag::Of(server).items)
    stacks[{stack.item_id(), stack.bind()}] += stack.item_num();
  std::string line;
  for (const auto& [key, count] : stacks) line += Format("{0}/{1}x{2} ", std::get<0>(key), std::get<1>(key), count);
  for (const PlayerAttr attribute : {PlayerAttr::P_GOLD, PlayerAttr::P_EMBLEM_ELITE, PlayerAttr::P_DIAMOND}) {
    line += Format("{0} ", SandboxWorld::Of(server).PlayerAttribute(attribute));
  }
  for (const auto& [group, slots] : EmblemMgr::Inst().EmblemLib()) {
    for (const auto& slot : slots)
      line += Format("{0}{1}:{2} ", slot->lockState ? "#" : "", slot->slotID, slot->item->emblemID);
  }
  return line;
}

uint32_t PlaceOf(TestServer& server, int id) {
  for (const auto& [place, stack] : SandboxBag::Of(server).items) {
    if (stack.item_id() == static_cast<uint32_t>(id)) return static_cast<uint32_t>(place);
  }
  return 0;
}

// What the server cannot do it refuses with its reason, and it takes nothing: no key, emblem, gold, essence or diamond.
TEST_F(EmblemWindow, TheServerRefusesWhatCannotBeDoneAndTakesNothing) {
  Open();
  EmblemMgr& emblems = EmblemMgr::Inst();
  SandboxBag::Of(server).Take(server, 180117001, 1);
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 19);
  emblems.RequestEmblemInlay(10102, PlaceOf(server, Emblem(2, 1)));
  server.Settle();
  player.Settle();
  const uint32_t ember = PlaceOf(server, Emblem(1, 1));
  struct Case {
    const char* what;
    std::function<void()> send;
    ERetCode code;
    std::function<void()> prepare = [] {};
  };
  const Case cases[] = {
      {"open a slot of no row", [&] { emblems.RequestEmblemSlot(10199); }, ERetCode::RET_EMBLEM_SLOT_NOT_ENOUTH},
      {"open an open slot", [&] { emblems.RequestEmblemSlot(10101); }, ERetCode::RET_EMBLEM_SLOT_HAVE_OPEN},
      {"open a slot of a level", [&] { emblems.RequestEmblemSlot(10205); }, ERetCode::RET_EMBLEM_LACK_LEVEL},
      {"open a slot of two keys with one", [&] { emblems.RequestEmblemSlot(10207); },
       ERetCode::RET_PACKAGE_ITEM_NUM_LACK},
      {"inlay into a locked slot", [&] { emblems.RequestEmblemInlay(10205, ember); },
       ERetCode::RET_EMBLEM_SLOT_NOT_OPEN},
      {"inlay into no slot", [&] { emblems.RequestEmblemInlay(10199, ember); }, ERetCode::RET_EMBLEM_SLOT_NOT_OPEN},
      {"inlay from an empty place", [&] { emblems.RequestEmblemInlay(10101, 199); },
       ERetCode::RET_PACKAGE_ITEM_NOT_EXITS},
      {"inlay what is no emblem", [&] { emblems.RequestEmblemInlay(10101, PlaceOf(server, 180117001)); },
       ERetCode::RET_EMBLEM_SLOT_NOT_ENOUTH},
      {"inlay into a slot of another type", [&] { emblems.RequestEmblemInlay(10101, PlaceOf(server, Emblem(4, 1))); },
       ERetCode::RET_EMBLEM_SLOT_NOT_ENOUTH},
      {"inlay above the player's level", [&] { emblems.RequestEmblemInlay(10101, PlaceOf(server, Emblem(1, 2))); },
       ERetCode::RET_EMBLEM_LACK_LEVEL},
      {"inlay a suit of no row", [&] { emblems.RequestEmblemInlayGroup(101, 9999); },
       ERetCode::RET_EMBLEM_SLOT_NOT_ENOUTH},
      {"inlay a suit of another grade", [&] { emblems.RequestEmblemInlayGroup(102, 1011); },
       ERetCode::RET_EMBLEM_SLOT_NOT_ENOUTH},
      {"take off from an empty slot", [&] { emblems.RequestEmblemTakeOff(10101); },
       ERetCode::RET_EMBLEM_SLOT_NOT_INLAY},
      {"take off from no slot", [&] { emblems.RequestEmblemTakeOff(10199); }, ERetCode::RET_EMBLEM_SLOT_NOT_INLAY},
      {"strengthen an empty slot", [&] { emblems.RequestEmblemStrenth(10101); }, ERetCode::RET_EMBLEM_SLOT_NOT_INLAY},
      {"strengthen no slot", [&] { emblems.RequestEmblemStrenth(10199); }, ERetCode::RET_EMBLEM_SLOT_NOT_INLAY},
      {"melt nothing", [] { SendItems<ProtoBuf::EmblemMeltingReq>({}); }, ERetCode::RET_PACKAGE_ITEM_NUM_LACK},
      {"melt none of a kind", [] { SendItems<ProtoBuf::EmblemMeltingReq>({{Emblem(1, 1), 0, 0}}); },
       ERetCode::RET_PACKAGE_ITEM_NUM_LACK},
      {"melt more than the bag holds", [] { SendItems<ProtoBuf::EmblemMeltingReq>({{Emblem(1, 1), 3, 0}}); },
       ERetCode::RET_PACKAGE_ITEM_NUM_LACK},
      {"melt more in two lines than the bag holds",
       [] { SendItems<ProtoBuf::EmblemMeltingReq>({{Emblem(1, 1), 2, 0}, {Emblem(1, 1), 1, 0}}); },
       ERetCode::RET_PACKAGE_ITEM_NUM_LACK},
      {"melt a bound one that the bag holds unbound",
       [] { SendItems<ProtoBuf::EmblemMeltingReq>({{Emblem(1, 1), 1, 1}}); }, ERetCode::RET_PACKAGE_ITEM_NUM_LACK},
      {"melt what is no emblem", [] { SendItems<ProtoBuf::EmblemMeltingReq>({{180117001, 1, 0}}); },
       ERetCode::RET_PACKAGE_ITEM_NUM_LACK},
      {"reset an emblem of the first level", [] { SendItems<ProtoBuf::EmblemResetReq>({{Emblem(1, 1), 1, 0}}); },
       ERetCode::RET_EMBLEM_SLOT_NOT_ENOUTH},
      {"reset what the bag lacks", [] { SendItems<ProtoBuf::EmblemResetReq>({{Emblem(7, 2), 4, 0}}); },
       ERetCode::RET_PACKAGE_ITEM_NUM_LACK},
      {"reset above the diamonds", [] { SendItems<ProtoBuf::EmblemResetReq>({{Emblem(7, 2), 1, 0}}); },
       ERetCode::RET_DIAMOND_LACK},
      {"strengthen a gold piece short", [&] { emblems.RequestEmblemStrenth(10102); }, ERetCode::RET_GOLD_LACK,
       [&] {
         world.SetPlayerAttribute(PlayerAttr::P_GOLD, 999);
         world.SetPlayerAttribute(PlayerAttr::P_EMBLEM_ELITE, 10);
       }},
      {"strengthen an essence short", [&] { emblems.RequestEmblemStrenth(10102); }, ERetCode::RET_EMBLEM_LACK_ELITE,
       [&] {
         world.SetPlayerAttribute(PlayerAttr::P_GOLD, 1000);
         world.SetPlayerAttribute(PlayerAttr::P_EMBLEM_ELITE, 9);
       }},
      {"strengthen an emblem at the top", [&] { emblems.RequestEmblemStrenth(10102); },
       ERetCode::RET_EMBLEM_LEVELUP_MAX,
       [&] {
         world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 4);
         emblems.RequestEmblemInlay(10102, PlaceOf(server, Emblem(6, 4)));
       }},
  };
  for (const Case& c : cases) {
    c.prepare();
    server.Settle();
    player.Settle();
    const std::string before = Holdings(server);
    c.send();
    server.Settle();
    player.Settle();
    EXPECT_EQ(player.Alert(), Told(c.code)) << c.what;
    EXPECT_EQ(Holdings(server), before) << c.what;
    RunSeconds(3);
  }
}

// Each price is met by exactly as much as it asks, and each gain is counted per piece.
TEST_F(EmblemWindow, TheServerTakesExactlyThePriceAndCountsEachPiece) {
  const Ref<EmblemUI> window = Open();
  EmblemMgr& emblems = EmblemMgr::Inst();
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto settle = [&] {
    server.Settle();
    player.Settle();
  };
  // Two keys open the slot of two keys, taken from two stacks where one holds too few.
  ProtoBuf::ItemProtoInfo key;
  key.set_item_id(180117001);
  key.set_item_num(1);
  key.set_bind(1);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, key));
  settle();
  ASSERT_EQ(Held(180117001), 3);
  emblems.RequestEmblemSlot(10207);
  settle();
  EXPECT_FALSE(emblems.EmblemLib()[102][6]->lockState);
  EXPECT_EQ(Held(180117001), 1);
  // Just the gold and the essence of a strengthening.
  emblems.RequestEmblemInlay(10101, PlaceOf(server, Emblem(1, 1)));
  settle();
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 1000);
  world.SetPlayerAttribute(PlayerAttr::P_EMBLEM_ELITE, 10);
  emblems.RequestEmblemStrenth(10101);
  settle();
  EXPECT_EQ(emblems.EmblemLib()[101][0]->item->emblemID, Emblem(1, 2));
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 0u);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_EMBLEM_ELITE), 0u);
  // Just the diamonds of resetting two: each comes back a level lower.
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 40);
  SendItems<ProtoBuf::EmblemResetReq>({{Emblem(7, 2), 2, 0}});
  settle();
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_DIAMOND), 0u);
  EXPECT_EQ(Held(Emblem(7, 2)), 1);
  EXPECT_EQ(Held(Emblem(7, 1)), 2);
  // Melting gives each piece's essence, and takes the binding that was named.
  ProtoBuf::ItemProtoInfo bound;
  bound.set_item_id(static_cast<uint32_t>(Emblem(8, 1)));
  bound.set_item_num(1);
  bound.set_bind(1);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, bound));
  SendItems<ProtoBuf::EmblemMeltingReq>({{Emblem(7, 1), 2, 0}, {Emblem(7, 2), 1, 0}, {Emblem(8, 1), 1, 1}});
  settle();
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_EMBLEM_ELITE), 25u);
  EXPECT_EQ(Held(Emblem(7, 1)) + Held(Emblem(7, 2)), 0);
  EXPECT_EQ(Held(Emblem(8, 1)), 2);
  EXPECT_EQ(Holdings(server).find(Format("{0}/1x", Emblem(8, 1))), std::string::npos);
}

// With the bag full, an emblem taken off or replaced has nowhere to go: the slot keeps it, and the bag is as it was.
TEST_F(EmblemWindow, WithTheBagFullAnEmblemStaysInItsSlot) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 2);
  Open();
  EmblemMgr& emblems = EmblemMgr::Inst();
  emblems.RequestEmblemInlay(10103, PlaceOf(server, Emblem(3, 1)));
  server.Settle();
  SandboxBag& bag = SandboxBag::Of(server);
  for (int place = 1; place <= bag.Grids(); ++place) {
    if (bag.items.contains(place)) continue;
    ProtoBuf::ItemProtoInfo filler;
    filler.set_item_id(180117002);
    filler.set_item_num(1);
    filler.set_index(place);
    bag.items[place] = filler;
  }
  for (const auto& [what, send] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"take off", [&] { emblems.RequestEmblemTakeOff(10103); }},
           {"inlay over", [&] { emblems.RequestEmblemInlay(10103, PlaceOf(server, Emblem(7, 2))); }}}) {
    const std::string before = Holdings(server);
    send();
    server.Settle();
    player.Settle();
    EXPECT_EQ(player.Alert(), Told(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH)) << what;
    EXPECT_EQ(Holdings(server), before) << what;
    EXPECT_EQ(emblems.EmblemLib()[101][2]->item->emblemID, Emblem(3, 1)) << what;
    RunSeconds(3);
  }
}

// The slots, the keys spent and the suit are the server's: after a new login the window shows them as they were, and
// the first visit's pouch is not given twice.
TEST_F(EmblemWindow, SlotsAndSuitsAreKeptAcrossLogins) {
  Open();
  EmblemMgr::Inst().RequestEmblemSlot(10104);
  EmblemMgr::Inst().RequestEmblemInlayGroup(101, 1011);
  server.Settle();
  player.Settle();
  ASSERT_EQ(EmblemMgr::Inst().EmblemCompose()[101], 283010111);
  const int embers = Held(Emblem(1, 1));
  UIMgr::Inst().Close(WinID::Emblem);
  EnterAgainAs(Role());
  EmblemMgr::Inst().EmblemCompose().Set(101, 0);
  const Ref<EmblemUI> window = Open();
  ASSERT_TRUE(window);
  EXPECT_EQ(EmblemMgr::Inst().EmblemCompose()[101], 283010111);
  EXPECT_FALSE(EmblemMgr::Inst().EmblemLib()[101][3]->lockState);
  EXPECT_EQ(EmblemMgr::Inst().EmblemLib()[101][1]->item->emblemID, Emblem(2, 1));
  EXPECT_EQ(Held(Emblem(1, 1)), embers);
  EXPECT_EQ(Held(180117001), 1);
  EXPECT_FALSE(player.Sees("No suit is awake in this grade."));
}

// The texts that a node shows, its hidden parts left out.
std::vector<std::string> LabelsOf(const Ref<Node>& node) {
  std::vector<std::string> texts;
  for (const auto& label : node->GetComponentsInChildren<sp2dUILabel>()) {
    if (label->GetNode()->IsActiveInHierarchy() && !label->GetText().empty()) texts.push_back(label->GetText());
  }
  return texts;
}

std::string LabelText(const Ref<Node>& root, std::string_view name) {
  return root->FindInTree(name)->GetComponent<sp2dUILabel>()->GetText();
}

// The strengthen page names the chosen emblem, its kind and level, the level it wants (red above the player's), and
// its attributes now and after; with no emblem chosen it says to choose one.
TEST_F(EmblemWindow, TheStrengthenPageDescribesTheChosenEmblem) {
  const Ref<EmblemUI> window = Open(Module::EIntensify);
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 3)), SlotRecord(10102, true, Emblem(2, 1)),
                     SlotRecord(10103, true, Emblem(3, 4))});
  player.Settle();
  const Ref<Node> page = window->intensityPanel()->GetNode();
  const Ref<ItemContainer> slots = window->slotPanel()->ListOf(EmblemSlotType::Primary);
  struct Case {
    int cell;
    std::string name, kind, level, needs;
    std::vector<std::string> now, next;
  };
  const Case cases[] = {
      {0,
       "Ember Sigil III",
       "AttackSignet",
       "3",
       UIUtility::setTextColor("10", Color{1, 0, 0, 1}),
       {"Attack  36"},
       {"Attack  48"}},
      {1, "Ward Sigil I", "DefenceSignet", "1", "1", {"Defence  10"}, {"Defence  20"}},
      {2,
       "Bloom Sigil IV",
       "LifeSignet",
       "4",
       UIUtility::setTextColor("20", Color{1, 0, 0, 1}),
       {"Health  240"},
       {"Health  0"}},
  };
  for (const Case& c : cases) {
    player.Tap(slots->getBaseItem(c.cell)->FindChild("Touch"));
    EXPECT_FALSE(page->FindInTree("empty")->IsActiveSelf()) << c.name;
    EXPECT_EQ(LabelText(page, "m_name"), c.name);
    EXPECT_EQ(LabelText(page, "curEmblemType"), c.kind) << c.name;
    EXPECT_EQ(LabelText(page, "level"), c.level) << c.name;
    EXPECT_EQ(LabelText(page, "nextNeedlevel"), c.needs) << c.name;
    EXPECT_EQ(LabelsOf(page->FindInTree("Now")), c.now) << c.name;
    EXPECT_EQ(LabelsOf(page->FindInTree("Next")), c.next) << c.name;
    // Only an emblem below the top has a price and a level to meet.
    const bool top = c.cell == 2;
    EXPECT_EQ(page->FindInTree("Needs")->IsActiveSelf(), !top) << c.name;
    EXPECT_EQ(page->FindInTree("Costs")->IsActiveSelf(), !top) << c.name;
    EXPECT_EQ(page->FindInTree("fullObj")->IsActiveSelf(), top) << c.name;
    EXPECT_TRUE(page->FindInTree("Now")->IsActiveSelf()) << c.name;
  }
  // Taken apart, the grade has nothing to strengthen.
  PushSlots(server, {SlotRecord(10101, true), SlotRecord(10102, true), SlotRecord(10103, true)});
  player.Settle();
  EXPECT_TRUE(player.Sees("Choose a slot that holds an emblem."));
  EXPECT_FALSE(page->FindInTree("Emblem")->IsActiveSelf());
  EXPECT_EQ(LabelText(page, "m_name"), "");
  EXPECT_EQ(LabelText(page, "level"), "");
}

// An emblem that costs only gold, or only essence, to strengthen still shows its price: only the top costs nothing.
TEST_F(EmblemWindow, AnEmblemPricedInOneMoneyAloneStillShowsItsPrice) {
  for (const auto& [id, coin, essence] : {std::tuple{Emblem(1, 3), 0, 40}, std::tuple{Emblem(2, 1), 1000, 0}}) {
    EmblemEmblemConfig row = *ConfigMgr::GetEmblemEmblemCfg(id);
    row.intensifyCostCoin = coin;
    row.intensifyCostWZJH = essence;
    ConfigMgr::Inst().EmblemEmblem.Put(row);
  }
  const Ref<EmblemUI> window = Open(Module::EIntensify);
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 3)), SlotRecord(10102, true, Emblem(2, 1))});
  player.Settle();
  const Ref<Node> page = window->intensityPanel()->GetNode();
  const Ref<ItemContainer> slots = window->slotPanel()->ListOf(EmblemSlotType::Primary);
  for (const int cell : {0, 1}) {
    player.Tap(slots->getBaseItem(cell)->FindChild("Touch"));
    EXPECT_TRUE(page->FindInTree("Costs")->IsActiveSelf()) << cell;
    EXPECT_FALSE(page->FindInTree("fullObj")->IsActiveSelf()) << cell;
  }
}

// Each slot shows its state: a locked frame is dark, with a lock when a key opens it and the level when a level does;
// an open slot shows its emblem, or the mark of an empty one.
TEST_F(EmblemWindow, EachSlotShowsWhetherItIsLockedEmptyOrInlaid) {
  const Ref<EmblemUI> window = Open();
  PushSlots(server, {SlotRecord(10201, true, Emblem(1, 1))});
  player.Tap("Middle");
  const Ref<ItemContainer> middle = window->slotPanel()->ListOf(EmblemSlotType::Middle);
  struct Case {
    int cell;
    bool dark, lock, level, open, icon;
  };
  const Case cases[] = {
      {0, false, false, false, false, true},  // inlaid
      {1, false, false, false, true, false},  // open and empty
      {4, true, false, true, false, false},   // opens at level 20
      {6, true, true, false, false, false},   // opens with keys
  };
  for (const Case& c : cases) {
    const Ref<Node> cell = middle->getBaseItem(c.cell)->GetNode();
    const Color frame = cell->FindInTree("m_bgSpr")->GetComponent<Sprite>()->GetColor();
    EXPECT_EQ(frame.r, c.dark ? 0.f : 1.f) << c.cell;
    EXPECT_EQ(cell->FindInTree("Lock")->IsActiveSelf(), c.lock) << c.cell;
    EXPECT_EQ(cell->FindInTree("m_levelTxt")->IsActiveSelf(), c.level) << c.cell;
    EXPECT_EQ(cell->FindInTree("Open")->IsActiveSelf(), c.open) << c.cell;
    EXPECT_EQ(cell->FindInTree("m_iconObj")->IsActiveSelf(), c.icon) << c.cell;
  }
  EXPECT_EQ(LabelText(middle->getBaseItem(4)->GetNode(), "m_levelTxt"), "Level 20");
  // Opened, the slot of a level drops its level and its dark frame; opened with keys, it drops its lock.
  PushSlots(server, {SlotRecord(10205, true), SlotRecord(10207, true)});
  player.Settle();
  for (const int at : {4, 6}) {
    const Ref<Node> cell = middle->getBaseItem(at)->GetNode();
    EXPECT_FALSE(cell->FindInTree("m_levelTxt")->IsActiveSelf()) << at;
    EXPECT_FALSE(cell->FindInTree("Lock")->IsActiveSelf()) << at;
    EXPECT_TRUE(cell->FindInTree("Open")->IsActiveSelf()) << at;
    EXPECT_EQ(cell->FindInTree("m_bgSpr")->GetComponent<Sprite>()->GetColor().r, 1.f) << at;
  }
  PushSlots(server, {SlotRecord(10205, false), SlotRecord(10207, false)});
  player.Settle();
  // The chosen slot, the first open and empty one, is marked, and the mark follows a tap.
  const auto marked = [&](int at) {
    return middle->getBaseItem(at)->GetNode()->FindInTree("m_selObj")->IsActiveSelf();
  };
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(marked(0));
  player.Tap(middle->getBaseItem(0)->FindChild("Touch"));
  TipsMgr::Inst().Close();
  EXPECT_TRUE(marked(0));
  EXPECT_FALSE(marked(1));
  // Each cell's type: attack, defence, life and balance.
  for (const auto& [at, icon] : {std::pair{0, "wenzhang_gongbq"}, std::pair{1, "wenzhang_fangbq"},
                                 std::pair{2, "wenzhang_shengbq"}, std::pair{3, "wenzhang_junbq"}}) {
    EXPECT_EQ(middle->getBaseItem(at)->GetNode()->FindInTree("m_embelmTypeSpr")->GetComponent<Sprite>()->SpriteName(),
              icon);
  }
  EXPECT_EQ(middle->getBaseItem(0)->GetNode()->FindInTree("m_iconObj")->GetComponent<BaseItemUi>()->mItem->id(),
            static_cast<uint32_t>(Emblem(1, 1)));
  // The grade on show is the only one drawn.
  for (const EmblemSlotType grade : {EmblemSlotType::Primary, EmblemSlotType::Middle, EmblemSlotType::High}) {
    EXPECT_EQ(window->slotPanel()->ListOf(grade)->GetNode()->Parent()->IsActiveSelf(), grade == EmblemSlotType::Middle)
        << static_cast<int>(grade);
  }
}

// The emblems' power stands in the header, under the slots and over the sums, and adds what two emblems give of one
// attribute; the sums add them too.
TEST_F(EmblemWindow, ThePowerAndTheSumsAddTheAttributesOfAllInlaidEmblems) {
  const Ref<EmblemUI> window = Open();
  EXPECT_TRUE(player.Sees("Nothing is inlaid in this grade."));
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 1)), SlotRecord(10104, true, Emblem(4, 1))});
  player.Settle();
  EXPECT_FALSE(player.Sees("Nothing is inlaid in this grade."));
  EXPECT_TRUE(player.Sees("Attack: 17"));
  EXPECT_TRUE(player.Sees("Defence: 5"));
  const auto attribute = [](int id, uint32_t value) {
    ProtoBuf::Attr attr;
    attr.set_AttrNum(static_cast<uint32_t>(Utility::GetConfigIdByAttrId(id)));
    attr.set_Attrvalue(value);
    return attr;
  };
  const std::string power = ToText(Utility::GetComat(List<ProtoBuf::Attr>{attribute(9, 17), attribute(11, 5)}));
  for (const char* label : {"Total", "powerValue1", "powerValue2"}) {
    EXPECT_EQ(LabelText(window->GetNode(), label), power) << label;
  }
}

// A suit's members that the grade holds stay where they are; the others go into free slots of their type.
TEST_F(EmblemWindow, InlayingASuitKeepsTheMembersAlreadyInAndFillsFreeSlots) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 20);
  Open();
  EmblemMgr& emblems = EmblemMgr::Inst();
  emblems.RequestEmblemInlay(10201, PlaceOf(server, Emblem(1, 1)));
  server.Settle();
  emblems.RequestEmblemInlayGroup(102, 1021);
  server.Settle();
  player.Settle();
  const auto held = [&](int pos) { return emblems.EmblemLib()[102][pos - 1]->item->emblemID; };
  EXPECT_EQ(held(1), Emblem(1, 1));
  EXPECT_EQ(held(5), Emblem(5, 3));
  EXPECT_EQ(held(2), Emblem(2, 1));
  EXPECT_EQ(held(3), Emblem(3, 1));
  EXPECT_EQ(emblems.EmblemCompose()[102], 283010211);
  EXPECT_EQ(Held(Emblem(1, 1)), 1);
}

// The inlay list shows each fitting emblem with its attributes; one above the player's level is marked with its level
// in red, and choosing it says so instead of offering to inlay it.
TEST_F(EmblemWindow, AnEmblemAboveThePlayersLevelIsMarkedAndCannotBeChosen) {
  const Ref<EmblemUI> window = Open();
  std::map<int, Ref<Node>> cells;
  for (const Ref<BaseItem>& cell : As<ListItemContainer>(window->inlayPanel()->list())->GetAllShow()) {
    if (const auto entry = As<EmblemItemData>(cell->m_Data)) cells[entry->emblemID] = cell->GetNode();
  }
  ASSERT_TRUE(cells[Emblem(1, 1)] && cells[Emblem(1, 2)]);
  EXPECT_EQ(LabelText(cells[Emblem(1, 1)], "m_tipsTxt"), "");
  EXPECT_EQ(cells[Emblem(1, 1)]->FindInTree("m_iconItem")->GetComponent<BaseItemUi>()->mItem->id(),
            static_cast<uint32_t>(Emblem(1, 1)));
  EXPECT_EQ(cells[Emblem(1, 1)]->FindInTree("m_embelmTypeSpr")->GetComponent<Sprite>()->SpriteName(),
            "wenzhang_gongbq");
  EXPECT_EQ(LabelsOf(cells[Emblem(1, 1)]->FindInTree("Lines")), std::vector<std::string>{"Attack+12"});
  EXPECT_EQ(LabelText(cells[Emblem(1, 2)], "m_tipsTxt"), UIUtility::setTextColor("Level 2", Color{1, 0, 0, 1}));
  player.Tap(cells[Emblem(1, 2)]);
  EXPECT_EQ(player.Alert(), "This needs level 2.");
  EXPECT_TRUE(TipsMgr::Inst().WinTypes().IsEmpty());
  player.Tap(cells[Emblem(1, 1)]);
  EXPECT_EQ(TipsMgr::Inst().WinTypes(), List<enumTipsType>{enumTipsType::ItemTips});
  TipsMgr::Inst().Close();

  // A cell that showed where emblems come from and now holds an emblem shows the emblem's kind again.
  const int before = As<ListItemContainer>(window->inlayPanel()->list())->GetAllShow().Count();
  ProtoBuf::ItemProtoInfo third;
  third.set_item_id(static_cast<uint32_t>(Emblem(1, 3)));
  third.set_item_num(1);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, third));
  server.Settle();
  player.Tap("Strengthen").Tap("Slots");
  const List<Ref<BaseItem>> shown = As<ListItemContainer>(window->inlayPanel()->list())->GetAllShow();
  ASSERT_EQ(shown.Count(), before + 1);
  for (const Ref<BaseItem>& cell : shown) {
    if (!As<EmblemItemData>(cell->m_Data)) continue;
    EXPECT_TRUE(cell->GetNode()->FindInTree("m_embelmTypeSpr")->IsActiveSelf())
        << As<EmblemItemData>(cell->m_Data)->emblemID;
  }
}

// A suit's "Inlay all" is offered while the bag holds a member to inlay, inlays the suit, and then reads "Worn".
TEST_F(EmblemWindow, ASuitsInlayAllButtonInlaysItAndThenReadsWorn) {
  const Ref<EmblemUI> window = Open(Module::ComposeList);
  const auto button = [&] {
    for (const auto& cell : window->composePanel()->GetNode()->GetComponentsInChildren<EmblemComposeItemUI>()) {
      if (Cast<int>(cell->m_Data) == 1011) return cell->GetNode()->FindInTree("InlayAll");
    }
    return Ref<Node>();
  };
  const auto offered = [&] { return button()->GetComponent<BoxCollider>()->IsEnabled(); };
  ASSERT_TRUE(button());
  EXPECT_EQ(LabelsOf(button()), std::vector<std::string>{"Inlay all"});
  EXPECT_TRUE(offered());
  player.Tap(button());
  const auto request = server.Expect<ProtoBuf::EmblemInlayGroupReq>();
  EXPECT_EQ(request.groupId(), 101u);
  EXPECT_EQ(request.suitType(), 1011u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(EmblemMgr::Inst().EmblemCompose()[101], 283010111);
  EXPECT_EQ(LabelsOf(button()), std::vector<std::string>{"Worn"});
  EXPECT_FALSE(offered());
  // Taken apart again, with the bag lacking two of the members, there is nothing to inlay but the one left.
  EmblemMgr::Inst().RequestEmblemTakeOff(10102);
  EmblemMgr::Inst().RequestEmblemTakeOff(10103);
  server.Settle();
  SandboxBag::Of(server).Take(server, Emblem(2, 1), 1);
  SandboxBag::Of(server).Take(server, Emblem(3, 1), 1);
  PushSlots(server, {});
  player.Settle();
  EXPECT_EQ(LabelsOf(button()), std::vector<std::string>{"Inlay all"});
  EXPECT_FALSE(offered());
}

// The melt and reset pages count what is chosen as it is tapped: the essence gained, or the diamonds and the emblems
// given back. With nothing to list, each page says so.
TEST_F(EmblemWindow, TheMeltAndResetPagesCountWhatIsChosen) {
  const Ref<EmblemUI> window = Open(Module::EDisintegrate);
  const auto cellOf = [](const Ref<Node>& page, int id) -> Ref<EmblemSelectItemUI> {
    for (const auto& cell : page->GetComponentsInChildren<EmblemSelectItemUI>()) {
      const auto entry = As<EmblemSelectItemData>(cell->m_Data);
      if (entry && entry->itemdata->emblemID == id) return cell;
    }
    return nullptr;
  };
  const auto ticked = [](const Ref<EmblemSelectItemUI>& cell) {
    return cell->GetNode()->FindInTree("toggleControl")->GetComponent<Toggle>()->IsOn();
  };
  const Ref<Node> melt = window->fusionPanel()->GetNode();
  const auto gain = [&] { return melt->FindInTree("goldIcon")->GetComponent<CurrencyItemUI>()->otherTxt->GetText(); };
  const Ref<EmblemSelectItemUI> ward = cellOf(melt, Emblem(2, 1));
  ASSERT_TRUE(ward);
  EXPECT_EQ(LabelsOf(ward->GetNode()->FindInTree("Lines")), std::vector<std::string>{"Defence+10"});
  player.Tap(ward->GetNode());
  EXPECT_TRUE(ticked(ward));
  EXPECT_TRUE(player.Sees("Chosen: 1"));
  EXPECT_EQ(gain(), "5");
  player.Tap(cellOf(melt, Emblem(5, 3))->GetNode());
  EXPECT_TRUE(player.Sees("Chosen: 2"));
  EXPECT_EQ(gain(), "20");
  player.Tap(ward->GetNode());
  EXPECT_FALSE(ticked(ward));
  EXPECT_TRUE(player.Sees("Chosen: 1"));
  EXPECT_EQ(gain(), "15");
  // The quality box cancelled chooses nothing.
  player.Tap("By quality").Tap("white").Tap("Cancel");
  EXPECT_FALSE(player.Find("Qualities"));
  EXPECT_FALSE(ticked(ward));
  EXPECT_TRUE(player.Sees("Chosen: 1"));

  player.Tap("Rebirth");
  const Ref<Node> reset = window->rebornPanel()->GetNode();
  EXPECT_TRUE(player.Sees("Choose the emblems to reset."));
  player.Tap(cellOf(reset, Emblem(7, 2))->GetNode());
  player.Tap(cellOf(reset, Emblem(1, 2))->GetNode());
  EXPECT_TRUE(player.Sees("Chosen: 2"));
  EXPECT_EQ(reset->FindInTree("diamond")->GetComponent<CurrencyItemUI>()->diamondTxt->GetText(), "40");
  std::vector<std::string> back;
  for (const auto& row : reset->FindInTree("getContainer")->GetComponentsInChildren<BaseItemUi>()) {
    if (row->mItem) back.push_back(row->mItem->name());
  }
  EXPECT_THAT(back, testing::UnorderedElementsAre("Dew Sigil I", "Ember Sigil I"));
  EXPECT_FALSE(player.Sees("Choose the emblems to reset."));
  player.Tap(cellOf(reset, Emblem(7, 2))->GetNode());
  player.Tap(cellOf(reset, Emblem(1, 2))->GetNode());
  EXPECT_TRUE(player.Sees("Chosen: 0"));
  EXPECT_TRUE(player.Sees("Choose the emblems to reset."));

  // An empty bag.
  for (auto it = SandboxBag::Of(server).items.begin(); it != SandboxBag::Of(server).items.end();) {
    const auto& [place, stack] = *it++;
    if (ConfigMgr::GetEmblemEmblemCfg(static_cast<int>(stack.item_id()))) SandboxBag::Of(server).Empty(server, place);
  }
  server.Settle();
  player.Tap("Melt");
  EXPECT_TRUE(player.Sees("The bag holds no emblem."));
  EXPECT_FALSE(melt->FindInTree("fusionContainer")->IsActiveSelf()) << "no emblem of before is listed";
  player.Tap("Rebirth");
  EXPECT_TRUE(player.Sees("No emblem above the first level."));
  EXPECT_FALSE(reset->FindInTree("rebornContainer")->IsActiveSelf()) << "no emblem of before is listed";
}

// Each suit of the list shows its icon, its name with its level and the level it wants; the worn suit is marked as
// worn, and the first two places of the others as recommended. Another grade lists its own suits.
TEST_F(EmblemWindow, TheSuitListMarksTheWornSuitAndRecommendsTheFirstTwo) {
  const Ref<EmblemUI> window = Open(Module::ComposeList);
  const auto rows = [&] {
    std::map<int, std::tuple<std::string, std::string, std::string>> shown;  // name, level, mark
    for (const auto& cell : window->composePanel()->GetNode()->GetComponentsInChildren<EmblemComposeItemUI>()) {
      const Ref<Node> head = cell->GetNode()->FindInTree("Suit");
      const Ref<Node> mark = head->FindInTree("Mark");
      shown[cell->m_Index] = {LabelText(head, "Name"), LabelText(head, "Level"),
                              mark->IsActiveSelf() ? mark->GetComponent<Sprite>()->SpriteName() : ""};
      EXPECT_FALSE(head->FindInTree("Empty")->IsActiveSelf()) << cell->m_Index;
    }
    return shown;
  };
  auto shown = rows();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], std::make_tuple("Quiet Tide(level 1)", "Level 1", "wenzhang_tuij"));
  EXPECT_EQ(std::get<2>(shown[1]), "wenzhang_tuij");
  EXPECT_EQ(std::get<2>(shown[2]), "");
  EmblemMgr::Inst().RequestEmblemInlayGroup(101, 1011);
  server.Settle();
  player.Settle();
  shown = rows();
  int worn = 0;
  for (const auto& [index, row] : shown) {
    if (std::get<0>(row) != "Ember Ward(level 1)") continue;
    ++worn;
    EXPECT_EQ(std::get<2>(row), "wenzhang_zhuangbz");
  }
  EXPECT_EQ(worn, 1);
  // The members stand in the rows of their types, each with its type's icon.
  for (const auto& cell : window->composePanel()->GetNode()->GetComponentsInChildren<EmblemComposeItemUI>()) {
    for (const auto& [row, icon] : {std::pair{"Attack", "wenzhang_gongbq"}, std::pair{"Defence", "wenzhang_fangbq"},
                                    std::pair{"Life", "wenzhang_shengbq"}, std::pair{"Balance", "wenzhang_junbq"}}) {
      for (const auto& member : cell->GetNode()->FindInTree(row)->GetComponentsInChildren<EmblemBaseItemUI>()) {
        EXPECT_EQ(member->GetNode()->FindInTree("m_embelmTypeSpr")->GetComponent<Sprite>()->SpriteName(), icon)
            << Cast<int>(cell->m_Data) << " " << row;
      }
    }
  }
  // The middle grade lists its suits; a locked grade then springs back to it.
  const auto grades = window->composePanel()->GetNode()->GetComponentInChildren<ToggleGroup>();
  player.Tap(grades->Toggles()[1]->GetNode());
  List<int> middle;
  for (const Any& suit : window->composePanel()->suits()->m_ItemDatas) middle.Add(Cast<int>(suit));
  middle.Sort();
  EXPECT_EQ(middle, (List<int>{1021, 1022, 1023}));
  player.Tap(grades->Toggles()[2]->GetNode());
  EXPECT_EQ(window->composePanel()->selToggle, 1);
  EXPECT_EQ(grades->SelectedIndex(), 1);
}

// The effects of an inlaying and of a strengthening end with their pages.
TEST_F(EmblemWindow, TheInlayAndStrengthenEffectsEndWithTheirPages) {
  const Ref<EmblemUI> window = Open();
  for (const Ref<BaseItem>& cell : As<ListItemContainer>(window->inlayPanel()->list())->GetAllShow()) {
    const auto entry = As<EmblemItemData>(cell->m_Data);
    if (!entry || entry->emblemID != Emblem(1, 1)) continue;
    player.Tap(cell->GetNode());
    break;
  }
  player.Tap("Inlay");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Find("efx290004"));
  player.Tap("Strengthen").Tap("Level up");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Find("efx150012"));
  player.Tap("Melt");
  EXPECT_FALSE(player.Find("efx290004"));
  EXPECT_FALSE(player.Find("efx150012"));
}

// Under the slots, the grade's suit: the worn one plainly, one that the emblems would form under a veil, or none.
TEST_F(EmblemWindow, UnderTheSlotsStandsTheWornSuitThePreviewOrNone) {
  const Ref<EmblemUI> window = Open();
  const Ref<Node> panel = window->slotPanel()->GetNode();
  const Ref<Node> suit = panel->GetComponentInChildren<EmblemComposeBaseitemUI>(Inactive::Include)->GetNode();
  struct Case {
    const char* what;
    std::initializer_list<ProtoBuf::EmblemSlot> slots;
    int worn;
    bool shown, veiled, none;
    int bound;
    std::vector<std::string> seen, unseen;
  };
  const Case cases[] = {
      {"worn",
       {SlotRecord(10101, true, Emblem(1, 1)), SlotRecord(10102, true, Emblem(2, 1)),
        SlotRecord(10103, true, Emblem(3, 1))},
       283010111,
       true,
       false,
       false,
       283010111,
       {"Attack:8", "Attack: 12"},
       {"Suit skill", "These emblems form no suit.", "Inlay every member to wake the suit."}},
      {"preview", {}, 0, true, true, true, 283010111, {"Inlay every member to wake the suit."}, {"Attack:8"}},
      {"none",
       {SlotRecord(10101, true), SlotRecord(10102, true), SlotRecord(10103, true)},
       0,
       false,
       false,
       true,
       0,
       {"These emblems form no suit.", "Nothing is inlaid in this grade."},
       {"Attack: 12", "Inlay every member to wake the suit."}},
      {"one member alone",
       {SlotRecord(10101, true, Emblem(1, 1)), SlotRecord(10102, true), SlotRecord(10103, true)},
       0,
       false,
       false,
       true,
       0,
       {"These emblems form no suit."},
       {"Nothing is inlaid in this grade.", "Inlay every member to wake the suit."}},
      {"worn again",
       {SlotRecord(10101, true, Emblem(1, 1)), SlotRecord(10102, true, Emblem(2, 1)),
        SlotRecord(10103, true, Emblem(3, 1))},
       283010111,
       true,
       false,
       false,
       283010111,
       {"Attack:8", "Attack: 12"},
       {"These emblems form no suit."}},
      {"worn at its second level",
       {SlotRecord(10101, true, Emblem(1, 2)), SlotRecord(10102, true, Emblem(2, 2)),
        SlotRecord(10103, true, Emblem(3, 2))},
       283010112,
       true,
       false,
       false,
       283010112,
       {},
       {"These emblems form no suit."}},
  };
  for (const Case& c : cases) {
    PushSlots(server, c.slots);
    ProtoBuf::EmblemGroupSuitUpdate woken;
    woken.mutable_groupSuit().set_groupId(101);
    woken.mutable_groupSuit().set_suitId(static_cast<uint32_t>(c.worn));
    server.Push(woken);
    server.Settle();
    player.Settle();
    EXPECT_EQ(suit->IsActiveSelf(), c.shown) << c.what;
    EXPECT_EQ(panel->FindInTree("Preview")->IsActiveSelf(), c.veiled) << c.what;
    EXPECT_EQ(panel->FindInTree("NoSuit")->IsActiveSelf(), c.none) << c.what;
    EXPECT_EQ(suit->GetComponent<EmblemComposeBaseitemUI>()->composeItemID, c.bound) << c.what;
    EXPECT_EQ(suit->FindInTree("Icon")->IsActiveSelf(), c.bound != 0) << c.what;
    for (const std::string& text : c.seen) EXPECT_TRUE(player.Sees(text)) << c.what << ": " << text;
    for (const std::string& text : c.unseen) EXPECT_FALSE(player.Sees(text)) << c.what << ": " << text;
  }
  EXPECT_EQ(LabelText(window->GetNode()->GetComponentInChildren<EAttributeUI>()->GetNode(), "A Name"), "Ember Ward");
}

// The opening's question closed asks nothing of the server, and the slot stays locked.
TEST_F(EmblemWindow, ClosingTheOpeningsQuestionOpensNothing) {
  const Ref<EmblemUI> window = Open();
  player.Tap(window->slotPanel()->ListOf(EmblemSlotType::Primary)->getBaseItem(3)->FindChild("Touch"));
  const Ref<Node> question = player.Find("OpenSlot");
  ASSERT_TRUE(question);
  Ref<Node> close;
  for (const auto& button : question->GetComponentsInChildren<Button>()) {
    if (LabelsOf(button->GetNode()) == std::vector<std::string>{"Close"}) close = button->GetNode();
  }
  ASSERT_TRUE(close);
  player.Tap(close);
  EXPECT_FALSE(player.Find("OpenSlot"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::EmblemOpenSlotReq>(), 0);
  EXPECT_TRUE(EmblemMgr::Inst().EmblemLib()[101][3]->lockState);
}

TEST_F(EmblemWindow, TheCloseButtonClosesTheWindow) {
  const Ref<EmblemUI> window = Open();
  player.Tap(window->GetNode()->FindChild("Close"));
  EXPECT_FALSE(player.Shows(WinID::Emblem));
}

// A suit of the list shows the level that its members would form: the lowest of the best the bag holds of each kind,
// and of those inlaid.
TEST_F(EmblemWindow, ASuitOfTheListShowsTheLevelItsMembersWouldForm) {
  const Ref<EmblemUI> window = Open(Module::ComposeList);
  const auto ward = [&] {
    for (const auto& cell : window->composePanel()->GetNode()->GetComponentsInChildren<EmblemComposeItemUI>()) {
      if (Cast<int>(cell->m_Data) == 1011) return LabelText(cell->GetNode()->FindInTree("Suit"), "Name");
    }
    return std::string();
  };
  EXPECT_EQ(ward(), "Ember Ward(level 1)");
  for (const int kind : {2, 3}) {
    ProtoBuf::ItemProtoInfo item;
    item.set_item_id(static_cast<uint32_t>(Emblem(kind, 2)));
    item.set_item_num(1);
    ASSERT_TRUE(SandboxBag::Of(server).Gain(server, item));
  }
  PushSlots(server, {});
  player.Settle();
  EXPECT_EQ(ward(), "Ember Ward(level 2)");
  // An inlaid member of the first level holds the suit at that level.
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 1))});
  player.Settle();
  EXPECT_EQ(ward(), "Ember Ward(level 1)");
}

// A suit at its last level shows its members at that level too.
TEST_F(EmblemWindow, ASuitAtItsTopLevelShowsItsMembers) {
  Open();
  PushSlots(server, {SlotRecord(10101, true, Emblem(1, 4)), SlotRecord(10102, true, Emblem(2, 4)),
                     SlotRecord(10103, true, Emblem(3, 4))});
  ProtoBuf::EmblemGroupSuitUpdate woken;
  woken.mutable_groupSuit().set_groupId(101);
  woken.mutable_groupSuit().set_suitId(283010114);
  server.Push(woken);
  server.Settle();
  player.Settle();
  List<uint32_t> members;
  for (const auto& slot : player.Find("B Members")->GetComponentsInChildren<BaseItemUi>()) {
    if (slot->mItem) members.Add(slot->mItem->id());
  }
  EXPECT_EQ(members, (List<uint32_t>{Emblem(1, 4), Emblem(2, 4), Emblem(3, 4)}));
}

SWEEP_WINDOW(Emblem) {
  const auto param = New<EmblemWinparam>();
  param->m_moduleType = EmblemLibrary::EModuleType::EInlay;
  return param;
}

}  // namespace
}  // namespace kelm
