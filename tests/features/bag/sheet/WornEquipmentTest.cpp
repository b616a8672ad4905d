#include <gmock/gmock.h>

#include "config/tables/Attribute.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/sheet/DressPropertiesDataItem.h"
#include "features/bag/sheet/DressPropertiesUIMgr.h"
#include "features/bag/windows/PlayerDetailsInfoUI.h"
#include "features/bag/windows/SCheckBox.h"
#include "features/equipment/EquipItem.h"
#include "features/mounts/fashion/DressPropertiesMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Resources.h"
#include "tests/support/TurningPlatform.h"
#include "ui/framework/IWin.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using ProtoBuf::EEquipPos;
using Kind = FashionData::EquipmentType;

constexpr int kSword = 190101001;  // in the starting bag

class WornEquipment : public InWorld {
 protected:
  void SetUp() override {
    InWorld::SetUp();
    BagMgr& bag = BagMgr::Inst();
    bag.RequestPlayerDress(bag.GetBagItemFromID(kSword, ItemBindType::All)->gid, EEquipPos::EEquipPos_weapon, 1);
    server.Settle();
    // A host for the panel, in front of the main screen.
    const Ref<Node> main = UIMgr::Inst().GetWin<IWin>(WinID::Main)->GetNode();
    panel = As<Node>(LoadAndWait("UI/Prefab/Bag/EquipDetails"));
    ASSERT_TRUE(panel);
    panel->SetParent(main);
    panel->SetLocalPosition({0, 0, -60});
    details = panel->GetComponent<PlayerDetailsInfoUI>();
    details->InitData(GameData::playerProperty(), true, true);
    details->ShowTabs(Kind::NEquip);
    RunFrames(2);
  }

  bool Shown(std::string_view name) const {
    const Ref<Node> node = panel->FindInTree(name);
    return node && node->IsActiveInHierarchy();
  }

  Ref<Node> panel;
  Ref<PlayerDetailsInfoUI> details;
};

TEST_F(WornEquipment, ShowsTheWornPiecesAndTheEmptySlots) {
  EXPECT_TRUE(Shown("Weapon_slot"));
  EXPECT_FALSE(Shown("Weapon_icon"));
  EXPECT_FALSE(Shown("Cloak_slot"));
  EXPECT_TRUE(Shown("Cloak_icon"));
  EXPECT_FALSE(Shown("Chosen"));
  player.Shot("worn-equipment");
  // The fight value follows the server's word while the panel is shown.
  SandboxWorld::Of(server).SetPlayerAttribute(ProtoBuf::PlayerAttr::P_FIGHT_POWER, 777);
  server.Settle();
  EXPECT_THAT(player.Texts(), testing::Contains("777"));

  // A tap on the sword frames it and asks for its tips; one on an empty slot takes the frame away.
  details->WeaponClickEvent();
  EXPECT_TRUE(panel->FindInTree("Chosen")->IsActiveInHierarchy());
  RunFrames(2);
  TakeErrors();
  // The frame leaves with the sword's own tips, not with another's.
  TipsMgr::Inst().TipsRetn(BagMgr::Inst().GetBagItemFromID(190101003, ItemBindType::All));
  EXPECT_TRUE(panel->FindInTree("Chosen")->IsActiveSelf());
  TipsMgr::Inst().Close();
  EXPECT_FALSE(panel->FindInTree("Chosen")->IsActiveSelf());
  details->WeaponClickEvent();
  details->CloakClickEvent();
  EXPECT_FALSE(panel->FindInTree("Chosen")->IsActiveSelf());
  // The wing has no cell: the frame stays as it was.
  details->WeaponClickEvent();
  details->WingClickEvent();
  EXPECT_TRUE(panel->FindInTree("Chosen")->IsActiveSelf());
  RunFrames(2);
  TakeErrors();
  TipsMgr::Inst().Close();

  // Taken off, the sword leaves its slot empty, and a tap there frames nothing.
  BagMgr::Inst().RequestEquipUndress(EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  RunFrames(1);
  EXPECT_FALSE(Shown("Weapon_slot"));
  EXPECT_TRUE(Shown("Weapon_icon"));
  details->WeaponClickEvent();
  EXPECT_FALSE(panel->FindInTree("Chosen")->IsActiveSelf());
}

// Another player's panel shows his fight value, and keeps it when the player's own changes.
TEST_F(WornEquipment, AnotherPlayersPanelKeepsHisFightValueAndOffersNothingForHisPieces) {
  const Ptr<PlayerProperty> other = New<PlayerProperty>();
  other->SetAttr(ProtoBuf::PlayerAttr::P_FIGHT_POWER, 555);
  details->InitData(other, false, true);
  RunFrames(1);
  TakeErrors();
  const auto fightValue = [&] { return panel->FindInTree("attackInfo")->GetComponent<sp2dUILabel>()->GetText(); };
  EXPECT_EQ(fightValue(), "555");
  SandboxWorld::Of(server).SetPlayerAttribute(ProtoBuf::PlayerAttr::P_FIGHT_POWER, 777);
  server.Settle();
  EXPECT_EQ(fightValue(), "555");
  // His worn piece's tip compares it with the player's own, and offers nothing to do with it.
  const Ptr<EquipItem> his = other->equipLib->NewItemToEnd<EquipItem>();
  his->set_id(kSword);
  his->num = 1;
  his->gid = static_cast<uint32_t>(EEquipPos::EEquipPos_weapon);
  his->isPlayerEquip = true;
  details->InitData(other, false, true);
  RunFrames(1);
  TakeErrors();
  details->WeaponClickEvent();
  RunFrames(3);
  TakeErrors();
  ASSERT_TRUE(player.Shows(WinID::EquiptTips));
  EXPECT_THAT(player.Texts(WinID::EquiptTips), testing::Not(testing::Contains("Take off")));
  TipsMgr::Inst().Close();
  details->InitData(GameData::playerProperty(), true, true);
  RunFrames(1);
  EXPECT_EQ(fightValue(), "777");
  TakeErrors();
}

// The player's figure stands on a platform, and a drag across the figure turns the platform too.
TEST_F(WornEquipment, TheFigureStandsOnAPlatformThatTurnsWithIt) {
  player.Open(WinID::Package);
  RunFrames(2);
  EXPECT_TRUE(StandsOnATurningPlatform(player.Window<IWin>(WinID::Package)
                                           ->GetNode()
                                           ->GetComponentInChildren<PlayerDetailsInfoUI>()
                                           ->GetNode()
                                           ->GetComponentInChildren<RotateActor>()));
}

// The forge's bag page shows the player's own worn pieces: a tap on one offers to take it off.
TEST_F(WornEquipment, TheForgesBagPageOffersThePlayersOwnPieces) {
  player.Open(WinID::Equip);
  RunFrames(2);
  const Ref<PlayerDetailsInfoUI> forge =
      player.Window<IWin>(WinID::Equip)->GetNode()->GetComponentInChildren<PlayerDetailsInfoUI>();
  ASSERT_TRUE(forge);
  forge->WeaponClickEvent();
  RunFrames(3);
  TakeErrors();
  ASSERT_TRUE(player.Shows(WinID::EquiptTips));
  EXPECT_THAT(player.Texts(WinID::EquiptTips), testing::Contains("Take off"));
}

// The forge's bag page puts its figure away under a window that covers the forge, and makes it anew once that
// window goes, though the forge does not fill the page afresh.
TEST_F(WornEquipment, TheForgesFigureComesBackWhenACoveringWindowGoes) {
  player.Open(WinID::Equip);
  RunFrames(2);
  const Ref<PlayerDetailsInfoUI> forge =
      player.Window<IWin>(WinID::Equip)->GetNode()->GetComponentInChildren<PlayerDetailsInfoUI>();
  ASSERT_TRUE(forge);
  const Ref<RotateActor> turntable = forge->GetNode()->GetComponentInChildren<RotateActor>();
  ASSERT_TRUE(turntable);
  const Ref<GameSprite> first = turntable->actor();
  ASSERT_TRUE(first);
  player.Open(WinID::Task);
  RunFrames(2);
  ASSERT_FALSE(forge->GetNode()->IsActiveInHierarchy());
  EXPECT_FALSE(first) << "the figure goes with the page";
  player.Close(WinID::Task);
  RunFrames(2);
  ASSERT_TRUE(forge->GetNode()->IsActiveInHierarchy());
  EXPECT_TRUE(turntable->actor());
}

// Shown again after a covering window, the package's worn pieces are the player's own still: they show, and a tap
// on one offers to take it off.
TEST_F(WornEquipment, ThePackageUncoveredStillOffersThePlayersOwnPieces) {
  player.Open(WinID::Package);
  RunFrames(2);
  player.Open(WinID::Task);
  RunFrames(2);
  player.Close(WinID::Task);
  RunFrames(2);
  const Ref<PlayerDetailsInfoUI> details =
      player.Window<IWin>(WinID::Package)->GetNode()->GetComponentInChildren<PlayerDetailsInfoUI>();
  ASSERT_TRUE(details);
  EXPECT_TRUE(details->GetNode()->FindInTree("Slots")->IsActiveSelf());
  details->WeaponClickEvent();
  RunFrames(3);
  TakeErrors();
  ASSERT_TRUE(player.Shows(WinID::EquiptTips));
  EXPECT_THAT(player.Texts(WinID::EquiptTips), testing::Contains("Take off"));
}

// Each slot's tap frames its own piece.
TEST_F(WornEquipment, EachSlotsTapFramesItsOwnPiece) {
  const struct {
    EEquipPos position;
    const char* cell;
    void (PlayerDetailsInfoUI::*tap)();
  } slots[] = {
      {EEquipPos::EEquipPos_clothes, "Clothes_slot", &PlayerDetailsInfoUI::ApparelClickEvent},
      {EEquipPos::EEquipPos_cloak, "Cloak_slot", &PlayerDetailsInfoUI::CloakClickEvent},
      {EEquipPos::EEquipPos_boot, "Boots_slot", &PlayerDetailsInfoUI::ShoeClickEvent},
      {EEquipPos::EEquipPos_necklace, "Necklace_slot", &PlayerDetailsInfoUI::NeckLaceClickEvent},
      {EEquipPos::EEquipPos_ring, "Ring_slot", &PlayerDetailsInfoUI::Ring1ClickEvent},
      {EEquipPos::EEquipPos_ring_ex, "SecondRing_slot", &PlayerDetailsInfoUI::Ring2ClickEvent},
      {EEquipPos::EEquipPos_bracer, "Bracer_slot", &PlayerDetailsInfoUI::Bracelet1ClickEvent},
      {EEquipPos::EEquipPos_bracer_ex, "SecondBracer_slot", &PlayerDetailsInfoUI::Bracelet2ClickEvent},
      {EEquipPos::EEquipPos_talisman, "Talisman_slot", &PlayerDetailsInfoUI::TalismanClickEvent},
  };
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  for (const auto& slot : slots) {
    const Ptr<EquipItem> piece = me->equipLib->NewItemToEnd<EquipItem>();
    piece->set_id(190101003);
    piece->num = 1;
    piece->gid = static_cast<uint32_t>(slot.position);
    piece->isPlayerEquip = true;
  }
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Equip_Update, 0);
  RunFrames(1);
  const Ref<Node> chosen = panel->FindInTree("Chosen");
  for (const auto& slot : slots) {
    SCOPED_TRACE(slot.cell);
    EXPECT_TRUE(Shown(slot.cell));
    (details.Get()->*slot.tap)();
    EXPECT_TRUE(chosen->IsActiveSelf());
    EXPECT_EQ(chosen->Parent(), panel->FindInTree(slot.cell));
    TipsMgr::Inst().Close();
    RunFrames(1);
    TakeErrors();
  }
  // The fashion slot has no cell here: a tap on it changes nothing.
  details->FashionDressClickEvent();
  EXPECT_FALSE(chosen->IsActiveSelf());
}

TEST_F(WornEquipment, TheGodTabMovesTheWeaponAndHidesTheOthers) {
  const Ref<Node> weapon = panel->FindInTree("WeaponHolder");
  details->ShowTabs(Kind::GEquip);
  RunFrames(1);
  EXPECT_EQ(Vec2(weapon->Parent()->LocalPosition()), Vec2(-200, -95)) << "at the god weapon's anchor";
  const Ref<Node> clothes = panel->FindInTree("ClothesHolder");
  EXPECT_EQ(Vec2(clothes->Parent()->LocalPosition()), Vec2(200, -95)) << "at the god clothes' anchor";
  // God gear has a weapon and clothes only.
  const std::vector<std::string_view> others = {"CloakHolder", "BootsHolder",  "NecklaceHolder",
                                                "RingHolder",  "BracerHolder", "TalismanHolder"};
  for (const std::string_view other : others) EXPECT_FALSE(panel->FindInTree(other)->IsActiveSelf()) << other;
  // Nothing god-like is worn, so the sword's cell is empty here.
  EXPECT_FALSE(panel->FindInTree("Weapon_slot")->IsActiveSelf());
  EXPECT_EQ(PlayerDetailsInfoUI::CurrentWorkEquipmentType, Kind::GEquip);
  EXPECT_FALSE(Shown("DressAttributes"));
  // A god weapon put on while the tab is shown fills its cell.
  const Ptr<EquipItem> god = GameData::playerProperty()->GEquipLib->NewItemToEnd<EquipItem>();
  god->set_id(kSword);
  god->num = 1;
  god->gid = static_cast<uint32_t>(EEquipPos::EEquipPos_weapon);
  god->isPlayerEquip = true;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Equip_Update, 1);
  RunFrames(1);
  EXPECT_TRUE(panel->FindInTree("Weapon_slot")->IsActiveSelf());
  GameData::playerProperty()->GEquipLib->ClearAll();

  details->ShowTabs(Kind::NEquip);
  RunFrames(1);
  for (const std::string_view other : others) EXPECT_TRUE(panel->FindInTree(other)->IsActiveSelf()) << other;
  EXPECT_TRUE(panel->FindInTree("Weapon_slot")->IsActiveSelf());
  EXPECT_EQ(Vec2(weapon->Parent()->LocalPosition()), Vec2(-200, 130)) << "back at the weapon's own anchor";
  EXPECT_EQ(Vec2(clothes->Parent()->LocalPosition()), Vec2(-200, 55));
  EXPECT_EQ(Vec2(weapon->LocalPosition()), Vec2(0, 0));

  EXPECT_TRUE(Shown("DressAttributes")) << "the set bonuses are the ordinary gear's";
  EXPECT_FALSE(Shown("Fashion"));

  details->ShowTabs(Kind::FEquip);
  RunFrames(1);
  EXPECT_FALSE(panel->FindInTree("Slots")->IsActiveSelf());
  EXPECT_TRUE(Shown("Fashion"));
  EXPECT_FALSE(Shown("DressAttributes"));
  details->ShowTabs(Kind::NEquip);
  RunFrames(1);
  EXPECT_FALSE(Shown("Fashion"));
}

// The look boxes ask only for a look that is not chosen yet and that something worn can give.
TEST_F(WornEquipment, TheLookBoxesAskOnlyForWhatCanBeShown) {
  List<int> asked;
  const auto listen = [&](std::string_view box, int index) {
    panel->FindInTree(box)->GetComponent<SCheckBox>()->Init(index, [&](int chosen) { asked.Add(chosen); });
  };
  FashionData::CurDipW = 1;  // the god weapon's look, chosen earlier
  details->ShowTabs(Kind::NEquip);
  RunFrames(1);
  listen("WeaponLook", 0);
  listen("ClothesLook", 3);
  // The look that each part shows now is ticked.
  const auto ticked = [&](std::string_view box) {
    return panel->FindInTree(box)->RequireChild("Tick")->IsActiveSelf();
  };
  EXPECT_FALSE(ticked("WeaponLook"));
  EXPECT_TRUE(ticked("ClothesLook"));
  // The clothes show their normal look already, so only the weapon asks.
  player.Tap("WeaponLook").Tap("ClothesLook");
  EXPECT_EQ(asked, List<int>{0});
  // Left to itself, a box asks the server for its part's look.
  FashionData::CurDipC = 1;
  details->ShowTabs(Kind::NEquip);
  RunFrames(1);
  server.Mute<ProtoBuf::FacadeSelectReq>();
  player.Tap("WeaponLook");
  const auto weapon = server.Expect<ProtoBuf::FacadeSelectReq>();
  EXPECT_EQ(weapon.equip_pos(), FashionData::WeaponPosition);
  EXPECT_EQ(weapon.equip_type(), 0);
  player.Tap("ClothesLook");
  const auto clothes = server.Expect<ProtoBuf::FacadeSelectReq>();
  EXPECT_EQ(clothes.equip_pos(), FashionData::ClothesPosition);
  EXPECT_EQ(clothes.equip_type(), 0);
  FashionData::CurDipC = 0;

  // No god weapon is worn, so its box is shown greyed and cannot be pressed.
  details->ShowTabs(Kind::GEquip);
  RunFrames(1);
  EXPECT_TRUE(Shown("WeaponGodLook"));
  EXPECT_TRUE(ticked("WeaponGodLook"));
  EXPECT_FALSE(Shown("WeaponLook"));
  EXPECT_FALSE(player.CanTap("WeaponGodLook"));
  const auto textColour = [&](std::string_view box) {
    return panel->FindInTree(box)->RequireChild("Text")->GetComponent<sp2dUILabel>()->GetColor();
  };
  EXPECT_EQ(textColour("WeaponGodLook"), Color(0.5f, 0.5f, 0.5f, 1)) << "greyed";
  const Ptr<EquipItem> god = GameData::playerProperty()->GEquipLib->NewItemToEnd<EquipItem>();
  god->set_id(kSword);
  god->num = 1;
  god->gid = static_cast<uint32_t>(EEquipPos::EEquipPos_weapon);
  god->isPlayerEquip = true;
  details->ShowTabs(Kind::GEquip);
  RunFrames(1);
  EXPECT_TRUE(player.CanTap("WeaponGodLook")) << "a god weapon is worn now";
  EXPECT_NE(textColour("WeaponGodLook"), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_FALSE(player.CanTap("ClothesGodLook"));
  GameData::playerProperty()->GEquipLib->ClearAll();
  FashionData::CurDipW = 0;
  details->ShowTabs(Kind::NEquip);
}

// Without a fashion piece on, the ordinary tab's boxes still choose, and the fashion tab's wait for one.
TEST_F(WornEquipment, TheFashionLookBoxesWaitForAFashionPiece) {
  FashionData::CurDressW = FashionData::CurDressC = 0;
  details->ShowTabs(Kind::NEquip);
  RunFrames(1);
  EXPECT_TRUE(player.CanTap("WeaponLook"));
  EXPECT_TRUE(player.CanTap("ClothesLook"));
  details->ShowTabs(Kind::FEquip);
  RunFrames(1);
  EXPECT_FALSE(player.CanTap("WeaponFashionLook"));
  EXPECT_FALSE(player.CanTap("ClothesFashionLook"));
  FashionData::CurDressW = 5;
  details->ShowTabs(Kind::FEquip);
  RunFrames(1);
  EXPECT_TRUE(player.CanTap("WeaponFashionLook"));
  EXPECT_FALSE(player.CanTap("ClothesFashionLook"));
  FashionData::CurDressW = 0;
  details->ShowTabs(Kind::NEquip);
}

TEST_F(WornEquipment, ADressOfGodEquipmentSwitchesToItsTab) {
  GameEvent::Inst().DispatchEvent(enumGameEvent::PlayerDressState, 1);
  EXPECT_EQ(PlayerDetailsInfoUI::CurrentWorkEquipmentType, Kind::GEquip);
  details->ShowTabs(Kind::NEquip);
}

TEST_F(WornEquipment, TheSetBonusesShowWhatIsHeldAndOpenAClassOnATap) {
  auto& dress = DressPropertiesMgr::Inst();
  dress.dressPropertiesClasses = {{1, "Novice"}, {10, "Veteran"}};
  dress.dressPropertiesDictionary = {{1, {{2, {{1, 5}}}, {4, {{1, 10}, {7, 50}}}}}, {10, {}}};
  DressPropertiesUIMgr::DressPropertiesChanged = true;
  const auto bonuses = panel->GetComponentInChildren<DressPropertiesUIMgr>();
  RunFrames(1);
  const Ref<Node> dot = panel->FindInTree("m_btnEffect");
  EXPECT_TRUE(dot->IsActiveSelf()) << "a dot tells of a change";
  player.Tap("SetBonuses");
  EXPECT_FALSE(DressPropertiesUIMgr::DressPropertiesChanged) << "the button clears the flag";
  RunFrames(1);
  EXPECT_FALSE(dot->IsActiveSelf());
  EXPECT_TRUE(player.Sees("No set bonus yet"));
  EXPECT_TRUE(player.Sees("Novice"));
  player.Shot("set-bonuses");
  Screen::Resize(854, 480);
  RunFrames(2);
  player.Shot("set-bonuses-small");
  Screen::Resize(1280, 720);
  RunFrames(2);
  // The one row of no bonus is 18.72 high, with 16 of margin, and the classes start under it.
  const auto lists = panel->FindInTree("Popup")->GetComponentsInChildren<ListItemContainer>();
  ASSERT_EQ(lists.Count(), 2);
  EXPECT_NEAR(lists[1]->GetNode()->LocalPosition().y, 194 - (18.72f + 16) - 5, 0.01f);

  // A tap on a class opens its piece counts under it; a second tap closes it; another class takes its place.
  player.Tap("Novice");
  EXPECT_EQ(bonuses->selectLevel, 1);
  EXPECT_TRUE(player.Sees("2 pieces of level 1"));
  EXPECT_TRUE(player.Sees("4 pieces of level 1"));
  // Each count lists its bonuses.
  const auto bonus = [](int attribute, int value) {
    return ConfigMgr::GetAttributeAttributeCfg(attribute)->name + "+" + std::to_string(value);
  };
  EXPECT_THAT(player.Texts(), testing::IsSupersetOf({bonus(1, 5), bonus(1, 10), bonus(7, 50)}));
  bonuses->ShowPreviewAttributes(1);
  EXPECT_EQ(bonuses->selectLevel, 0);
  EXPECT_FALSE(player.Sees("2 pieces of level 1"));
  bonuses->ShowPreviewAttributes(1);
  bonuses->ShowPreviewAttributes(10);
  EXPECT_EQ(bonuses->selectLevel, 10);
  EXPECT_FALSE(player.Sees("2 pieces of level 1"));
  // A level that is no class changes nothing.
  bonuses->ShowPreviewAttributes(5);
  EXPECT_EQ(bonuses->selectLevel, 10);

  // A current bonus is sized as if it had no more than eight.
  auto held = New<DressPropertiesDataItem>();
  for (int attribute = 1; attribute <= 12; ++attribute) held->attributes.Set(attribute, attribute);
  dress.currentDressPropertiesList = {held};
  bonuses->ShowCurrentAttributes();
  const auto list = panel->FindInTree("Popup")->GetComponentInChildren<ListItemContainer>();
  EXPECT_NEAR(bonuses->GetSizeC(list->gridView(), 0, 0).y, 183.72f, 0.01f);

  // The button clears the flag also when it closes the pop-up (a tap beside the open pop-up closes it, too).
  DressPropertiesUIMgr::DressPropertiesChanged = true;
  bonuses->Onbtn();
  EXPECT_FALSE(panel->FindInTree("Popup")->IsActiveSelf());
  EXPECT_FALSE(DressPropertiesUIMgr::DressPropertiesChanged);
}

// The button reads the bonuses afresh: a class reached since the panel was made shows, and an opened class closes.
TEST_F(WornEquipment, TheSetBonusesButtonShowsWhatIsWornNowWithEveryClassClosed) {
  auto& dress = DressPropertiesMgr::Inst();
  dress.dressPropertiesClasses = {{1, "Novice"}};
  dress.dressPropertiesDictionary = {{1, {{1, {{1, 5}}}, {3, {{1, 10}}}}}};
  const auto bonuses = panel->GetComponentInChildren<DressPropertiesUIMgr>();
  RunFrames(1);
  player.Tap("SetBonuses");
  EXPECT_TRUE(player.Sees("Level 1 set: 1 pieces")) << "the worn sword reaches the first count of its class";
  EXPECT_FALSE(player.Sees("No set bonus yet"));

  bonuses->ShowPreviewAttributes(1);
  ASSERT_TRUE(player.Sees("3 pieces of level 1"));
  bonuses->Onbtn();  // the pop-up covers its button
  ASSERT_FALSE(player.Sees("Novice"));
  player.Tap("SetBonuses");
  EXPECT_TRUE(player.Sees("Novice"));
  EXPECT_FALSE(player.Sees("3 pieces of level 1")) << "the pop-up opens again with its classes closed";
}

}  // namespace
}  // namespace kelm
