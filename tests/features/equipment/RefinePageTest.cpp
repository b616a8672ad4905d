// The refine page against the sandbox: which piece its tabs work on when the player picks another in the list.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/tables/Equip.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/AttriData.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "features/equipment/pages/EquipInheirtUI.h"
#include "features/equipment/pages/EquipRealRefineUI.h"
#include "features/equipment/pages/EquipRefineUI.h"
#include "features/equipment/windows/EquipListUI.h"
#include "features/equipment/windows/EquipSelUI.h"
#include "features/equipment/windows/EquipUI.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxSlots.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/equipment/ShownEffects.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/Resources.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::Contains;

using namespace BagRows;

constexpr int kOre = 180102001;
constexpr int kScroll = 180104010;
constexpr int kGreaterScroll = 180104011;
constexpr uint32_t kWeaponSlot = 1;
constexpr char kAskForOne[] = "Choose a more refined piece to give its refining.";

class RefinePage : public InWorld {
 protected:
  static Ptr<EquipItem> Worn() {
    return As<EquipItem>(GameData::playerProperty()->equipLib->GetItemByGid(kWeaponSlot));
  }
  static Ptr<EquipItem> Carried() {
    return As<EquipItem>(BagMgr::Inst().GetBagItemFromID(kIronSword, ItemBindType::All));
  }

  void GainSword(int refineLevel) {
    ASSERT_TRUE(SandboxBag::Of(server).Gain(server, BagRows::IronSword(24, refineLevel)));
    Await("the sword in the bag", [] { return Carried() != nullptr; });
  }

  // `count` bound scrolls of luck in the bag.
  void GainBoundScrolls(int count) {
    ItemProtoInfo scroll;
    scroll.set_item_id(kScroll);
    scroll.set_item_num(count);
    scroll.set_bind(1);
    ASSERT_TRUE(SandboxBag::Of(server).Gain(server, scroll));
    Await("the scrolls", [count] { return BagMgr::Inst().GetBagItemCount(kScroll) == count; });
  }

  // An iron sword in hand and another, refined to `carriedLevel`, in the bag.
  void TwoSwords(int carriedLevel) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100000);
    GainSword(0);
    BagMgr::Inst().RequestPlayerDress(Carried()->gid, EEquipPos::EEquipPos_weapon, 1);
    Await("the sword in hand", [] { return Worn() && Worn()->id() == kIronSword; });
    GainSword(carriedLevel);
    player.Settle();
  }

  // A Warden's Coat worn.
  Ptr<EquipItem> WearACoat() {
    EXPECT_TRUE(SandboxBag::Of(server).Gain(server, SandboxBag::Piece(kWardensCoat)));
    Await("the coat in the bag",
          [] { return BagMgr::Inst().GetBagItemFromID(kWardensCoat, ItemBindType::All) != nullptr; });
    BagMgr::Inst().RequestPlayerDress(BagMgr::Inst().GetBagItemFromID(kWardensCoat, ItemBindType::All)->gid,
                                      EEquipPos::EEquipPos_clothes, 1);
    Ptr<EquipItem> coat;
    Await("the coat worn", [&] {
      coat = As<EquipItem>(
          GameData::playerProperty()->equipLib->GetItemByGid(static_cast<uint32_t>(EEquipPos::EEquipPos_clothes)));
      return coat != nullptr;
    });
    return coat;
  }

  // The lit stars of the inheritance tab: the receiving piece's and, once one is chosen, the giving piece's.
  int LitStars() {
    int lit = 0;
    for (const Ref<Sprite>& star : player.Find("InheritTab")->GetComponentsInChildren<Sprite>()) {
      lit += star->SpriteName() == "symbol_star";
    }
    return lit;
  }

  void OpenOn(EEquipType page, const Ptr<EquipItem>& piece) {
    const auto param = New<EquipWinparam>();
    param->equipType = page;
    param->equipItem = piece;
    player.Open(WinID::Equip, param);
    player.Settle();
  }
  void OpenRefine(const Ptr<EquipItem>& piece) { OpenOn(EEquipType::ERefine, piece); }
  void OpenStrengthen(const Ptr<EquipItem>& piece) { OpenOn(EEquipType::EStrengthen, piece); }

  // The weapon's slot at that strengthen level and experience, on the server and as the client is told.
  EquipSlotProto& WeaponSlotAt(int level, int exp) {
    EquipSlotProto& stored = *SandboxSlots::Of(server).Slot(kWeaponSlot);
    stored.set_strenlv(level);
    stored.set_strenExp(exp);
    PlayerEquipSlotUpdateRet update;
    update.update().Add(stored);
    server.Push(update);
    server.Settle();
    return stored;
  }
};

TEST_F(RefinePage, APieceChosenOnTheInheritanceTabBecomesItsTarget) {
  TwoSwords(3);
  OpenRefine(Worn());
  player.Tap(player.Find("refineToggleBtn")->Child(1));
  EXPECT_EQ(EquipMgr::Inst().equipItem(), Worn());

  // The list's carried tab chooses its first piece, which the inheritance tab then works on.
  player.Tap("Carried");
  const Ptr<EquipItem> carried = Carried();
  EXPECT_EQ(EquipMgr::Inst().equipItem(), carried);
}

// Choosing a piece that cannot be refined says so, on either tab, and shows no chance of success; a piece that can
// says nothing.
TEST_F(RefinePage, ChoosingAPieceThatCannotBeRefinedSaysSo) {
  constexpr int kCopperRing = 190101003;  // the first carried piece, of no refining
  TwoSwords(0);
  OpenRefine(Worn());
  player.Tap("Carried");
  EXPECT_EQ(player.Alert(), "");
  EXPECT_EQ(EquipMgr::Inst().equipItem()->id(), kIronSword);
  EXPECT_TRUE(player.Sees("Success"));
  player.Tap("Worn");
  SandboxBag::Of(server).Empty(server, static_cast<int>(Carried()->gid));
  Await("the iron sword gone", [] { return Carried() == nullptr; });
  player.Tap("Carried");
  EXPECT_EQ(player.Alert(), "This piece cannot be refined.");
  EXPECT_EQ(EquipMgr::Inst().equipItem()->id(), kCopperRing);
  EXPECT_TRUE(player.Find("noneObj"));
  EXPECT_FALSE(player.Find("refineBtn")) << "nothing to refine, so no Refine";
  EXPECT_FALSE(player.Sees("Success")) << "nor a chance of success, the last piece's least of all";
  player.Tap("Worn");
  player.Tap(player.Find("refineToggleBtn")->Child(1));
  player.Settle();
  LetTimePass(3);  // the last message goes away
  player.Tap("Carried");
  EXPECT_EQ(player.Alert(), "This piece cannot inherit refining.");
}

// The settings of automatic refining start from their defaults whenever the panel shows again.
TEST_F(RefinePage, TheAutomaticRefinePanelShowsItsDefaultsAgain) {
  TwoSwords(3);
  OpenRefine(Worn());
  player.Tap("autoRefine");
  const Ref<Node> target = player.Find("Target");
  ASSERT_TRUE(target);
  player.Tap("Target").Tap("3");
  EXPECT_EQ(target->GetComponentInChildren<sp2dUILabel>()->GetText(), "3");

  player.Close(WinID::Equip);
  OpenRefine(Worn());
  ASSERT_TRUE(player.Find("AutoRefine"));
  EXPECT_EQ(target->GetComponentInChildren<sp2dUILabel>()->GetText(), "5");
}

// A refine reply starts its opening effect at once, the flight 0.6 s later, and at 1.5 s the effect of its outcome:
// a success's for a second, a failure's for 0.8 s.
TEST_F(RefinePage, ARefineReplyPlaysItsEffectsOnTime) {
  TwoSwords(3);
  OpenRefine(Worn());
  const Ref<Node> page = player.Window<EquipUI>(WinID::Equip)->GetNode();
  for (const bool success : {true, false}) {
    SCOPED_TRACE(success);
    player.Tap("refineBtn");
    server.Expect<EquipForge_RefineReq>();
    EquipForge_RefineRsp reply;
    reply.set_succuss(success);
    server.Reply(reply);
    const char* outcome = success ? "EquipRefine" : "EquipRefineError";
    // Times from the reply, with room for the frames an effect takes to load.
    RunSeconds(0.45f);
    EXPECT_EQ(ShownEffects(page, "EquipRefineOne"), 1);
    EXPECT_EQ(ShownEffects(page, "BreakSuccess2"), 0);
    RunSeconds(0.35f);
    EXPECT_EQ(ShownEffects(page, "BreakSuccess2"), 1);
    RunSeconds(0.55f);
    EXPECT_EQ(ShownEffects(page, "EquipRefineOne"), 0);
    EXPECT_EQ(ShownEffects(page, outcome), 0);
    RunSeconds(0.35f);
    EXPECT_EQ(ShownEffects(page, outcome), 1);
    RunSeconds(success ? 0.6f : 0.4f);
    EXPECT_EQ(ShownEffects(page, outcome), 1);
    RunSeconds(0.4f);
    EXPECT_EQ(ShownEffects(page, outcome), 0);
  }
}

// The automatic panel's stops are the levels of the piece's group of five: the target above, and a lower stop below
// that may also be none. A choice names itself on its button and closes the list; a second tap closes it too.
TEST_F(RefinePage, TheAutomaticStopsAreChosenFromTheLevelsAroundThePiece) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100000);
  GainSword(3);
  BagMgr::Inst().RequestPlayerDress(Carried()->gid, EEquipPos::EEquipPos_weapon, 1);
  Await("the sword in hand", [] { return Worn() && Worn()->refinelev == 3; });
  OpenRefine(Worn());
  player.Tap("autoRefine");
  const auto caption = [&](std::string_view button) {
    return player.Find(button)->GetComponentInChildren<sp2dUILabel>()->GetText();
  };
  EXPECT_EQ(caption("Target"), "5");
  EXPECT_EQ(caption("Lower"), "None");
  player.Tap("Lower");
  const Ref<Node> lower = player.Find("LowerChoices");
  ASSERT_TRUE(lower);
  std::vector<std::string> choices;
  for (const auto& label : lower->GetComponentsInChildren<sp2dUILabel>()) {
    if (label->IsShown()) choices.push_back(label->GetText());
  }
  EXPECT_EQ(choices, (std::vector<std::string>{"None", "0", "1", "2"}));
  player.Tap("2");
  EXPECT_EQ(caption("Lower"), "2");
  EXPECT_FALSE(player.Find("LowerChoices"));
  player.Tap("Lower").Tap("Lower");
  EXPECT_FALSE(player.Find("LowerChoices"));
  player.Tap("Target");
  EXPECT_TRUE(player.Find("TargetChoices"));
  player.Tap("4");
  EXPECT_EQ(caption("Target"), "4");
  EXPECT_FALSE(player.Find("TargetChoices"));
}

// A piece that the page uses up leaves the list: here the material of an inheritance between two carried swords.
TEST_F(RefinePage, APieceUsedUpLeavesTheList) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100000);
  GainSword(0);
  const Ptr<EquipItem> target = Carried();
  GainSword(3);
  player.Settle();
  OpenRefine(target);
  const Ref<EquipListUI> list = player.Window<EquipUI>(WinID::Equip)
                                    ->GetNode()
                                    ->GetComponentInChildren<EquipRealRefineUI>()
                                    ->GetNode()
                                    ->GetComponentInChildren<EquipListUI>();
  // The two swords, beside the starting pieces.
  const int listed = list->Shown()->GetItemCount();
  ASSERT_GE(listed, 2);

  player.Tap(player.Find("refineToggleBtn")->Child(1));
  player.Tap("equipSelBtn");
  player.Tap(player.Find("Chooser")->GetComponentInChildren<EquipSelItemUI>()->GetNode());
  player.Tap("Put in");
  player.Tap("inheirtBtn").Tap("OK");
  server.Expect<EquipInheritReq>();
  server.Settle();
  Await("the inherited level", [&] { return target->refinelev == 1; });
  player.Settle();
  EXPECT_EQ(list->Shown()->GetItemCount(), listed - 1);
  EXPECT_FALSE(list->Shown()->mList.Exists(
      [](const Ptr<BagItem>& piece) { return BagMgr::Inst().EquipLibrary()->GetItemIndex(piece) < 0; }));
}

// The material that an inheritance used up is no longer offered, so a second tap cannot name its place in the bag.
// The tab then asks for a material again, and the stars of the one used up are gone.
TEST_F(RefinePage, AnInheritanceForgetsTheMaterialItUsedUp) {
  TwoSwords(3);
  OpenRefine(Worn());
  player.Tap(player.Find("refineToggleBtn")->Child(1));
  EXPECT_TRUE(player.Sees(kAskForOne));
  EXPECT_EQ(LitStars(), 0);
  player.Tap("equipSelBtn");
  player.Tap(player.Find("Chooser")->GetComponentInChildren<EquipSelItemUI>()->GetNode());
  player.Tap("Put in");
  EXPECT_FALSE(player.Sees(kAskForOne));
  EXPECT_EQ(LitStars(), 3) << "the giving sword's three levels";
  // Each second the receiving sword's stars turn to the level it would reach, one, and back.
  RunSeconds(0.9f);
  EXPECT_EQ(LitStars(), 3);
  RunSeconds(0.2f);
  EXPECT_EQ(LitStars(), 4);
  RunSeconds(0.8f);
  EXPECT_EQ(LitStars(), 4);
  RunSeconds(0.2f);
  EXPECT_EQ(LitStars(), 3);
  // Another change of the bag keeps the choice.
  ItemProtoInfo ore;
  ore.set_item_id(kOre);
  ore.set_item_num(1);
  const int before = BagMgr::Inst().GetBagItemCount(kOre, ItemBindType::All);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, ore));
  Await("the ore", [&] { return BagMgr::Inst().GetBagItemCount(kOre, ItemBindType::All) == before + 1; });
  player.Settle();
  EXPECT_TRUE(player.CanTap("inheirtBtn"));

  player.Tap("inheirtBtn").Tap("OK");
  server.Expect<EquipInheritReq>();
  server.Settle();
  // The answer's effects: the flight at 0.6 s, the inheritance's own at 1.5 s.
  const Ref<Node> page = player.Window<EquipUI>(WinID::Equip)->GetNode();
  RunSeconds(0.45f);
  EXPECT_EQ(ShownEffects(page, "BreakSuccess2"), 0);
  RunSeconds(0.35f);
  EXPECT_EQ(ShownEffects(page, "BreakSuccess2"), 1);
  RunSeconds(0.55f);
  EXPECT_EQ(ShownEffects(page, "EquipInheirt"), 0);
  RunSeconds(0.35f);
  EXPECT_EQ(ShownEffects(page, "EquipInheirt"), 1);
  Await("the inherited level", [] { return Worn()->refinelev == 1; });
  player.Settle();
  EXPECT_TRUE(player.Sees(kAskForOne));
  EXPECT_EQ(LitStars(), 1) << "the receiving sword's new level only";
  EXPECT_FALSE(player.CanTap("inheirtBtn"));
}

// A second tap on the chosen scroll sets it aside: the page then refines without a scroll.
TEST_F(RefinePage, ASecondTapOnTheChosenScrollSetsItAside) {
  TwoSwords(3);
  ItemProtoInfo scrolls;
  scrolls.set_item_id(kGreaterScroll);
  scrolls.set_item_num(2);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, scrolls));
  Await("the scrolls", [] { return BagMgr::Inst().GetBagItemCount(kGreaterScroll) == 2; });
  OpenRefine(Worn());
  player.Tap("Scrolls");
  const Ref<ItemContainer> rows = player.Find("selContainer")->GetComponent<ItemContainer>();
  const auto marked = [&] { return rows->getBaseItem(1)->GetNode()->FindChild("sel")->IsActiveSelf(); };
  player.Tap(rows->getBaseItem(1)->GetNode());
  const Ref<Toggle> useScroll = player.Find("checkRune")->GetComponent<Toggle>();
  EXPECT_TRUE(useScroll->IsOn());
  EXPECT_TRUE(player.Sees("90%+25%"));
  EXPECT_TRUE(marked());

  player.Tap(rows->getBaseItem(1)->GetNode());
  EXPECT_FALSE(useScroll->IsOn());
  EXPECT_TRUE(player.Sees("90%"));
  EXPECT_FALSE(marked());
  player.Tap("CloseScrolls");
  EXPECT_FALSE(player.Find("selContainer")) << "the list of scrolls closes";
  player.Tap("refineBtn");
  EXPECT_EQ(server.Expect<EquipForge_RefineReq>().luckyScroll(), 0u);
  server.Settle();
  Await("the first level", [] { return Worn()->refinelev == 1; });

  // Drawn again, the page keeps the kind of scroll chosen last and ticks it while the bag holds one. The box beside
  // the scroll takes it out and puts it back; the rate and the request follow it.
  EXPECT_TRUE(useScroll->IsOn());
  EXPECT_TRUE(player.Sees("80%+25%"));
  player.Tap("checkRune");
  EXPECT_FALSE(useScroll->IsOn());
  EXPECT_FALSE(player.Sees("80%+25%"));
  EXPECT_TRUE(player.Sees("80%"));
  player.Tap("checkRune");
  EXPECT_TRUE(player.Sees("80%+25%"));
  player.Tap("refineBtn");
  EXPECT_EQ(server.Expect<EquipForge_RefineReq>().luckyScroll(), static_cast<uint32_t>(kGreaterScroll));
}

// Without the ore that the next level takes, refining names it and sends nothing; so does inheriting.
TEST_F(RefinePage, RefiningWithoutItsOreNamesTheOre) {
  TwoSwords(3);
  while (const Ptr<BagItem> ore = BagMgr::Inst().GetBagItemFromID(kOre, ItemBindType::All)) {
    SandboxBag::Of(server).Empty(server, static_cast<int>(ore->gid));
    Await("the ore gone", [&] { return BagMgr::Inst().GetBagItemFromGID(ore->gid) == nullptr; });
  }
  OpenRefine(Worn());
  player.Tap("refineBtn");
  EXPECT_EQ(player.Alert(), "You need more Iron Ore.");
  EXPECT_EQ(server.Unexpected<EquipForge_RefineReq>(), 0);

  player.Tap(player.Find("refineToggleBtn")->Child(1));
  player.Tap("equipSelBtn");
  player.Tap(player.Find("Chooser")->GetComponentInChildren<EquipSelItemUI>()->GetNode());
  player.Tap("Put in");
  player.Tap("inheirtBtn");
  EXPECT_EQ(player.Alert(), "You need more Iron Ore.");
  EXPECT_EQ(server.Unexpected<EquipInheritReq>(), 0);
}

// A bound scroll in the slot needs bound materials allowed, whether or not it is to be used.
TEST_F(RefinePage, ABoundScrollBlocksRefiningUntilBoundMaterialsAreAllowed) {
  TwoSwords(3);
  GainBoundScrolls(1);
  OpenRefine(Worn());
  player.Find("checkRune")->GetComponent<Toggle>()->SetOn(false);
  player.Tap("refineBtn");
  EXPECT_EQ(player.Alert(), "The scroll is bound. Allow bound materials to use it.");
  EXPECT_EQ(server.Unexpected<EquipForge_RefineReq>(), 0);

  // Allowed, it binds the sword, which is asked first.
  player.Find("checkRefineBind")->GetComponent<Toggle>()->SetOn(true);
  player.Find("checkRune")->GetComponent<Toggle>()->SetOn(false);
  player.Tap("refineBtn");
  EXPECT_EQ(player.Alert(), "Bound materials will bind this piece. Refine all the same?");
  player.Tap("OK");
  const auto request = server.Expect<EquipForge_RefineReq>();
  EXPECT_EQ(request.luckyScroll(), 0u);
  EXPECT_TRUE(request.bind());
}

// Automatic refining asks the same before its first step: no ends the chain before it starts, OK starts it.
TEST_F(RefinePage, AutomaticRefiningWithABoundScrollAsksFirst) {
  TwoSwords(3);
  GainBoundScrolls(3);
  OpenRefine(Worn());
  player.Find("checkRefineBind")->GetComponent<Toggle>()->SetOn(true);
  player.Tap("autoRefine").Tap("Start");
  EXPECT_EQ(player.Alert(), "Bound materials will bind this piece. Refine all the same?");
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<EquipForge_RefineReq>(), 0);
  // The chain has ended; the panel stays, to start again.
  EXPECT_TRUE(player.CanTap("Start"));
  player.Tap("Start");
  player.Tap("OK");
  const auto request = server.Expect<EquipForge_RefineReq>();
  EXPECT_EQ(request.luckyScroll(), static_cast<uint32_t>(kScroll));
  EXPECT_TRUE(request.bind());
  EXPECT_FALSE(player.Find("AutoRefine")) << "the panel closes once the chain runs";
}

// Leaving for the inheritance tab between two steps ends a chain of automatic refining.
TEST_F(RefinePage, LeavingTheTabEndsAutomaticRefining) {
  TwoSwords(3);
  OpenRefine(Worn());
  player.Tap("autoRefine").Tap("Start");
  server.Expect<EquipForge_RefineReq>();
  server.Settle();
  Await("the first step", [] { return Worn()->refinelev == 1; });
  player.Tap(player.Find("refineToggleBtn")->Child(1));
  EXPECT_EQ(player.Alert(), "Automatic refining stopped.");
  LetTimePass(2);
  EXPECT_EQ(server.Unexpected<EquipForge_RefineReq>(), 0);
  player.Tap(player.Find("refineToggleBtn")->Child(0));
  EXPECT_TRUE(player.CanTap("autoRefine"));
}

// With nothing in the bag to give its refining, the chooser says so; its close puts it away.
TEST_F(RefinePage, TheChooserSaysWhenNothingCanGiveItsRefining) {
  TwoSwords(3);
  for (const int sword : {kIronSword, kMilitiaSword}) {
    SandboxBag::Of(server).Empty(server,
                                 static_cast<int>(BagMgr::Inst().GetBagItemFromID(sword, ItemBindType::All)->gid));
    Await("no such sword in the bag",
          [&] { return BagMgr::Inst().GetBagItemFromID(sword, ItemBindType::All) == nullptr; });
  }
  OpenRefine(Worn());
  player.Tap(player.Find("refineToggleBtn")->Child(1));
  player.Tap("equipSelBtn");
  EXPECT_TRUE(player.Sees("Nothing in the bag can give its refining."));
  player.Tap(player.Find("Chooser")->FindInTree("closeBtn"));
  EXPECT_FALSE(player.Find("Chooser"));
  EXPECT_TRUE(player.Sees(kAskForOne));

  // A material in the bag is offered without the note.
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, BagRows::IronSword(24, 3)));
  Await("the material", [] { return Carried() != nullptr; });
  player.Tap("equipSelBtn");
  EXPECT_FALSE(player.Sees("Nothing in the bag can give its refining."));
  EXPECT_TRUE(player.Find("Chooser")->GetComponentInChildren<EquipSelItemUI>());
}

// Inheriting asks first, naming what else is lost: the material's gems, the piece's freedom when the material is
// bound, and the levels beyond the piece's cap.
TEST_F(RefinePage, InheritingNamesWhatItCostsBeforeItAsks) {
  TwoSwords(3);
  SandboxBag::Of(server).Empty(server, static_cast<int>(Carried()->gid));
  Await("no sword in the bag", [] { return Carried() == nullptr; });
  struct Case {
    bool gem, bound;
    int cap;
    const char* question;
  };
  const Case cases[] = {
      {false, false, -1, "Inherit the refining? The material is used up."},
      {true, false, -1,
       "Inherit the refining? The material still carries gems, which will be lost. The material is used up."},
      {false, true, -1, "Inherit the refining? Bound materials will bind this piece. The material is used up."},
      {true, true, -1,
       "Inherit the refining? Bound materials will bind this piece, and the material's gems will be lost. The material "
       "is used up."},
      {false, false, 2,
       "Inherit the refining? Part of the material's refining goes beyond this piece's cap and is lost."},
  };
  const Row<EquipEquipConfig> row = ConfigMgr::GetEquipEquipCfg(kIronSword);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    row->refineLevel = c.cap;
    ItemProtoInfo material = BagRows::IronSword(24, 3);
    material.set_bind(c.bound ? 1 : 0);
    if (c.gem) material.inlay() = {static_cast<uint32_t>(kRuby), 0, 0, 0};
    ASSERT_TRUE(SandboxBag::Of(server).Gain(server, material));
    Await("the material", [] { return Carried() != nullptr; });
    OpenRefine(Worn());
    player.Tap(player.Find("refineToggleBtn")->Child(1));
    player.Tap("equipSelBtn");
    player.Tap(player.Find("Chooser")->GetComponentInChildren<EquipSelItemUI>()->GetNode());
    player.Tap("Put in");
    player.Tap("inheirtBtn");
    EXPECT_EQ(player.Alert(), c.question);
    player.Tap("Cancel");
    EXPECT_EQ(server.Unexpected<EquipInheritReq>(), 0);
    player.Close(WinID::Equip);
    SandboxBag::Of(server).Empty(server, static_cast<int>(Carried()->gid));
    Await("the material gone", [] { return Carried() == nullptr; });
  }
}

// With a material chosen, Inherit is in colour for a piece that can be refined and grey for one that cannot. The grey
// button still takes a press, which says why and sends nothing.
TEST_F(RefinePage, InheritIsGreyForAPieceThatCannotBeRefinedAndAPressSaysWhy) {
  TwoSwords(3);
  const auto grey = [&] {
    int drawn = 0;
    int greyed = 0;
    for (const Ref<Sprite>& sprite : player.Find("inheirtBtn")->GetComponentsInChildren<Sprite>()) {
      if (!sprite->Definition()) continue;
      ++drawn;
      greyed += sprite->IsGrey();
    }
    EXPECT_GT(drawn, 0);
    return drawn > 0 && greyed == drawn;
  };
  const auto chooseTheMaterial = [&] {
    OpenRefine(Worn());
    player.Tap(player.Find("refineToggleBtn")->Child(1));
    EXPECT_TRUE(grey()) << "nothing to inherit yet";
    player.Tap("equipSelBtn");
    player.Tap(player.Find("Chooser")->GetComponentInChildren<EquipSelItemUI>()->GetNode());
    player.Tap("Put in");
  };
  chooseTheMaterial();
  EXPECT_FALSE(grey());
  player.Close(WinID::Equip);

  ConfigMgr::GetEquipEquipCfg(kIronSword)->refineLevel = 0;
  chooseTheMaterial();
  EXPECT_TRUE(grey());
  LetTimePass(3);  // the page's own word on the piece goes away
  player.Tap("inheirtBtn");
  EXPECT_EQ(player.Alert(), "This piece cannot inherit refining.");
  EXPECT_EQ(server.Unexpected<EquipInheritReq>(), 0);
}

// Two levels are lost by inheriting, so a material refined to 2 gives an unrefined sword nothing: it is grey, and
// choosing it anyway chooses nothing.
TEST_F(RefinePage, AMaterialThatWouldGiveNothingIsGreyAndCannotBeChosen) {
  TwoSwords(2);
  OpenRefine(Worn());
  player.Tap(player.Find("refineToggleBtn")->Child(1));
  player.Tap("equipSelBtn");
  const Ref<EquipInheritSelItemUI> cell = player.Find("Chooser")->GetComponentInChildren<EquipInheritSelItemUI>();
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->isgray);
  player.Find("Chooser")->GetComponent<EquipSelUI>()->SelItemRetn(Ptr<BagItem>(Carried()), {});
  EXPECT_TRUE(player.Sees(kAskForOne));
  EXPECT_EQ(LitStars(), 0) << "nothing is given";
  EXPECT_FALSE(player.CanTap("inheirtBtn"));
}

// A break-through that uses up a refined piece with a gem warns of the loss first, and a bound piece still asks
// before it binds the sword; only then does the request go.
TEST_F(RefinePage, ABreakThroughWarnsOfTheLossAndThenOfTheBinding) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100000);
  GainSword(5);
  BagMgr::Inst().RequestPlayerDress(Carried()->gid, EEquipPos::EEquipPos_weapon, 1);
  Await("the sword in hand", [] { return Worn() != nullptr; });
  const Ptr<BagItem> plain = BagMgr::Inst().GetBagItemFromID(kMilitiaSword, ItemBindType::All);
  ASSERT_TRUE(plain);
  SandboxBag::Of(server).Empty(server, static_cast<int>(plain->gid));
  ItemProtoInfo militia;
  militia.set_item_id(kMilitiaSword);
  militia.set_item_num(1);
  militia.set_identify(true);
  militia.set_refinelv(1);
  militia.set_bind(1);
  militia.inlay() = {static_cast<uint32_t>(kRuby), 0};
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, militia));
  Await("the refined militia sword", [] {
    const auto piece = As<EquipItem>(BagMgr::Inst().GetBagItemFromID(kMilitiaSword, ItemBindType::All));
    return piece && piece->refinelev == 1;
  });
  const uint32_t place = BagMgr::Inst().GetBagItemFromID(kMilitiaSword, ItemBindType::All)->gid;
  OpenRefine(Worn());

  player.Tap("breakBtn");
  EXPECT_EQ(player.Alert(),
            "The piece you break through with is refined and carries gems. It will be lost with both. Go on?");
  player.Tap("OK");
  EXPECT_EQ(player.Alert(), "Bound materials will bind this piece. Break through all the same?");
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<EquipBreakReq>(), 0);

  player.Tap("breakBtn").Tap("OK").Tap("OK");
  EXPECT_EQ(server.Expect<EquipBreakReq>().item_idx(), static_cast<int>(place));
  // The answer's effects: the opening at once, the flight at 0.6 s, and the break-through's own at 1.5 s.
  server.Settle();
  const Ref<Node> page = player.Window<EquipUI>(WinID::Equip)->GetNode();
  RunSeconds(0.45f);
  EXPECT_EQ(ShownEffects(page, "EquipRefineOne"), 1);
  EXPECT_EQ(ShownEffects(page, "BreakSuccess2"), 0);
  RunSeconds(0.35f);
  EXPECT_EQ(ShownEffects(page, "BreakSuccess2"), 1);
  RunSeconds(0.55f);
  EXPECT_EQ(ShownEffects(page, "EquipRefineBreak"), 0);
  RunSeconds(0.35f);
  EXPECT_EQ(ShownEffects(page, "EquipRefineBreak"), 1);
  EXPECT_EQ(ShownEffects(page, "EquipRefine"), 0);
}

// With two pieces to break through with, the piece's tip offers to pick the other one, which the request then names.
TEST_F(RefinePage, TheBreakThroughPieceCanBePickedFromItsTip) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100000);
  GainSword(5);
  BagMgr::Inst().RequestPlayerDress(Carried()->gid, EEquipPos::EEquipPos_weapon, 1);
  Await("the sword in hand", [] { return Worn() != nullptr; });
  ItemProtoInfo militia;
  militia.set_item_id(kMilitiaSword);
  militia.set_item_num(1);
  militia.set_identify(true);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, militia));
  Await("two militia swords",
        [] { return BagMgr::Inst().EquipLibrary()->GetRefineBreakEquip(-1, kMilitiaSword).Count() == 2; });
  const Ptr<BagItem> other = BagMgr::Inst().EquipLibrary()->GetRefineBreakEquip(-1, kMilitiaSword)[1];
  OpenRefine(Worn());

  const Ref<ItemContainer> materials = player.Find("breakItemContainer")->GetComponent<ItemContainer>();
  player.Tap(materials->getBaseItem(materials->m_ItemDatas.Count() - 1)->GetNode());
  player.Tap("Extract");
  player.Tap(player.Find("BreakChooser")
                 ->GetComponent<EquipSelUI>()
                 ->GetNode()
                 ->GetComponentInChildren<ItemContainer>()
                 ->getBaseItem(1)
                 ->GetNode());
  player.Tap("Put in");
  player.Tap("breakBtn");
  EXPECT_EQ(server.Expect<EquipBreakReq>().item_idx(), static_cast<int>(other->gid));
}

// The stars, the power and the attribute rows sat right under the tabs, which then looked like their caption.
TEST_F(RefinePage, TheDetailKeepsClearOfItsTabs) {
  constexpr float kRoom = 12;
  TwoSwords(3);
  OpenRefine(Worn());
  const Ref<Node> tabs = player.Find("refineToggleBtn");
  ASSERT_TRUE(tabs);
  const Ref<Node> space = tabs->Parent();
  const float tabsBottom = SubtreeBounds(*tabs, *space).Min().y;
  for (const char* part : {"starUI", "equipObj", "RefineTab/Attributes"}) {
    const Ref<Node> node = player.Find(part);
    ASSERT_TRUE(node) << part;
    EXPECT_GE(tabsBottom - SubtreeBounds(*node, *space).Max().y, kRoom) << part;
  }
}

TEST_F(RefinePage, TheStrengthenAndRefinePagesFitASmallScreen) {
  TwoSwords(3);
  LetTimePass(4);  // the level's toast goes away
  OffScreen screen(854, 480);
  OpenStrengthen(Worn());
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Photograph("equipment-strengthen-854x480");
  player.Tap("Master");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Photograph("equipment-master-854x480");

  player.Tap("Refine");
  player.Tap(player.Find("refineToggleBtn")->Child(1));
  player.Tap("equipSelBtn");
  player.Tap(player.Find("Chooser")->GetComponentInChildren<EquipSelItemUI>()->GetNode());
  player.Tap("Put in");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Photograph("equipment-inherit-854x480");
  player.Close(WinID::Equip);

  // The slot strengthen page, which the window leaves out.
  const Ref<Node> slots = As<Node>(LoadAndWait("UI/Prefab/Equip/SlotStrengthenPage"));
  slots->SetPosition({0, 0, InterfaceDepth::kPopups});
  player.Settle();
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Photograph("equipment-slot-strengthen-854x480");
}

// The refine page lists the piece's refined attributes by name, each with the value it has now.
TEST_F(RefinePage, TheAttributesListNamesEachWithItsValueNow) {
  TwoSwords(0);
  OpenRefine(Worn());
  List<std::string> shown;
  for (const Ref<sp2dUILabel>& label : player.Find("Attributes")->GetComponentsInChildren<sp2dUILabel>()) {
    shown.Add(label->GetText());
  }
  const auto& rows = Worn()->refineAttrList();
  ASSERT_FALSE(rows.IsEmpty());
  for (const Ptr<AttriData>& row : rows) {
    EXPECT_THAT(shown, Contains(UIUtility::GetAttrNameById(static_cast<PlayerAttr>(row->type)) + "  "));
    EXPECT_THAT(shown, Contains(ToText(row->nowValue)));
  }
}

// A slot is strengthened up to the role's level and no further: at that level the server takes no coin and adds no
// experience, and the refusal is told.
TEST_F(RefinePage, AStrengtheningStopsAtTheRolesLevel) {
  TwoSwords(0);
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 5);
  server.Settle();
  const Ptr<EquipSlotItem> slot = GameData::playerProperty()->equipSlotLib->GetItemByGid(kWeaponSlot);
  ASSERT_TRUE(slot);
  struct Case {
    int level;
    int exp, gold;  // what a strengthening from that level adds and costs
    std::string alert;
  };
  for (const Case& test : {Case{4, 30, 300, ""}, Case{5, 0, 0, "That slot cannot be strengthened past your level."}}) {
    EquipSlotProto& stored = *SandboxSlots::Of(server).Slot(kWeaponSlot);
    stored.set_strenlv(test.level);
    stored.set_strenExp(0);
    const uint32_t gold = world.PlayerAttribute(PlayerAttr::P_GOLD);
    EquipMgr::Inst().RequestStrength(slot);
    server.Settle();
    player.Settle();
    EXPECT_EQ(stored.strenlv(), test.level);
    EXPECT_EQ(stored.strenExp(), test.exp) << test.level;
    EXPECT_EQ(gold - world.PlayerAttribute(PlayerAttr::P_GOLD), static_cast<uint32_t>(test.gold)) << test.level;
    EXPECT_EQ(player.Alert(), test.alert) << test.level;
  }
}

// Automatic strengthening fills a level whose experience is no whole number of steps, and after the level-up the bar
// is the new level's: a strengthening by hand moves it, and the next batch starts from it.
TEST_F(RefinePage, TheStrengthenBarFollowsTheLevelUpOfABatch) {
  constexpr int kLevel = 3;  // 120 to fill, 25 a step at 250 copper: five steps
  constexpr uint32_t kFiveSteps = 5 * 250;
  constexpr uint32_t kNextStep = 300;
  TwoSwords(0);
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, kFiveSteps);
  EquipSlotProto& stored = WeaponSlotAt(kLevel, 0);
  OpenStrengthen(Worn());
  ASSERT_TRUE(player.Sees("0/120"));

  player.Tap("autoRefine");
  for (int step = 0; step < 5; ++step)
    server.Expect<EquipForge_StrenReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN);
  server.Settle();
  LetTimePass(1.5f);  // the follow-up finds no coin for the next level's step, and says so
  EXPECT_THAT(player.Alert(), testing::HasSubstr("You need more"));
  EXPECT_EQ(stored.strenlv(), kLevel + 1);
  EXPECT_TRUE(player.Sees("0/150")) << "the new level's bar";
  EXPECT_TRUE(player.CanTap("autoRefine"));

  world.SetPlayerAttribute(PlayerAttr::P_GOLD, kNextStep);
  server.Settle();
  player.Tap("refineBtn");
  server.Settle();
  LetTimePass(1.5f);
  EXPECT_EQ(stored.strenExp(), 30);
  EXPECT_TRUE(player.Sees("30/150")) << "a step by hand after the batch moves the bar";
}

// A batch that takes the slot to its highest level ends the automatic strengthening there.
TEST_F(RefinePage, AutomaticStrengtheningEndsAtTheHighestLevel) {
  constexpr int kLastRow = 9;  // 300 to fill, 40 a step: eight steps
  TwoSwords(0);
  EquipSlotProto& stored = WeaponSlotAt(kLastRow, 0);
  OpenStrengthen(Worn());
  player.Tap("autoRefine");
  for (int step = 0; step < 8; ++step)
    server.Expect<EquipForge_StrenReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN);
  server.Settle();
  LetTimePass(1.5f);
  EXPECT_EQ(stored.strenlv(), kLastRow + 1);
  EXPECT_TRUE(player.Sees("This slot is at its highest level."));
  EXPECT_TRUE(player.CanTap("autoRefine")) << "Automatic is offered again, and Stop gone";
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN), 0);
}

// A strengthening that takes the slot to its highest level has no bar to follow, and its effect is not kept for the
// next piece chosen: that piece has not risen, and neither glows nor sounds as if it had.
TEST_F(RefinePage, TheStepToTheHighestLevelLeavesNoEffectForTheNextPiece) {
  constexpr int kLastRow = 9;  // 300 to fill, 40 a step
  TwoSwords(0);
  WeaponSlotAt(kLastRow, 280);
  OpenStrengthen(Worn());
  player.Tap("refineBtn");
  server.Expect<EquipForge_StrenReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Sees("This slot is at its highest level."));

  const Ptr<EquipItem> coat = WearACoat();
  const Ref<Node> window = player.Window<EquipUI>(WinID::Equip)->GetNode();
  window->GetComponentInChildren<EquipRefineUI>()->SelRetn(coat);
  RunSeconds(1.5f);
  EXPECT_EQ(ShownEffects(window, "StrengthenItem"), 0);
  EXPECT_EQ(ShownEffects(window, "StrengthenSucc"), 0);
}

// The strengthen page names the piece beside its icon, what a strengthening of the piece's level costs, and each
// attribute with what it adds.
TEST_F(RefinePage, TheStrengthenPageNamesThePieceAndTheGoldItCosts) {
  TwoSwords(0);
  OpenStrengthen(Worn());
  // The cost of the piece's level, as the purse shows it.
  const std::vector<std::string> texts = player.Texts(WinID::Equip);
  const auto label = std::ranges::find(texts, "Each strengthening costs");
  ASSERT_NE(label, texts.end());
  ASSERT_NE(label + 1, texts.end());
  EXPECT_EQ(*(label + 1), "1");
  EXPECT_THAT(texts, Contains("24+4"));  // the attack now and what the next level adds
  const Ref<EquipRefineUI> detail =
      player.Window<EquipUI>(WinID::Equip)->GetNode()->GetComponentInChildren<EquipRefineUI>();
  ASSERT_TRUE(detail);
  const Ref<Node> name = detail->GetNode()->FindInTree("Level")->RequireChild("A");
  EXPECT_THAT(name->GetComponent<sp2dUILabel>()->GetText(), testing::HasSubstr("Iron Sword"));
}

// Strengthening raises the slot that a piece is worn in, so the strengthen page lists worn pieces only; a carried
// piece that the page is opened on, or that was chosen on the refine page, gives way there to a worn one, whose bar
// and Strengthen are its own.
TEST_F(RefinePage, TheStrengthenPageOffersTheWornPiecesAlone) {
  TwoSwords(0);
  OpenRefine(Worn());
  player.Tap("Carried");
  ASSERT_EQ(EquipMgr::Inst().equipItem(), Carried());
  player.Tap("Strengthen");
  player.Settle();
  EXPECT_FALSE(player.Sees("Carried"));
  EXPECT_EQ(EquipMgr::Inst().equipItem(), Worn());
  player.Close(WinID::Equip);

  OpenStrengthen(Carried());
  EXPECT_FALSE(player.Sees("Carried"));
  EXPECT_EQ(EquipMgr::Inst().equipItem(), Worn());
  EXPECT_TRUE(player.Sees("0/60"));
  player.Tap("refineBtn");
  EXPECT_EQ(server.Expect<EquipForge_StrenReq>(ClientToServerCmd::CLIENT_TO_LOGIC_EQUIP_STREN).equip_pos(),
            static_cast<int>(kWeaponSlot));
}

}  // namespace
}  // namespace kelm
