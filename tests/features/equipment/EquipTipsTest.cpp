// The tip of a piece of equipment: its buttons for each opener, wearing, the compare window, an expiring god piece,
// and what its panels make of the rows.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/tables/Constant.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Template.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/warehouse/WarehouseMgr.h"
#include "features/bag/windows/PlayerBagItemData.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "features/equipment/pages/EquipInlayUI.h"
#include "features/equipment/pages/EquipRealRefineUI.h"
#include "features/equipment/pages/EquipRecyleUI.h"
#include "features/equipment/tips/EquipForingAttr.h"
#include "features/equipment/tips/EquipInfoYulan.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "features/equipment/tips/HolyInfosUI.h"
#include "features/equipment/windows/EquipRefineStarUI.h"
#include "features/equipment/windows/EquipUI.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Common.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Tables.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/framework/tips/TipsButton.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/GameSprite.h"

namespace kelm {
namespace {

using enum ItemOpType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

constexpr int kBlade = 191501001;  // wear level 30, a suit's, with places of origin
constexpr int kRing = 191501002;
constexpr int kMail = 191501003;
constexpr int kBoots = 191501004;
constexpr int kCrown = 191501006;        // god equipment of level 1
constexpr int kMace = 191501008;         // wear level 10
constexpr int kSeersScroll = 180109002;  // what identifying takes
constexpr int kConstIdentify = 130100136;
constexpr int kUnsoldScroll = 8700101;
constexpr int64_t kNeverExpires = -10000;
constexpr int kMight = 42;
constexpr int kCritical = 44;  // the player's attribute, as a piece carries it

ProtoBuf::Attr Attribute(int number, int value) {
  ProtoBuf::Attr attr;
  attr.set_AttrNum(static_cast<uint32_t>(number));
  attr.set_Attrvalue(static_cast<uint32_t>(value));
  return attr;
}

// As the server describes a piece: identified, with a base attribute.
ProtoBuf::ItemProtoInfo Record(int id, int gid) {
  ProtoBuf::ItemProtoInfo record;
  record.set_item_id(static_cast<uint32_t>(id));
  record.set_item_num(1);
  record.set_index(gid);
  record.set_identify(true);
  record.baseattr().Add(Attribute(kMight, 60));
  record.set_end_tick(kNeverExpires);
  return record;
}

// The texts of the labels under a node that contain a word, with their colours.
std::vector<std::string> LabelsWith(const Ref<Node>& root, std::string_view word) {
  std::vector<std::string> found;
  for (const auto& label : root->GetComponentsInChildren<sp2dUILabel>()) {
    if (label->IsShown() && label->GetText().find(word) != std::string::npos) found.push_back(label->GetText());
  }
  return found;
}

class EquipTips : public InWorld {
 protected:
  Ptr<EquipItem> Carry(int id, ProtoBuf::ItemProtoInfo record = {}) {
    if (record.item_id() == 0) record = Record(id, static_cast<int>(nextGid++));
    const Ptr<EquipItem> piece = BagMgr::Inst().EquipLibrary()->NewItemToEnd<EquipItem>();
    piece->InitNetData(record);
    return piece;
  }

  static Ptr<EquipItem> Wear(int id, int slot, bool god = false) {
    const auto& me = *GameData::playerProperty();
    const Ptr<BagLibrary> library = god ? me.GEquipLib : me.equipLib;
    const Ptr<EquipItem> piece = library->NewItemToEnd<EquipItem>();
    piece->InitNetData(Record(id, slot), true, god ? nullptr : me.equipSlotLib);
    return piece;
  }

  // Stands for no parameter at all.
  static Ptr<ItemOpParam> None() { return nullptr; }
  static Ptr<ItemOpParam> BagView() {
    const auto operations = New<ItemOpParam>();
    operations->isUseDefualt = true;
    operations->bagOpen = true;
    return operations;
  }

  Ref<EquipTipsUI> Show(const Ptr<EquipItem>& piece, const Ptr<ItemOpParam>& operations) {
    const Any param = operations ? Any(operations) : Any();
    TipsMgr::Inst().ShowTips(enumTipsType::EquipTips, kZero, {40, 40, 0}, ETipsShowAlign::Auto, piece, param);
    player.Settle();
    return UIMgr::Inst().GetWin<EquipTipsUI>(WinID::EquiptTips);
  }

  static Ref<Node> CompareWindow() {
    return UIMgr::Inst().GetWin<EquipTipsUI>(WinID::EquiptTips)->GetNode()->FindChild("compare");
  }

  uint32_t nextGid = 90;
};

// The window is reused: a piece of no base attributes, shown after one of some, lists none of the other's, where it
// read "Power 0" over the last piece's attributes.
TEST_F(EquipTips, APieceOfNoAttributesListsNoneOfTheLastPieces) {
  Show(Carry(kMace), None());
  EXPECT_THAT(LabelsWith(UIMgr::Inst().GetWin<EquipTipsUI>(WinID::EquiptTips)->GetNode(), "+60"), testing::SizeIs(1));
  player.Close(WinID::EquiptTips);
  ProtoBuf::ItemProtoInfo bare = Record(kMace, static_cast<int>(nextGid++));
  bare.baseattr().Clear();
  const Ref<EquipTipsUI> tip = Show(Carry(kMace, bare), None());
  EXPECT_THAT(LabelsWith(tip->GetNode(), "+60"), testing::IsEmpty());
}

// A refined piece lists what refining adds to each attribute; no refine row adds to a ring, so its row says +0.
TEST_F(EquipTips, ARefinedPieceListsWhatRefiningAdds) {
  ProtoBuf::ItemProtoInfo record = Record(kRing, static_cast<int>(nextGid++));
  record.set_refinelv(2);
  const Ref<EquipTipsUI> tip = Show(Carry(kRing, record), None());
  const Ref<Node> refined = tip->GetNode()->FindInTree("Refined");
  ASSERT_TRUE(refined);
  EXPECT_EQ(LabelsWith(refined, "Might").size(), 1u);
  EXPECT_EQ(LabelsWith(refined, "+0").size(), 1u);
  EXPECT_TRUE(LabelsWith(refined, "%").empty());
  TipsMgr::Inst().Close();
  player.Settle();

  // The iron sword's rows add 10 % at refine level 2: 6 of its 60 might.
  constexpr int kIronSword = 190201001;
  record = Record(kIronSword, static_cast<int>(nextGid++));
  record.set_refinelv(2);
  const Ref<Node> sword = Show(Carry(kIronSword, record), None())->GetNode()->FindInTree("Refined");
  EXPECT_THAT(LabelsWith(sword, "+"), ElementsAre("[2ab46e]+6[-]", "[2ab46e](+10%)[-]"));
}

TEST_F(EquipTips, EachOpenerGetsItsButtonsAndTheWornPieceBeside) {
  const Ptr<EquipItem> worn = Wear(kMace, 1);
  const Ptr<EquipItem> carried = Carry(kBlade);

  // Worn, from the character sheet: taken off or refined, never sold, and compared with nothing.
  auto tip = Show(worn, None());
  EXPECT_THAT(tip->opParam()->opList, UnorderedElementsAre(Op_Unload, Op_Forging));
  EXPECT_FALSE(CompareWindow()->IsActiveSelf());
  EXPECT_EQ(tip->backObj->Dimensions().y, 506);
  TipsMgr::Inst().Close();

  // Carried, from the bag: and beside it the mace that the player wears.
  tip = Show(carried, BagView());
  EXPECT_THAT(tip->opParam()->opList, UnorderedElementsAre(Op_Wear, Op_Sell, Op_Source, Op_Forging));
  EXPECT_TRUE(CompareWindow()->IsActiveSelf());
  EXPECT_EQ(tip->GetCompareItem(), worn);
  player.Shot("tips/equip_compare");
  TipsMgr::Inst().Close();

  // Another player's, or a chat link's: no buttons, and still the comparison.
  tip = Show(Carry(kBlade), New<ItemOpParam>());
  EXPECT_TRUE(tip->opParam()->opList.IsEmpty());
  EXPECT_FALSE(tip->buttonCtrl->IsActiveSelf());
  EXPECT_EQ(tip->backObj->Dimensions().y, 456);
  EXPECT_TRUE(CompareWindow()->IsActiveSelf());
}

// A piece in the bag may be sold unless its quality is the highest, and decomposed when it yields something or is
// refined, unless it is god equipment or not yet identified.
TEST_F(EquipTips, APieceInTheBagIsSoldAndDecomposedAsItsRowAllows) {
  constexpr int kBronzeBlade = 190601001;  // decomposes into scrap
  EquipEquipConfig finest = *ConfigMgr::GetEquipEquipCfg(kBlade);
  finest.id = kBlade + 100;
  finest.quality = 6;
  ConfigMgr::Inst().EquipEquip.Put(finest);
  const auto buttons = [&](int id, int refineLevel, bool identified) {
    ProtoBuf::ItemProtoInfo record = Record(id, static_cast<int>(nextGid++));
    record.set_refinelv(refineLevel);
    record.set_identify(identified);
    const List<ItemOpType> offered = Show(Carry(id, record), BagView())->opParam()->opList;
    TipsMgr::Inst().Close();
    player.Settle();
    return std::pair(offered.Contains(Op_Sell), offered.Contains(OP_Disintegrate));
  };
  EXPECT_EQ(buttons(kBlade, 0, true), std::pair(true, false));
  EXPECT_EQ(buttons(finest.id, 0, true), std::pair(false, false));
  EXPECT_EQ(buttons(kBronzeBlade, 0, true), std::pair(true, true));
  EXPECT_EQ(buttons(kBlade, 1, true), std::pair(true, true));
  EXPECT_EQ(buttons(kCrown, 1, true), std::pair(false, false));
  EXPECT_EQ(buttons(kBronzeBlade, 1, false).second, false);
}

TEST_F(EquipTips, WearingAsksTheWearLevelOfTheRow) {
  Show(Carry(kBlade), BagView());
  player.Tap("Wear");
  EXPECT_THAT(player.Alert(), HasSubstr("level is too low"));
  EXPECT_EQ(server.Unexpected<PlayerEquipDressReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::EquiptTips));

  TipsMgr::Inst().Close();
  const Ptr<EquipItem> crown = Carry(kCrown);
  Show(crown, BagView());
  player.Tap("Wear");
  const PlayerEquipDressReq dress = server.Expect<PlayerEquipDressReq>();
  EXPECT_EQ(dress.index(), static_cast<int>(crown->gid));
  EXPECT_EQ(dress.pos(), 1);
  EXPECT_EQ(dress.equip_type(), 1);
  EXPECT_FALSE(player.Shows(WinID::EquiptTips));
}

// Each requirement that the player misses is named, nothing is sent and the tip stays.
TEST_F(EquipTips, WearingRefusesAPieceForAnotherSexOrProfession) {
  const PlayerProperty& me = *GameData::playerProperty();
  EquipEquipConfig forOthers = *ConfigMgr::GetEquipEquipCfg(kMace);
  forOthers.id = kMace + 100;
  forOthers.wearLevel = 1;
  forOthers.sex = static_cast<int>(me.sex()) == 2 ? 3 : 2;
  EquipEquipConfig otherProfession = *ConfigMgr::GetEquipEquipCfg(kMace);
  otherProfession.id = kMace + 101;
  otherProfession.wearLevel = 1;
  otherProfession.profession = static_cast<int>(me.prof()) + 1;
  for (const auto& [row, refusal] : {std::pair{forOthers, "not for your sex"}, {otherProfession, "profession"}}) {
    ConfigMgr::Inst().EquipEquip.Put(row);
    Show(Carry(row.id), BagView());
    player.Tap("Wear");
    EXPECT_THAT(player.Alert(), HasSubstr(refusal));
    EXPECT_EQ(server.Unexpected<PlayerEquipDressReq>(), 0);
    EXPECT_TRUE(player.Shows(WinID::EquiptTips));
    TipsMgr::Inst().Close();
  }
}

// Taking a piece off needs a free grid: a full bag refuses it and keeps the tip, a bag with room asks the server.
TEST_F(EquipTips, TakingOffNeedsRoomInTheBag) {
  Wear(kMace, 1);
  PackageLabelInfoRet grids;
  grids.set_init_all_grid(BagMgr::Inst().curGridCount());
  grids.set_expand_grid(0);
  server.Push(grids);
  ASSERT_TRUE(BagMgr::Inst().IsFull());
  const Ptr<EquipItem> worn = EquipTipsUI::IsEquip(kMace);
  ASSERT_TRUE(worn);
  Show(worn, None());
  player.Tap("Take off");
  EXPECT_THAT(player.Alert(), HasSubstr("bag is full"));
  EXPECT_EQ(server.Unexpected<PlayerEquipUndressReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::EquiptTips));
  TipsMgr::Inst().Close();

  grids.set_expand_grid(5);
  server.Push(grids);
  Show(worn, None());
  player.Tap("Take off");
  const PlayerEquipUndressReq undress = server.Expect<PlayerEquipUndressReq>();
  EXPECT_EQ(undress.pos(), 1);
  EXPECT_EQ(undress.equip_type(), 0);  // ordinary equipment
  EXPECT_FALSE(player.Shows(WinID::EquiptTips));
}

// The places of origin that a tip was asked for close with it: the next tip shows without them.
TEST_F(EquipTips, ThePlacesOfOriginCloseWithTheTip) {
  const auto sources = [] {
    return UIMgr::Inst().GetWin<EquipTipsUI>(WinID::EquiptTips)->GetNode()->FindInTree("Sources");
  };
  Show(Carry(kBlade), BagView());
  player.Tap("More").Tap("Sources");
  ASSERT_TRUE(sources()->IsActiveInHierarchy());
  TipsMgr::Inst().Close();
  player.Settle();
  Show(Carry(kBlade), BagView());
  EXPECT_FALSE(sources()->IsActiveInHierarchy());
}

// Beside the tip one panel shows at a time: the places of origin put the comparison away, the ranges the places, and
// the places the ranges.
TEST_F(EquipTips, TheSidePanelsShowOneAtATime) {
  Wear(kMace, 1);
  const Ref<Node> tip = Show(Carry(kBlade), BagView())->GetNode();
  const auto shown = [&] {
    std::string panels;
    for (const char* panel : {"compare", "Sources", "Ranges"}) {
      if (tip->FindChild(panel)->IsActiveSelf()) panels += std::string(panels.empty() ? "" : " ") + panel;
    }
    return panels;
  };
  EXPECT_EQ(shown(), "compare");
  player.Tap("More").Tap("Sources");
  EXPECT_EQ(shown(), "Sources");
  player.Tap("More");  // folds the list of buttons away
  player.Tap("Ranges");
  EXPECT_EQ(shown(), "Ranges");
  player.Tap("More").Tap("Sources");
  EXPECT_EQ(shown(), "Sources");
}

// A fine piece asks first only when the sale would lose something set into it; a plain one is sold at once.
TEST_F(EquipTips, AFinePieceWithNothingSetIntoItIsSoldAtOnce) {
  const Ptr<EquipItem> blade = Carry(kBlade);
  Show(blade, BagView());
  player.Tap("More").Tap("Sell");
  const PackageSellReq sale = server.Expect<PackageSellReq>();
  ASSERT_EQ(sale.sell().Count(), 1);
  EXPECT_EQ(sale.sell()[0].index(), static_cast<int>(blade->gid));
  EXPECT_FALSE(player.Shows(WinID::EquiptTips));

  // One with a gem is not sold: the player is asked to take the gems out first, on the gem page.
  ProtoBuf::ItemProtoInfo record = Record(kBlade, static_cast<int>(nextGid++));
  for (const uint32_t gem : {181501005u, 0u, 0u, 0u}) record.inlay().Add(gem);
  Show(Carry(kBlade, record), BagView());
  player.Tap("More").Tap("Sell");
  EXPECT_EQ(player.Alert(), "This piece still carries gems. Take them out before you part with it?");
  EXPECT_FALSE(player.Shows(WinID::EquiptTips));
  player.Tap("OK");
  EXPECT_EQ(server.Unexpected<PackageSellReq>(), 0);
  const Ref<EquipUI> forge = player.Window<EquipUI>(WinID::Equip);
  ASSERT_TRUE(forge);
  EXPECT_TRUE(forge->GetNode()->GetComponentInChildren<EquipInlayUI>());
}

// An expiring god piece is taken back from where the player keeps it, and nothing is asked for one that is not the
// player's: its gid names no place of theirs.
TEST_F(EquipTips, AnExpiringGodPieceIsDeletedOnlyWhereThePlayerKeepsIt) {
  const auto expiring = [&](const Ptr<EquipItem>& piece) {
    piece->limitGod = true;
    piece->limitGodTime = static_cast<int64_t>(ServerClock::CurTime()) + 1;
    return piece;
  };
  const auto deletes = [&](const Ptr<EquipItem>& piece) {
    Show(expiring(piece), New<ItemOpParam>());
    RunSeconds(2.5f);
    EXPECT_FALSE(player.Shows(WinID::EquiptTips));
    return server.Unexpected<DeleteGodEquip>() > 0 ? server.Expect<DeleteGodEquip>().type() : 0;
  };
  EXPECT_EQ(deletes(Carry(kCrown)), 1);
  EXPECT_EQ(deletes(Wear(kCrown, 1, true)), 3);
  const Ptr<EquipItem> stored = WarehouseMgr::Inst().storeItems->NewItemToEnd<EquipItem>();
  stored->InitNetData(Record(kCrown, 4));
  EXPECT_EQ(deletes(stored), 2);
  const Ptr<EquipItem> elsewhere = New<EquipItem>();
  elsewhere->InitNetData(Record(kCrown, 3));
  EXPECT_EQ(deletes(elsewhere), 0);
}

TEST_F(EquipTips, APieceNotIdentifiedOffersToIdentifyAndHidesItsFigures) {
  ProtoBuf::ItemProtoInfo record = Record(kBlade, 95);
  record.set_identify(false);
  const Ptr<EquipItem> piece = Carry(kBlade, record);
  const auto tip = Show(piece, BagView());
  EXPECT_THAT(tip->opParam()->opList, UnorderedElementsAre(Op_Identified, Op_Sell));
  EXPECT_TRUE(player.Sees("Not identified"));
  EXPECT_FALSE(CompareWindow()->IsActiveSelf());
  player.Shot("tips/equip_unknown");
}

// The player is a warrior of level 1.
TEST_F(EquipTips, APieceNotIdentifiedMarksWhatThePlayerLacksAndIsSoldOnlyWhereItMayBe) {
  struct Case {
    int id;
    std::vector<ItemOpType> buttons;
    std::string level, profession;
  };
  const Case cases[] = {
      {kBlade, {Op_Identified, Op_Sell}, "[fc5858]30[-]", "[ffffff]Warrior[-]"},
      {kCrown, {Op_Identified}, "[ffffff]1[-]", "[ffffff]Warrior[-]"},  // god equipment is never sold
      {190202001, {Op_Identified, Op_Sell}, "[ffffff]1[-]", "[fc5858]Magician[-]"},
  };
  uint32_t gid = 120;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ProtoBuf::ItemProtoInfo record = Record(c.id, static_cast<int>(gid++));
    record.set_identify(false);
    const auto tip = Show(Carry(c.id, record), BagView());
    EXPECT_THAT(tip->opParam()->opList, testing::UnorderedElementsAreArray(c.buttons));
    const Ref<Node> panel = tip->GetNode()->FindInTree("Unknown");
    ASSERT_TRUE(panel);
    EXPECT_THAT(LabelsWith(panel, "[-]"), testing::IsSupersetOf({c.level, c.profession}));
    TipsMgr::Inst().Close();
    player.Settle();
  }
}

TEST_F(EquipTips, IdentifyingAsksTheServerAndReopensTheTipOnItsAnswer) {
  ProtoBuf::ItemProtoInfo record = Record(kBlade, 98);
  record.set_identify(false);
  const Ptr<EquipItem> piece = Carry(kBlade, record);
  // Without a scroll the player is offered the mall's, and sent to it.
  Show(piece, BagView());
  player.Tap("Identify");
  EXPECT_THAT(player.Alert(), HasSubstr("You have no Seer's Scroll"));
  player.Tap("OK");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::Mall));
  EXPECT_TRUE(player.Sees("Reveals what a piece of equipment gives."));
  player.Close(WinID::Mall);
  // Where no shop offers the item that identifying takes, the player is told what is missing.
  ConfigMgr::Inst().ItemItem.Put({.id = kUnsoldScroll, .name = "Seer's Lens"});
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = kConstIdentify, .constantdata = kUnsoldScroll});
  Show(piece, BagView());
  player.Tap("Identify");
  EXPECT_EQ(player.Alert(), "You need more Seer's Lens.");
  EXPECT_EQ(server.Unexpected<EquipIdentifyReq>(), 0);
  ConfigMgr::Inst().ConstantConstant.Put({.constantid = kConstIdentify, .constantdata = kSeersScroll});
  player.Settle();

  BagMgr::Inst().OtherSystemAddItem(99, kSeersScroll, 1, false);
  Show(piece, BagView());
  player.Tap("Identify");
  EXPECT_EQ(server.Expect<EquipIdentifyReq>().index(), static_cast<int>(piece->gid));
  EXPECT_TRUE(player.Shows(WinID::EquiptTips));

  // The answer shrinks the tip away and opens it again on the identified piece.
  piece->identified = true;
  GameEvent::Inst().DispatchEvent(enumGameEvent::TipsAnimation);
  RunSeconds(1);
  EXPECT_TRUE(player.Shows(WinID::EquiptTips));
  EXPECT_FALSE(player.Sees("Not identified"));
  EXPECT_TRUE(player.Sees("Attributes"));
}

TEST_F(EquipTips, TheArrowsTellAPieceFromTheWornOneAndEqualValuesShowNone) {
  Wear(kBlade, 1);  // Might 60
  struct Case {
    int might;
    bool arrow;
    std::string sprite;
  };
  const Case cases[] = {{60, false, ""}, {90, true, "beibao_JT_shangsheng"}, {30, true, "beibao_JT_xiajiang"}};
  uint32_t gid = 130;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.might);
    ProtoBuf::ItemProtoInfo record = Record(kBlade, static_cast<int>(gid++));
    record.baseattr()[0].set_Attrvalue(static_cast<uint32_t>(c.might));
    const Ref<Node> header = Show(Carry(kBlade, record), BagView())->GetNode()->RequireChild("Body/Header");
    for (const char* value : {"forceTable/C", "scoreTable/C"}) {
      SCOPED_TRACE(value);
      const Ref<Node> arrow = header->RequireChild(value);
      EXPECT_EQ(arrow->IsActiveSelf(), c.arrow);
      if (c.arrow) EXPECT_EQ(arrow->GetComponent<Sprite>()->SpriteName(), c.sprite);
    }
    // The carried piece is not marked worn, and its level, above the player's, is red; the worn one beside it is.
    EXPECT_FALSE(header->RequireChild("m_WearState")->IsActiveSelf());
    EXPECT_EQ(header->RequireChild("m_Lv")->GetComponent<sp2dUILabel>()->GetText(), "[fc5858]30[-]");
    EXPECT_TRUE(CompareWindow()->FindInTree("m_WearState")->IsActiveSelf());
    TipsMgr::Inst().Close();
    player.Settle();
  }
}

// No tip of the sandbox holds the rune panel, so it is set into one here.
TEST_F(EquipTips, TheRunePanelIsOnlyForWeaponsAndClothesAndNamesTheRune) {
  const Ref<EquipTipsUI> tip = Show(Carry(kBlade), BagView());
  const Ref<Node> node =
      Template::Parse(
          R"(<node><HolyInfosUI/><node id="m_HolyName"><sp2dUILabel/></node><node id="m_HolyIcon"><PlainSprite/></node></node>)",
          "test")
          ->Instantiate();
  node->SetParent(tip->GetNode());
  const Ref<HolyInfosUI> panel = node->GetComponent<HolyInfosUI>();
  const Ref<sp2dUILabel> name = node->RequireChild("m_HolyName")->GetComponent<sp2dUILabel>();
  const Ref<Node> icon = node->RequireChild("m_HolyIcon");
  struct Case {
    int id, rune;
    bool shown, withIcon;
    std::string text;
  };
  const Case cases[] = {
      {kRing, 0, false, false, ""},
      {kBlade, 0, true, false, "No rune is set."},
      {kBlade, 181501005, true, true, "Gem of Might (Lv 3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ProtoBuf::ItemProtoInfo record = Record(c.id, 140);
    const Ptr<EquipItem> piece = Carry(c.id, record);
    piece->holy = c.rune;
    tip->equipItem = piece;
    tip->equipData = piece->equipConfig();
    name->SetText("");
    panel->ShowData();
    EXPECT_EQ(node->IsActiveSelf(), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(icon->IsActiveSelf(), c.withIcon);
    EXPECT_EQ(name->GetText(), c.text);
  }
}

TEST_F(EquipTips, GodEquipmentIsComparedWithTheWornGodPieceAndHasNoStarsNorHoles) {
  Wear(kBlade, 1);
  const Ptr<EquipItem> wornCrown = Wear(kCrown, 1, true);
  const Ref<EquipTipsUI> tip = Show(Carry(kCrown), BagView());
  EXPECT_EQ(tip->refEquipItem, wornCrown);
  const Ref<Node> body = tip->GetNode()->RequireChild("Body");
  EXPECT_FALSE(body->GetComponentInChildren<EquipRefineStarUI>(Inactive::Include)->GetNode()->IsActiveSelf());
  EXPECT_FALSE(body->RequireChild("Lower/Mask/View/Content/Panels/Gems/table/Holes")->IsActiveSelf());
}

TEST_F(EquipTips, ASuitThatNamesOneRingTwiceNeedsTwoSuchRingsWorn) {
  ConfigMgr::GetEquipSuitCfg(1)->equipId = {kRing, kRing, 0, 0, 0, 0, 0, 0, 0, 0};
  const auto rings = [&] {
    const Ref<Node> tip = Show(Carry(kBlade), BagView())->GetNode();
    const auto names = LabelsWith(tip->RequireChild("Body"), "Duskwatch Ring");
    TipsMgr::Inst().Close();
    player.Settle();
    return names;
  };
  Wear(kRing, 6);
  EXPECT_THAT(rings(), ElementsAre("[e5d41b]Duskwatch Ring[-]", "[9e9e9e]Duskwatch Ring[-]"));
  Wear(kRing, 11);
  EXPECT_THAT(rings(), ElementsAre("[e5d41b]Duskwatch Ring[-]", "[e5d41b]Duskwatch Ring[-]"));
}

TEST_F(EquipTips, ExtraAttributesShowOnlyOnAPieceThatHasThemInTheColourOfTheirCount) {
  // Beside the worn piece, after which the tip draws its other panels again.
  Wear(kBlade, 1);
  Show(Carry(kBlade), BagView());
  EXPECT_FALSE(player.Sees("Extra attributes"));
  TipsMgr::Inst().Close();
  player.Settle();

  ProtoBuf::ItemProtoInfo record = Record(kBlade, 95);
  // Extra attributes are the player's numbers, two above their rows of the attribute table (41 and 42).
  record.refineex().Add(Attribute(43, 5));
  record.refineex().Add(Attribute(44, 3));
  const Ptr<EquipItem> piece = Carry(kBlade, record);
  const Ref<Node> tip = Show(piece, BagView())->GetNode();
  EXPECT_TRUE(player.Sees("Extra attributes"));
  // Two extra attributes take the colour of the third quality.
  EXPECT_THAT(LabelsWith(tip, "[5f9dd4]"),
              ElementsAre("[5f9dd4]Guard[-]", "[5f9dd4]+5[-]", "[5f9dd4]Critical chance[-]", "[5f9dd4]+3[-]"));
  player.Shot("tips/equip_extra");

  // The range preview finds both in the blade's row, in the same colour.
  const auto ranges = EquipInfoYulan::ExtraRanges(piece);
  ASSERT_EQ(ranges.Count(), 2);
  EXPECT_EQ(ranges[0]->itemName, "Guard");
  EXPECT_EQ(ranges[0]->itemValue, "2-9");
  EXPECT_EQ(ranges[1]->itemName, "Critical chance");
  EXPECT_EQ(ranges[1]->itemValue, "100-300");
  EXPECT_EQ(ranges[1]->quality, 3);
}

TEST_F(EquipTips, TheRangesAndTheMakersAttributesAreWrittenFromTheRows) {
  ProtoBuf::ItemProtoInfo record = Record(kBlade, 96);
  record.make_attr().Add(Attribute(kCritical, 250));
  const Ptr<EquipItem> piece = Carry(kBlade, record);
  const auto base = EquipInfoYulan::BaseRanges(piece);
  ASSERT_EQ(base.Count(), 2);
  EXPECT_EQ(base[0]->itemValue, "10-104");
  const auto made = EquipInfoYulan::MakerRanges(piece);
  ASSERT_EQ(made.Count(), 1);
  EXPECT_EQ(made[0]->itemValue, "1%-3%");
  EXPECT_EQ(made[0]->quality, 99);

  Show(piece, BagView());
  EXPECT_TRUE(player.Sees("2.5%"));
  player.Tap("Ranges");
  EXPECT_TRUE(player.Sees("10-104"));
  // The background fits the lists once they have been laid out.
  RunSeconds(0.2f);
  const Ref<Node> ranges = UIMgr::Inst().GetWin<EquipTipsUI>(WinID::EquiptTips)->GetNode()->FindInTree("Ranges");
  // The base ranges are written plain: only the extra and the maker's take a quality's colour.
  std::vector<std::string> texts;
  for (const auto& label : ranges->GetComponentsInChildren<sp2dUILabel>()) {
    if (label->IsShown()) texts.push_back(label->GetText());
  }
  EXPECT_THAT(texts, testing::Contains("10-104"));
  const float content = UIUtility::GetRendererBoundsInChildren(ranges->RequireChild("uitable")).size.y;
  EXPECT_NEAR(ranges->RequireChild("Back")->GetComponent<Sprite>()->Dimensions().y, content + 45, 0.5f);
  player.Shot("tips/equip_ranges");
  // A second tap puts the ranges away.
  player.Tap("Ranges");
  EXPECT_FALSE(ranges->IsActiveSelf());
  EXPECT_FALSE(player.Sees("10-104"));
}

// The ranges name the bonus of the full set of gems the piece holds, and the next set's.
TEST_F(EquipTips, TheRangesNameTheBonusOfTheGemSetAndOfTheNext) {
  ConfigMgr::Inst().EquipStore.Put(
      {.collectId = 1, .profession = 1, .collectNum = 3, .position = 1, .collect = {{.Count = 12, .Att = 40}}});
  ConfigMgr::Inst().EquipStore.Put(
      {.collectId = 2, .profession = 1, .collectNum = 4, .position = 1, .collect = {{.Count = 8, .Att = 41}}});
  ProtoBuf::ItemProtoInfo record = Record(kBlade, static_cast<int>(nextGid++));
  for (int hole = 0; hole < 4; ++hole) record.inlay().Add(181501005u);  // four gems of level 3
  Show(Carry(kBlade, record), BagView());
  player.Tap("Ranges");
  const Ref<Node> ranges = UIMgr::Inst().GetWin<EquipTipsUI>(WinID::EquiptTips)->GetNode()->FindInTree("Ranges");
  ASSERT_TRUE(ranges);
  std::vector<std::string> shown;
  for (const auto& label : ranges->GetComponentsInChildren<sp2dUILabel>()) {
    if (label->IsShown()) shown.push_back(label->GetText());
  }
  EXPECT_THAT(shown,
              testing::IsSupersetOf({"Full set of level 3", "Might", "+12", "Full set of level 4", "Guard", "+8"}));
}

// The header splits the fight value into what the base, the refining and the gems give, each at Might's 2 a point,
// and the parts add up to the fight power above them: the blade's 60 counts once; refined to 2 the sword's 60 gains
// 10 %, which is all that refining gives; the mace's gem gives 18.
TEST_F(EquipTips, TheHeaderSplitsTheFightValueByWhatGivesIt) {
  constexpr int kIronSword = 190201001;
  ProtoBuf::ItemProtoInfo refined = Record(kIronSword, static_cast<int>(nextGid++));
  refined.set_refinelv(2);
  ProtoBuf::ItemProtoInfo withGem = Record(kMace, static_cast<int>(nextGid++));
  for (const uint32_t gem : {181501005u, 0u, 0u, 0u}) withGem.inlay().Add(gem);
  struct Case {
    Ptr<EquipItem> piece;
    std::string split, power;
  };
  const Case cases[] = {
      {Carry(kBlade), "Base 120", "120"},
      {Carry(kIronSword, refined), "Base 120, refining 12", "132"},
      {Carry(kMace, withGem), "Base 120, gems 36", "156"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.split);
    const Ref<Node> tip = Show(c.piece, New<ItemOpParam>())->GetNode();
    EXPECT_EQ(tip->RequireChild("Body/Header/m_Synthesize")->GetComponent<sp2dUILabel>()->GetText(), c.split);
    EXPECT_EQ(tip->RequireChild("Body/Header/forceTable/B")->GetComponent<sp2dUILabel>()->GetText(), c.power);
    TipsMgr::Inst().Close();
    player.Settle();
  }
}

// The gem is of grade 2 and the mace of grade 1, which gives a gem of one grade more 60 of every 100.
TEST_F(EquipTips, AGemFinerThanItsPieceGivesOnlyAShare) {
  ProtoBuf::ItemProtoInfo record = Record(kMace, 97);
  for (const uint32_t gem : {181501005u, 0u, 0u, 0u}) record.inlay().Add(gem);
  Show(Carry(kMace, record), BagView());
  const Ref<Node> tip = UIMgr::Inst().GetWin<EquipTipsUI>(WinID::EquiptTips)->GetNode();
  EXPECT_THAT(LabelsWith(tip, "[3AC43B]"), ElementsAre(" [3AC43B]+18[-](40% lost)"));
  // Only the hole that holds the gem shows its icon.
  const Ref<Node> holes = tip->FindInTree("Holes");
  ASSERT_TRUE(holes);
  std::vector<bool> lit;
  for (const Ref<Node>& child : holes->Children()) {
    if (child->Name() != "diamondSprite") continue;
    lit.push_back(child->IsActiveSelf());
    if (child->IsActiveSelf()) {
      EXPECT_EQ(child->GetComponent<Sprite>()->SpriteName(), ConfigMgr::GetItemItemCfg(181501005)->icon);
    }
  }
  EXPECT_THAT(lit, ElementsAre(true, false, false, false));
  player.Shot("tips/equip_gem");
}

TEST_F(EquipTips, TheSuitLightsWhatThePlayerWearsAndTheBonusesReached) {
  Wear(kRing, 6);
  Wear(kMail, 2);
  Wear(kBoots, 4);
  Show(Carry(kBlade), BagView());
  player.Shot("tips/equip_suit");
  // Three of five worn, named two to a row: the bonuses of two and three pieces are reached, four and five not.
  const Ref<Node> tip = UIMgr::Inst().GetWin<EquipTipsUI>(WinID::EquiptTips)->GetNode();
  EXPECT_THAT(LabelsWith(tip, "Duskwatch"),
              ElementsAre("[b36cda]Duskwatch Blade[-]", "[9e9e9e]Duskwatch Blade[-]", "[e5d41b]Duskwatch Ring[-]",
                          "[e5d41b]Duskwatch Mail[-]", "[e5d41b]Duskwatch Boots[-]", "[9e9e9e]Duskwatch Cloak[-]"));
  EXPECT_THAT(LabelsWith(tip, "pieces"), ElementsAre(HasSubstr("[b36cda]Might +12"), HasSubstr("[b36cda]Guard +8"),
                                                     HasSubstr("[727272]Critical"), HasSubstr("[727272]Might +30")));
}

// The maker's line names who made the piece; a piece strengthened by a deputy shows the name alone, beside its mark.
TEST_F(EquipTips, TheMakersLineNamesWhoMadeThePiece) {
  const auto texts = [&](bool byDeputy) {
    ProtoBuf::ItemProtoInfo record = Record(kBlade, static_cast<int>(nextGid++));
    record.set_maker("Brann");
    record.set_add_by_deputy(byDeputy);
    const Ref<Node> tip = Show(Carry(kBlade, record), BagView())->GetNode();
    const Ref<Node> maker = tip->FindInTree("Maker");
    EXPECT_TRUE(maker && maker->IsActiveInHierarchy());
    EXPECT_EQ(tip->FindInTree("Maker")->RequireChild("Mark")->IsActiveSelf(), byDeputy);
    std::vector<std::string> found = player.Texts(WinID::EquiptTips);
    TipsMgr::Inst().Close();
    player.Settle();
    return found;
  };
  EXPECT_THAT(texts(false), testing::Contains("Made by Brann"));
  const std::vector<std::string> deputy = texts(true);
  EXPECT_THAT(deputy, testing::Contains("Brann"));
  EXPECT_THAT(deputy, testing::Not(testing::Contains("Made by Brann")));

  Show(Carry(kBlade), BagView());
  EXPECT_FALSE(player.Find("Maker"));
}

// Wearing a piece of a lower level over one whose gems outrank it asks first; otherwise it is put on at once.
TEST_F(EquipTips, WearingBelowTheGemsOfTheWornPieceAsksFirst) {
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 30);
  ProtoBuf::ItemProtoInfo worn = Record(kBlade, 1);
  for (const uint32_t gem : {181501005u, 0u, 0u, 0u}) worn.inlay().Add(gem);
  const auto& me = *GameData::playerProperty();
  me.equipLib->NewItemToEnd<EquipItem>()->InitNetData(worn, true, me.equipSlotLib);
  const Ptr<EquipItem> mace = Carry(kMace);
  for (const bool agree : {false, true}) {
    Show(mace, BagView());
    player.Tap("Wear");
    EXPECT_THAT(player.Alert(), HasSubstr("too fine for this one"));
    EXPECT_FALSE(player.Shows(WinID::EquiptTips));
    player.Tap(agree ? "OK" : "Cancel");
    if (!agree) EXPECT_EQ(server.Unexpected<PlayerEquipDressReq>(), 0);
  }
  const PlayerEquipDressReq dress = server.Expect<PlayerEquipDressReq>();
  EXPECT_EQ(dress.index(), static_cast<int>(mace->gid));
  EXPECT_EQ(dress.pos(), 1);
  EXPECT_EQ(dress.equip_type(), 0);

  // Over a piece without gems, at once.
  me.equipLib->ClearAllToCache();
  Wear(kBlade, 1);
  Show(mace, BagView());
  player.Tap("Wear");
  EXPECT_EQ(player.Alert(), "");
  EXPECT_EQ(server.Expect<PlayerEquipDressReq>().index(), static_cast<int>(mace->gid));
}

// The forge's buttons open the forge on their page, with the piece: refining, and decomposing for a refined piece in
// the bag; a tap on the holes opens the gem page once the player has its level.
TEST_F(EquipTips, TheForgesButtonsOpenItsPageOnThePiece) {
  // The main screen has buttons of the same captions, under the tip.
  const auto press = [&](const Ref<EquipTipsUI>& tip, std::string_view button) {
    for (const auto& label : tip->buttonCtrl->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->IsShown() && label->GetText() == button) {
        player.Tap(label->GetNode()->Parent());
        return;
      }
    }
    ADD_FAILURE() << "no button " << button;
  };
  const auto forge = [&] {
    EXPECT_FALSE(player.Shows(WinID::EquiptTips));
    const Ref<EquipUI> window = player.Window<EquipUI>(WinID::Equip);
    EXPECT_TRUE(window);
    return window ? window->GetNode() : Ref<Node>();
  };
  const Ptr<EquipItem> worn = Wear(kMace, 1);
  press(Show(worn, None()), "Forge");
  EXPECT_TRUE(forge()->GetComponentInChildren<EquipRealRefineUI>());
  EXPECT_EQ(EquipMgr::Inst().equipItem(), worn);
  player.Close(WinID::Equip);

  ProtoBuf::ItemProtoInfo record = Record(kBlade, static_cast<int>(nextGid++));
  record.set_refinelv(2);
  const Ptr<EquipItem> refined = Carry(kBlade, record);
  EXPECT_THAT(Show(refined, BagView())->opParam()->opList, testing::Contains(OP_Disintegrate));
  TipsMgr::Inst().Close();
  // A piece neither refined nor decomposable offers no decomposing.
  EXPECT_THAT(Show(Carry(kBlade), BagView())->opParam()->opList, testing::Not(testing::Contains(OP_Disintegrate)));
  TipsMgr::Inst().Close();
  player.Settle();
  const auto onlyDecompose = New<ItemOpParam>();
  onlyDecompose->opList = {OP_Disintegrate};
  press(Show(refined, onlyDecompose), "Dismantle");
  EXPECT_TRUE(forge()->GetComponentInChildren<EquipRecyleUI>());
  player.Close(WinID::Equip);

  // A tip without buttons, as a chat link's, leads nowhere from its holes.
  Show(refined, New<ItemOpParam>());
  player.Tap("Holes");
  EXPECT_EQ(player.Alert(), "");
  EXPECT_FALSE(player.Shows(WinID::Equip));
  TipsMgr::Inst().Close();
  player.Settle();

  Show(refined, BagView());
  player.Tap("Holes");
  EXPECT_EQ(player.Alert(), "Opens at level 20.");
  EXPECT_TRUE(player.Shows(WinID::EquiptTips));
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 20);
  player.Tap("Holes");
  EXPECT_TRUE(forge()->GetComponentInChildren<EquipInlayUI>());
}

// The tip's header and foot say what the piece is: its slot's strengthen level, its description, its price or the
// time a god piece has left, and whether it may be traded.
TEST_F(EquipTips, TheHeaderAndTheFootSayWhatThePieceIs) {
  EquipEquipConfig lent = *ConfigMgr::GetEquipEquipCfg(kCrown);
  lent.id = kCrown + 100;
  lent.sellControl = 0;
  lent.sellPrice = 5;
  lent.tradeControl = 1;
  lent.desc = "";
  ConfigMgr::Inst().EquipEquip.Put(lent);
  const Ptr<EquipItem> god = Carry(lent.id);
  god->limitGod = true;
  god->limitGodTime = static_cast<int64_t>(ServerClock::CurTime()) + 100;
  const Ptr<EquipItem> worn = Wear(kMace, 1);
  GameData::playerProperty()->equipSlotLib->GetItemByGid(1)->level = 3;
  struct Case {
    const char* what;
    Ptr<EquipItem> piece;
    std::string strengthen;
    bool price, expires, untradeable, described;
  };
  const Case cases[] = {
      {"a blade in the bag", Carry(kBlade), "", true, false, false, true},
      {"the mace worn in a slot of level 3", worn, "+3", true, false, false, false},
      {"a god piece lent for a while", god, "", false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Ref<Node> tip = Show(c.piece, New<ItemOpParam>())->GetNode();
    EXPECT_EQ(tip->RequireChild("Body/Header/Strengthen")->GetComponent<sp2dUILabel>()->GetText(), c.strengthen);
    const std::vector<std::string> texts = player.Texts(WinID::EquiptTips);
    EXPECT_EQ(testing::Value(texts, testing::Contains("Sells for")), c.price);
    EXPECT_EQ(testing::Value(texts, testing::Contains("Expires in")), c.expires);
    EXPECT_EQ(testing::Value(texts, testing::Contains("Not tradeable")), c.untradeable);
    EXPECT_EQ(tip->RequireChild("Body/Lower/Mask/View/Content/Panels/About/Desc")->IsActiveSelf(), c.described);
    TipsMgr::Inst().Close();
    player.Settle();
  }
}

// Every button folded under "More" can be pressed, also where the list lies over the tip's panels: a refined piece in
// the bag folds four, and the first two lie over its holes.
TEST_F(EquipTips, EachButtonUnderMoreCanBePressed) {
  ProtoBuf::ItemProtoInfo record = Record(kBlade, static_cast<int>(nextGid++));
  record.set_refinelv(2);
  const Ptr<EquipItem> refined = Carry(kBlade, record);
  for (const auto& [button, page] : {std::pair<const char*, bool>{"Forge", true}, {"Dismantle", false}}) {
    SCOPED_TRACE(button);
    Show(refined, BagView());
    player.Tap("More").Tap(button);
    EXPECT_FALSE(player.Shows(WinID::EquiptTips));
    const Ref<EquipUI> forge = player.Window<EquipUI>(WinID::Equip);
    ASSERT_TRUE(forge);
    if (page) {
      EXPECT_TRUE(forge->GetNode()->GetComponentInChildren<EquipRealRefineUI>());
    } else {
      EXPECT_TRUE(forge->GetNode()->GetComponentInChildren<EquipRecyleUI>());
    }
    player.Close(WinID::Equip);
  }
}

TEST(EquipTipsText, HundredthsShowSevenSignificantDigitsAndNoTrailingZeros) {
  const std::pair<int, const char*> cases[] = {
      {250, "2.5"},
      {300, "3"},
      {25, "0.25"},
      {1, "0.01"},
      {0, "0"},
      {-150, "-1.5"},
      {1234567, "12345.67"},
      {12345679, "123456.8"},
      {123456789, "1234568"},
      {2147483647, "21474840"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Hundredths(value), text) << value;
}

// On the smallest screen a text under 16 can no longer be read: the fight value's split and "Ranges" were at 14.
TEST_F(EquipTips, NoTextOfATipIsPrintedTooSmallToRead) {
  constexpr int kSmallest = 16;
  const Ref<EquipTipsUI> tip = Show(Carry(kBlade), BagView());
  ASSERT_TRUE(tip);
  int seen = 0;
  for (const auto& label : tip->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
    if (!label->IsShown() || label->GetText().empty()) continue;
    ++seen;
    EXPECT_GE(label->PrintedFontSize(), kSmallest) << label->GetText();
  }
  EXPECT_GT(seen, 10);
}

// Over the bag, a press anywhere on a tip or its comparison stays with the tip, and never turns the figure.
TEST_F(EquipTips, APressOnATipDoesNotReachTheFigureBehindIt) {
  player.Open(WinID::Package);
  RunFrames(2);
  const Ref<Button> figure =
      player.Window<IWin>(WinID::Package)->GetNode()->GetComponentInChildren<RotateActor>()->roateBgBtn;
  ASSERT_TRUE(figure);
  const Ref<RotateActor> turner = player.Window<IWin>(WinID::Package)->GetNode()->GetComponentInChildren<RotateActor>();
  Wear(kMace, 1);
  TipsMgr::Inst().ShowTips(enumTipsType::EquipTips, kZero, {-300, 100, 0}, ETipsShowAlign::Auto, Carry(kBlade),
                           Any(BagView()));
  player.Settle();
  ASSERT_TRUE(CompareWindow()->IsActiveSelf());
  EXPECT_THAT(player.PartsPassingTo(WinID::EquiptTips, figure), testing::IsEmpty());
  player.Shot("tips/over-the-figure");
  TipsMgr::Inst().Close();
  // And the tip of every item of the bag, as a tap on its cell places it.
  const auto cells = player.Window<IWin>(WinID::BagShow)->GetNode()->GetComponentsInChildren<PlayerBagItemData>();
  for (int i = 0; i < 12 && i < cells.Count(); ++i) {
    player.Tap(cells[i]->GetNode());
    for (const WinID tip : {WinID::ItemTips, WinID::EquiptTips}) {
      if (!player.Shows(tip)) continue;
      EXPECT_THAT(player.PartsPassingTo(tip, figure), testing::IsEmpty());
      player.Shot(Format("tips/over-the-figure-{0}", i));
      const Quat facing = turner->actor()->rotation();
      // Across the middle of what the tip says.
      const Ref<Node> words = player.Find("Not identified") ? player.Find("Not identified") : player.Find("Sell");
      ASSERT_TRUE(words);
      const Vec2 from = ScreenPointOf(*words, {0, -40});
      DragAcross(from, from + Vec2(90, 0));
      RunFrames(2);
      EXPECT_LT(Angle(facing * kForward, turner->actor()->rotation() * kForward), 1) << i;
    }
    TipsMgr::Inst().Close();
    player.Settle();
  }
}

// A tip shows "Sells for" for every piece that may be sold, and a piece without a price would show it with nothing.
TEST(EquipTipsText, EverySandboxPieceThatMayBeSoldHasAPrice) {
  LoadSandboxTables();
  for (const auto& row : ConfigMgr::Inst().EquipEquip.configs()) {
    if (row->sellControl != 1) EXPECT_GT(row->sellPrice, 0) << row->id << " " << row->name;
  }
}

}  // namespace
}  // namespace kelm
