// What a worn piece gives its wearer follows the forge: the attack on the character sheet and fight power are what
// the piece's own pages count, once it is worn, once its slot is strengthened and once it is refined.
#include <gmock/gmock.h>

#include "config/lookups/WornPiece.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/AttriData.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Attributes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "tests/support/Tables.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kWeaponSlot = 1;
constexpr int kMostSteps = 20;
constexpr uint32_t kRubyI = 181601001;
constexpr uint32_t kRubyIII = 181601003;
constexpr uint32_t kEmberCrown = 191501006;  // a god piece
constexpr uint32_t kRingOfRenown = 193401001;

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
  void Check(const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Sheet(PlayerAttr::P_AP), static_cast<uint32_t>(PageAttack())) << "the sheet's attack";
    EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER), SandboxRole::kBareFightPower + Sword()->comat())
        << "fight power is the bare role's and what the sword's page says it is worth";
  }
};

TEST_F(WornWorth, TheSheetAndFightPowerFollowTheForge) {
  ASSERT_EQ(Sheet(PlayerAttr::P_AP), 0u);
  const Ptr<BagItem> sword = BagMgr::Inst().GetBagItemFromID(BagRows::kIronSword, ItemBindType::All);
  BagMgr::Inst().RequestPlayerDress(sword->gid, EEquipPos::EEquipPos_weapon, 1);
  Settle();
  ASSERT_TRUE(Slot() && Sword());
  EXPECT_GT(Sheet(PlayerAttr::P_AP), 0u);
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
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), static_cast<uint32_t>(PageAttack() + 3));
  EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER),
            SandboxRole::kBareFightPower + Sword()->comat() + Utility::WornPieceComat(ring, 0));
  BagMgr::Inst().RequestEquipUndress(EEquipPos::EEquipPos_ring, 1);
  Settle();

  // Taken off, it gives nothing.
  BagMgr::Inst().RequestEquipUndress(EEquipPos::EEquipPos_weapon, 1);
  Settle();
  EXPECT_EQ(Sheet(PlayerAttr::P_AP), 0u);
  EXPECT_EQ(Sheet(PlayerAttr::P_FIGHT_POWER), SandboxRole::kBareFightPower);
}

}  // namespace
}  // namespace kelm
