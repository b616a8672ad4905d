// What a worn piece gives its wearer follows the forge: the attack on the character sheet and fight power are what
// the piece's own pages count, once it is worn, once its slot is strengthened and once it is refined; its health and
// mana add to the role's own, as do what the primary attributes convert into and what the mounts give.
#include <gmock/gmock.h>

#include "base/Format.h"

#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/FightPower.h"
#include "config/lookups/WornPiece.h"
#include "config/tables/Attribute.h"
#include "config/tables/Item.h"
#include "features/bag/BagMgr.h"
#include "features/bag/sheet/BagUI.h"
#include "features/bag/sheet/PlayerDetailAttrUI.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/emblems/TitleMgr.h"
#include "features/emblems/points/AttributePointsUI.h"
#include "features/equipment/AttriData.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "features/equipment/pages/EquipstrengthenAddInfo.h"
#include "features/mounts/RideMgr.h"
#include "protocol/Attributes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGlory.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxSlots.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "tests/support/Tables.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RoleVocation.h"

namespace kelm {
namespace {

constexpr int kWeaponSlot = 1;
constexpr int kMostSteps = 20;
constexpr uint32_t kRubyI = 181601001;
constexpr uint32_t kRubyIII = 181601003;
constexpr uint32_t kEmberCrown = 191501006;    // a god piece
constexpr uint32_t kRingOfRenown = 193401001;  // health 60
constexpr uint32_t kRingsHealth = 60;
constexpr int kLastWeaponRune = 70;  // the sub types of runes for weapons end here, those for clothes follow
constexpr uint32_t kHealingDraught = 180101001;
constexpr uint32_t kBoarHunter = 3100102;  // a title worn for its attack of 20
constexpr uint32_t kTitlesAttack = 20;

Attr Of(PlayerAttr attribute, uint32_t value) {
  Attr made;
  made.set_AttrNum(static_cast<uint32_t>(attribute));
  made.set_Attrvalue(value);
  return made;
}

uint32_t ValueIn(const List<Attr>& attributes, PlayerAttr attribute) {
  const int at = attributes.FindIndex([&](const Attr& each) { return each.AttrNum() == uint32_t(attribute); });
  return at < 0 ? 0 : attributes[at].Attrvalue();
}

// The shared rule against the piece's own pages, for pieces refined, with extras, a maker's attributes and gems.
class WornPieceRule : public EngineTest {
 protected:
  WornPieceRule() { LoadSandboxTables(); }

  // What the piece's pages count of an attribute: refined base, extras, the maker's, gems and their bonus.
  static int PagesCount(const EquipItem& piece, PlayerAttr attribute) {
    int sum = 0;
    for (const auto* rows : {&piece.refineAttrList(), &piece.additionalAttriList(), &piece.makeAttriList(),
                             &piece.inalyAttriList(), &piece.inalyCollectAttriList()}) {
      for (const Ptr<AttriData>& row : *rows) sum += row->type == static_cast<int>(attribute) ? row->nowValue : 0;
    }
    return sum;
  }
};

TEST_F(WornPieceRule, CountsAPieceAsItsPagesDo) {
  ItemProtoInfo refined = SandboxBag::Piece(BagRows::kIronSword);
  refined.set_refinelv(2);
  refined.refineex().Add(Of(PlayerAttr::P_AP, 5));
  refined.make_attr().Add(Of(PlayerAttr::P_AP, 3));
  ItemProtoInfo inlaid = SandboxBag::Piece(BagRows::kIronSword);
  for (const uint32_t gem : {kRubyI, kRubyIII, 0u, kRubyI}) inlaid.inlay().Add(gem);
  ItemProtoInfo god = SandboxBag::Piece(kEmberCrown);
  god.make_attr().Add(Of(PlayerAttr::P_AP, 4));
  const struct {
    const char* what;
    ItemProtoInfo piece;
  } kCases[] = {{"as made", SandboxBag::Piece(BagRows::kIronSword)},
                {"refined, with extras and a maker's", refined},
                {"with gems", inlaid},
                {"a god piece", god},
                {"a ring of health", SandboxBag::Piece(kRingOfRenown)}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.what);
    const Ptr<EquipItem> piece = MakeBagItem<EquipItem>(static_cast<int>(each.piece.item_id()), 1);
    piece->InitNetData(each.piece);
    EXPECT_EQ(Utility::WornPieceComat(each.piece, 0), piece->comat());
    const List<Attr> gained = Utility::WornPieceAttributes(each.piece, 0);
    for (const PlayerAttr attribute : {PlayerAttr::P_AP, PlayerAttr::P_MAX_HP}) {
      const int counted = PagesCount(*piece, attribute);
      if (each.piece.item_id() != kEmberCrown)
        EXPECT_EQ(ValueIn(gained, attribute), uint32_t(counted)) << static_cast<int>(attribute);
    }
  }
  EXPECT_GT(ValueIn(Utility::WornPieceAttributes(inlaid, 0), PlayerAttr::P_AP),
            ValueIn(Utility::WornPieceAttributes(SandboxBag::Piece(BagRows::kIronSword), 0), PlayerAttr::P_AP))
      << "the gems add";
}

// Each rune is worth something in a piece of its kind, a weapon's in the sword and a coat's in the coat, and the
// piece's pages count it as the shared rule does.
TEST_F(WornPieceRule, EveryRuneAddsToThePieceItIsSetIn) {
  int runes = 0;
  for (const auto& row : ConfigMgr::Inst().ItemItem.configs()) {
    if (!ConfigMgrEx::IsRuneItem(row)) continue;
    SCOPED_TRACE(row->name);
    ++runes;
    const ItemProtoInfo plain =
        SandboxBag::Piece(row->subType <= kLastWeaponRune ? BagRows::kIronSword : BagRows::kWardensCoat);
    ItemProtoInfo runed = plain;
    runed.set_holy(row->id);
    EXPECT_GT(Utility::WornPieceComat(runed, 0), Utility::WornPieceComat(plain, 0));
    const Ptr<EquipItem> piece = MakeBagItem<EquipItem>(static_cast<int>(runed.item_id()), 1);
    piece->InitNetData(runed);
    EXPECT_EQ(Utility::WornPieceComat(runed, 0), piece->comat());
  }
  EXPECT_GT(runes, 0);
}

class WornWorth : public InWorld {
 protected:
  WornWorth() {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100000);
    EXPECT_TRUE(SandboxBag::Of(server).Gain(server, SandboxBag::Piece(BagRows::kIronSword)));
    EXPECT_TRUE(BagRows::Stock(server, BagRows::kIronOre, 10));
    player.Settle();
  }

  static uint32_t Sheet(PlayerAttr attribute) { return GameData::playerProperty()->GetAttr(attribute); }
  static Ptr<EquipSlotItem> Slot() { return GameData::playerProperty()->equipSlotLib->GetItemByGid(kWeaponSlot); }
  static Ptr<EquipItem> Sword() { return Slot()->equipItem(); }
  // The attack that the sword's own page shows, strengthened and refined.
  static int PageAttack() {
    for (const Ptr<AttriData>& row : Sword()->refineAttrList()) {
      if (row->type == static_cast<int>(PlayerAttr::P_AP)) return row->nowValue;
    }
    return 0;
  }
  void Settle() {
    server.Settle();
    player.Settle();
  }
  // The attack of the role of its own, from its strength and precision, with nothing worn.
  const uint32_t bare = Sheet(PlayerAttr::P_AP);
  void Check(const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare + static_cast<uint32_t>(PageAttack()))
        << "the sheet's attack: the role's own and the page's";
    EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER), SandboxRole::kBareFightPower + Sword()->comat())
        << "fight power is the bare role's and what the sword's page says it is worth";
  }
};

TEST_F(WornWorth, TheSheetAndFightPowerFollowTheForge) {
  const Ptr<BagItem> sword = BagMgr::Inst().GetBagItemFromID(BagRows::kIronSword, ItemBindType::All);
  BagMgr::Inst().RequestPlayerDress(sword->gid, EEquipPos::EEquipPos_weapon, 1);
  Settle();
  ASSERT_TRUE(Slot() && Sword());
  EXPECT_GT(Sheet(PlayerAttr::P_AP), bare);
  Check("worn");

  const uint32_t worn = Sheet(PlayerAttr::P_FIGHT_POWER);
  for (int step = 0; step < kMostSteps && Slot()->level == 0; ++step) {
    EquipMgr::Inst().RequestStrength(Slot());
    Settle();
  }
  ASSERT_EQ(Slot()->level, 1);
  EXPECT_GT(Sheet(PlayerAttr::P_FIGHT_POWER), worn);
  Check("strengthened");

  const uint32_t strengthened = Sheet(PlayerAttr::P_FIGHT_POWER);
  EquipMgr::Inst().RequestRefine(Sword(), 0, false, false);
  Settle();
  ASSERT_EQ(Sword()->refinelev, 1);
  EXPECT_GT(Sheet(PlayerAttr::P_FIGHT_POWER), strengthened);
  Check("refined");

  // A gem set in the worn sword adds what its page says it adds; taken out again, that is gone.
  const uint32_t refined = Sheet(PlayerAttr::P_FIGHT_POWER);
  EXPECT_TRUE(BagRows::Stock(server, kRubyI, 1));
  Settle();
  EquipMgr::Inst().RequestOpenSlot(Sword(), 0);
  Settle();
  EquipMgr::Inst().RequestInlay(Sword(), 0, BagMgr::Inst().GetBagItemFromID(kRubyI, ItemBindType::All));
  Settle();
  EXPECT_GT(Sheet(PlayerAttr::P_FIGHT_POWER), refined) << "the gem counts at once";
  EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER), SandboxRole::kBareFightPower + Sword()->comat());
  EquipMgr::Inst().RequestUnload(Sword(), 0);
  Settle();
  EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER), refined) << "the gem taken out";

  // A second piece adds what it gives to the first's: a ring whose maker gave it attack.
  ItemProtoInfo ring = SandboxBag::Piece(kRingOfRenown);
  ring.make_attr().Add(Of(PlayerAttr::P_AP, 3));
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, ring));
  Settle();
  BagMgr::Inst().RequestPlayerDress(BagMgr::Inst().GetBagItemFromID(kRingOfRenown, ItemBindType::All)->gid,
                                    EEquipPos::EEquipPos_ring, 1);
  Settle();
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare + static_cast<uint32_t>(PageAttack() + 3));
  EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER),
            SandboxRole::kBareFightPower + Sword()->comat() + Utility::WornPieceComat(ring, 0));
  BagMgr::Inst().RequestEquipUndress(EEquipPos::EEquipPos_ring, 1);
  Settle();

  // Taken off, it gives nothing.
  BagMgr::Inst().RequestEquipUndress(EEquipPos::EEquipPos_weapon, 1);
  Settle();
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare);
  EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER), SandboxRole::kBareFightPower);
}

// A ring's health and mana raise the whole that the server heals up to, the HUD's bars and the sheet's details read,
// without filling it; taken off, the whole falls back and what was above it goes; a new entry counts them again.
TEST_F(WornWorth, APiecesHealthAndManaAddToTheRolesOwn) {
  constexpr uint32_t kMakersMana = 30;
  SandboxWorld& world = SandboxWorld::Of(server);
  const uint32_t ownHealth = Sheet(PlayerAttr::P_MAX_HP);
  const uint32_t ownMana = Sheet(PlayerAttr::P_MAX_MP);
  ASSERT_EQ(Sheet(PlayerAttr::P_MAX_HP), ownHealth);
  ASSERT_EQ(Sheet(PlayerAttr::P_HP), ownHealth);
  ItemProtoInfo ring = SandboxBag::Piece(kRingOfRenown);
  ring.make_attr().Add(Of(PlayerAttr::P_MAX_MP, kMakersMana));
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, ring));
  ASSERT_TRUE(BagRows::Stock(server, kHealingDraught, 2));
  Settle();
  const auto wear = [&] {
    BagMgr::Inst().RequestPlayerDress(BagMgr::Inst().GetBagItemFromID(kRingOfRenown, ItemBindType::All)->gid,
                                      EEquipPos::EEquipPos_ring, 1);
    Settle();
  };
  const auto bar = [&](std::string_view gauge) {
    return player.Find(gauge)->GetComponentInChildren<sp2dUILabel>()->GetText();
  };
  const auto details = [&] {
    const auto param = New<WinBagParam>();
    param->m_Type = WinBagParam::ModuleType::PlayerAttrsInfo;
    player.Open(WinID::Bag, param).Tap("Details");
    const auto panel = player.Window<BagUI>(WinID::Bag)->GetNode()->GetComponentInChildren<PlayerDetailAttrUI>();
    std::string health = panel->GetAttDesc(static_cast<int>(PlayerAttr::P_MAX_HP));
    std::string mana = panel->GetAttDesc(static_cast<int>(PlayerAttr::P_MAX_MP));
    player.Close(WinID::Bag);
    return health.substr(health.rfind(' ') + 1) + "/" + mana.substr(mana.rfind(' ') + 1);
  };

  wear();
  const uint32_t health = ownHealth + kRingsHealth;
  const uint32_t mana = ownMana + kMakersMana;
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_MAX_HP), health);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_MAX_MP), mana);
  EXPECT_EQ(Sheet(PlayerAttr::P_HP), ownHealth) << "putting it on fills nothing";
  EXPECT_EQ(bar("Health"), fmt::format("{}/{}", ownHealth, health));
  EXPECT_EQ(bar("Mana"), fmt::format("{}/{}", ownMana, mana));
  EXPECT_EQ(details(), fmt::format("{}/{}", health, mana));
  // A draught heals up to the new whole, where at the role's own it would have been refused as full.
  BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(kHealingDraught, ItemBindType::All)->gid, 1);
  Settle();
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_HP), health);
  EXPECT_EQ(bar("Health"), fmt::format("{}/{}", health, health));

  world.SetPlayerAttribute(PlayerAttr::P_MP, mana);
  Settle();
  BagMgr::Inst().RequestEquipUndress(EEquipPos::EEquipPos_ring, 1);
  Settle();
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_MAX_HP), ownHealth);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_HP), ownHealth) << "what was above the whole goes";
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_MP), ownMana);
  EXPECT_EQ(bar("Health"), fmt::format("{}/{}", ownHealth, ownHealth));
  EXPECT_EQ(bar("Mana"), fmt::format("{}/{}", ownMana, ownMana));
  EXPECT_EQ(details(), fmt::format("{}/{}", ownHealth, ownMana));

  // Worn again and kept with the whole of a role that wore nothing, as a world kept from before holds it, the next
  // entry counts the ring as the sheet does: a role that left whole comes back whole, one that was hurt as hurt.
  wear();
  Role().SetAttribute(PlayerAttr::P_MAX_HP, ownHealth);
  Role().SetAttribute(PlayerAttr::P_MAX_MP, ownMana);
  EnterAgainAs(Role());
  EXPECT_EQ(Sheet(PlayerAttr::P_MAX_HP), health);
  EXPECT_EQ(Sheet(PlayerAttr::P_MAX_MP), mana);
  EXPECT_EQ(bar("Health"), fmt::format("{}/{}", health, health));
  EXPECT_EQ(details(), fmt::format("{}/{}", health, mana));
  constexpr uint32_t kHurt = 100;
  world.SetPlayerHealth(health - kHurt);
  Settle();
  EnterAgainAs(Role());
  EXPECT_LT(world.PlayerAttribute(PlayerAttr::P_HP), health) << "healing comes back bit by bit";
  EXPECT_EQ(bar("Health"), fmt::format("{}/{}", world.PlayerAttribute(PlayerAttr::P_HP), health));
}

// The strengthen page names the bonus of the master level that the slots reach together; once reached it is on the
// sheet and in fight power. The first master level is five levels in all, and gives attack 10.
TEST_F(WornWorth, TheStrengthenMasterLevelReachedCountsOnTheSheet) {
  constexpr uint32_t kMastersAttack = 10;
  BagMgr::Inst().RequestPlayerDress(BagMgr::Inst().GetBagItemFromID(BagRows::kIronSword, ItemBindType::All)->gid,
                                    EEquipPos::EEquipPos_weapon, 1);
  Settle();
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 20);  // a slot rises no higher than its wearer
  SandboxSlots::Of(server).Slot(kWeaponSlot)->set_strenlv(4);
  EnterAgainAs(Role());
  ASSERT_TRUE(Slot() && Sword());
  ASSERT_EQ(Slot()->level, 4);
  EXPECT_FALSE(EquipstrengthenAddInfo::LevelsOf(4).reached);
  Check("four levels, no master level yet");
  for (int step = 0; step < kMostSteps && Slot()->level == 4; ++step) {
    EquipMgr::Inst().RequestStrength(Slot());
    Settle();
  }
  ASSERT_EQ(Slot()->level, 5);
  ASSERT_TRUE(EquipstrengthenAddInfo::LevelsOf(5).reached);
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare + static_cast<uint32_t>(PageAttack()) + kMastersAttack);
  EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER),
            SandboxRole::kBareFightPower + Sword()->comat() +
                static_cast<int>(Utility::GetComatOfAttribute(static_cast<int>(PlayerAttr::P_AP), kMastersAttack)));
  EnterAgainAs(Role());
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare + static_cast<uint32_t>(PageAttack()) + kMastersAttack)
      << "after a new entry";
}

// The gem page shows every hole of a piece from the server as open, so a gem goes into the first hole of a piece that
// nobody dug a hole in, and counts at once.
TEST_F(WornWorth, AGemGoesIntoAPieceAsTheServerMadeIt) {
  BagMgr::Inst().RequestPlayerDress(BagMgr::Inst().GetBagItemFromID(BagRows::kIronSword, ItemBindType::All)->gid,
                                    EEquipPos::EEquipPos_weapon, 1);
  EXPECT_TRUE(BagRows::Stock(server, kRubyI, 1));
  Settle();
  ASSERT_TRUE(Sword());
  ASSERT_FALSE(Sword()->slotList()[0]->lockstate);
  constexpr uint32_t kRubysAttack = 10;
  const uint32_t worn = Sheet(PlayerAttr::P_FIGHT_POWER);
  const uint32_t attack = Sheet(PlayerAttr::P_AP);
  EquipMgr::Inst().RequestInlay(Sword(), 0, BagMgr::Inst().GetBagItemFromID(kRubyI, ItemBindType::All));
  Settle();
  EXPECT_EQ(Sword()->inlayList.GetOr(0), kRubyI);
  EXPECT_FALSE(BagMgr::Inst().GetBagItemFromID(kRubyI, ItemBindType::All)) << "the gem left the bag";
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), attack + kRubysAttack);
  EXPECT_GT(Sheet(PlayerAttr::P_FIGHT_POWER), worn);
}

// The refine page's next level, in the attack's line and in the gain of fight power beside it, is what a refine gives.
TEST_F(WornWorth, TheRefinePagesNextLevelIsWhatARefineGives) {
  const Ptr<BagItem> sword = BagMgr::Inst().GetBagItemFromID(BagRows::kIronSword, ItemBindType::All);
  BagMgr::Inst().RequestPlayerDress(sword->gid, EEquipPos::EEquipPos_weapon, 1);
  Settle();
  ASSERT_TRUE(Sword());
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(Format("to level {0}", level));
    int attack = 0;
    for (const Ptr<AttriData>& row : Sword()->refineAttrList()) {
      if (row->type == static_cast<int>(PlayerAttr::P_AP)) attack = row->nowValue + row->nextAddValue;
    }
    const int power = Sword()->total_comat_nextrefinelv();
    EquipMgr::Inst().RequestRefine(Sword(), 0, false, false);
    Settle();
    ASSERT_EQ(Sword()->refinelev, level);
    EXPECT_EQ(PageAttack(), attack);
    EXPECT_EQ(Sword()->total_comat(), power);
    Check("refined");
  }
}

// A title worn for its attributes counts beside the gear: a piece put on or taken off, or a new entry, leaves it.
TEST_F(WornWorth, ATitlesAttackStaysBesideTheGears) {
  SandboxTitles::Grant(server, kBoarHunter);
  Settle();
  TitleMgr::Inst().NetUseTitle(static_cast<int>(kBoarHunter));
  Settle();
  ASSERT_EQ(Sheet(PlayerAttr::P_ADDATTR_TITLE), kBoarHunter);
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare + kTitlesAttack);
  BagMgr::Inst().RequestPlayerDress(BagMgr::Inst().GetBagItemFromID(BagRows::kIronSword, ItemBindType::All)->gid,
                                    EEquipPos::EEquipPos_weapon, 1);
  Settle();
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare + static_cast<uint32_t>(PageAttack()) + kTitlesAttack);
  EnterAgainAs(Role());
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare + static_cast<uint32_t>(PageAttack()) + kTitlesAttack);
  BagMgr::Inst().RequestEquipUndress(EEquipPos::EEquipPos_weapon, 1);
  Settle();
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare + kTitlesAttack);
  TitleMgr::Inst().NetCancelTitle(static_cast<int>(kBoarHunter));
  Settle();
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare);
}

// Every point of a primary attribute counts as the conversion table says, those the role was born with as well as
// those it spends: the sheet gains what the points window plans, and keeps it over a new entry and a piece worn.
TEST_F(WornWorth, EveryPointOfAPrimaryAttributeCounts) {
  constexpr int kMagicAttackRow = 10;  // the attribute table's row of magic attack
  constexpr int kTenThousandths = 10000;
  constexpr uint32_t kSpent = 5;
  constexpr uint32_t kManaPerIntellect = 5;
  const uint32_t ownHealth = SandboxProgress::OwnHealth(1);
  const uint32_t ownMana = SandboxProgress::OwnMana(1);
  // A new role's own health and mana are those it is born with.
  ASSERT_EQ(ownHealth, SandboxProgress::kBirthHealth);
  EXPECT_EQ(ownMana, SandboxProgress::kBirthMana);
  // A warrior is born with intellect 4, vigour 12 and stamina 10: a point of intellect is worth one and a half of magic
  // attack and 5 mana, one of vigour 10 health and one of stamina 5.
  ASSERT_EQ(Sheet(PlayerAttr::P_INTELLIGENCE), 4u);
  ASSERT_EQ(Sheet(PlayerAttr::P_PHYSIQUE), 12u);
  ASSERT_EQ(Sheet(PlayerAttr::P_ENDURANCE), 10u);
  EXPECT_EQ(Sheet(PlayerAttr::P_MAT), 6u);
  EXPECT_EQ(Sheet(PlayerAttr::P_MAX_HP), ownHealth + 12 * 10 + 10 * 5);
  EXPECT_EQ(Sheet(PlayerAttr::P_MAX_MP), ownMana + 4 * kManaPerIntellect);
  EXPECT_EQ(Sheet(PlayerAttr::P_HP), Sheet(PlayerAttr::P_MAX_HP)) << "a new role is whole";
  EXPECT_EQ(Sheet(PlayerAttr::P_MP), Sheet(PlayerAttr::P_MAX_MP));

  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_ATTR_POINT, kSpent);
  Settle();
  const int planned =
      AttributePointsUI::GetAdditionAttris({{"INTELLIGENCE", kSpent}}, 1).GetOr(kMagicAttackRow, 0) / kTenThousandths;
  EXPECT_EQ(planned, 7) << "from 6 to 13";
  List<Attr> spent;
  spent.Add(Of(PlayerAttr::P_ATTR_POINT_INTELLIGENCE, kSpent));
  GameData::Inst().RequestAttriPoint(kSpent, spent);
  Settle();
  ASSERT_EQ(Sheet(PlayerAttr::P_INTELLIGENCE), 4u + kSpent);
  EXPECT_EQ(Sheet(PlayerAttr::P_MAT), 6u + static_cast<uint32_t>(planned));
  EXPECT_EQ(Sheet(PlayerAttr::P_MAX_MP), ownMana + (4 + kSpent) * kManaPerIntellect);
  EnterAgainAs(Role());
  EXPECT_EQ(Sheet(PlayerAttr::P_MAT), 6u + static_cast<uint32_t>(planned)) << "after a new entry";
  EXPECT_EQ(Sheet(PlayerAttr::P_MAX_MP), ownMana + (4 + kSpent) * kManaPerIntellect);
  BagMgr::Inst().RequestPlayerDress(BagMgr::Inst().GetBagItemFromID(BagRows::kIronSword, ItemBindType::All)->gid,
                                    EEquipPos::EEquipPos_weapon, 1);
  Settle();
  EXPECT_EQ(Sheet(PlayerAttr::P_MAT), 6u + static_cast<uint32_t>(planned)) << "with a sword worn";
}

// A mount gives its rider what its level names and the collection what the number of mounts unlocked has reached,
// from the unlock, through a level and a new entry, until its time runs out. The Grey Palfrey's first level gives
// riding speed alone, its second attack 5; the collection's first step, one mount, attack 5.
TEST_F(WornWorth, AMountsLevelAndTheCollectionCountOnTheSheet) {
  constexpr int kGreyPalfrey = 8600002;
  constexpr int kTimedCard = 8600101;
  constexpr int kSugarBeet = 180106003;  // 100 experience, the palfrey's whole first level
  constexpr int kBridleCharm = 180106101;
  constexpr uint32_t kCollectionsAttack = 5;
  constexpr uint32_t kSecondLevelsAttack = 5;
  ItemItemConfig card = *ConfigMgr::GetItemItemCfg(kTimedCard);
  card.functionValue = Format("{0},60", kGreyPalfrey);
  ConfigMgr::Inst().ItemItem.Put(card);
  for (const int item : {kTimedCard, kSugarBeet, kBridleCharm}) EXPECT_TRUE(BagRows::Stock(server, uint32_t(item), 1));
  Settle();
  const uint32_t power = Sheet(PlayerAttr::P_FIGHT_POWER);
  BagMgr::Inst().RequestUse(BagMgr::Inst().GetBagItemFromID(kTimedCard, ItemBindType::All)->gid, 1);
  Settle();
  ASSERT_EQ(RideMgr::Inst().GetRieInfo(kGreyPalfrey)->unlockState, 1);
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare + kCollectionsAttack) << "one mount unlocked";
  EXPECT_GT(Sheet(PlayerAttr::P_FIGHT_POWER), power);

  RideMgr::Inst().RequestFeedRide(kGreyPalfrey, kSugarBeet, 1);
  Settle();
  RideMgr::Inst().RequestUpRide(kGreyPalfrey, kBridleCharm, 1);
  Settle();
  ASSERT_EQ(RideMgr::Inst().GetRieInfo(kGreyPalfrey)->level, 2);
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare + kCollectionsAttack + kSecondLevelsAttack) << "its second level";
  const uint32_t raised = Sheet(PlayerAttr::P_FIGHT_POWER);
  EnterAgainAs(Role());
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare + kCollectionsAttack + kSecondLevelsAttack) << "after a new entry";
  EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER), raised);

  RunSeconds(61);
  Settle();
  ASSERT_EQ(RideMgr::Inst().GetRieInfo(kGreyPalfrey)->unlockState, 0);
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), bare) << "its time is up";
  EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER), power);
}

// Every calling converts each of its six primary attributes into something, and its intellect into max mana among
// the rest, or points spent on it would leave the sheet's mana where it was.
TEST_F(WornPieceRule, EveryCallingsPrimariesConvertAndItsIntellectGivesMana) {
  constexpr int kPrimaries = 6;
  constexpr int kIntellect = 2;
  constexpr int kMaxMana = 8;  // the attribute table's row
  std::vector<std::string> missing;
  for (int calling = 1; calling < static_cast<int>(RoleVocation::Count); ++calling) {
    for (int primary = 1; primary <= kPrimaries; ++primary) {
      const auto row = ConfigMgr::Inst().AttributeConvert.configs().FirstWhere([&](const AttributeConvertConfig& each) {
        return each.professionID == calling && each.attribute_Id == primary;
      });
      const auto gives = [&](int type) {
        return row && std::ranges::any_of(row->attribute, [&](const auto& each) {
                 return (type == 0 ? each.Type > 0 : each.Type == type) && each.Value > 0;
               });
      };
      if (!gives(0)) missing.push_back(Format("calling {0} primary {1}", calling, primary));
      if (primary == kIntellect && !gives(kMaxMana)) missing.push_back(Format("calling {0}'s mana", calling));
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

// A level's health and mana come on top of what is worn, and the level heals to the whole.
TEST_F(WornWorth, ALevelRaisesTheRolesOwnBeneathWhatItWears) {
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, SandboxBag::Piece(kRingOfRenown)));
  Settle();
  BagMgr::Inst().RequestPlayerDress(BagMgr::Inst().GetBagItemFromID(kRingOfRenown, ItemBindType::All)->gid,
                                    EEquipPos::EEquipPos_ring, 1);
  Settle();
  const uint32_t health = Sheet(PlayerAttr::P_MAX_HP);
  const uint32_t mana = Sheet(PlayerAttr::P_MAX_MP);
  SandboxProgress::GainExperience(server, SandboxProgress::ExperienceOfLevel(1));
  Settle();
  ASSERT_EQ(Sheet(PlayerAttr::P_LEVEL), 2u);
  EXPECT_GT(SandboxProgress::OwnHealth(2), SandboxProgress::OwnHealth(1));
  EXPECT_EQ(Sheet(PlayerAttr::P_MAX_HP), health + SandboxProgress::OwnHealth(2) - SandboxProgress::OwnHealth(1))
      << "the ring's health stays";
  EXPECT_EQ(Sheet(PlayerAttr::P_HP), Sheet(PlayerAttr::P_MAX_HP));
  EXPECT_EQ(Sheet(PlayerAttr::P_MAX_MP), mana + SandboxProgress::OwnMana(2) - SandboxProgress::OwnMana(1));
}

}  // namespace
}  // namespace kelm
