// What the sandbox refuses into a bag with no grid free: a buy-back, the camp's full chest, and the mail's goods; and
// the one rule by which goods fit a bag.
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Equip.h"
#include "config/tables/Role.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/mail/MailMgr.h"
#include "features/tasks/TaskNet.h"
#include "login/LoginMgr.h"
#include "login/RoleData.h"
#include "protocol/Attributes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxCamps.h"
#include "sandbox/server/SandboxMail.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Tables.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr uint32_t kSword = 190201001;

// Fills every free grid of the server's bag, behind the client's back.
SandboxBag& FillBag(TestServer& server) {
  SandboxBag& bag = SandboxBag::Of(server);
  while (const std::optional<int> place = bag.FreePlace()) {
    ProtoBuf::ItemProtoInfo piece = SandboxBag::Piece(kSword);
    piece.set_index(*place);
    bag.items[*place] = piece;
  }
  return bag;
}

TEST_F(InWorld, ABuyBackIntoAFullBagIsRefusedAndKeepsThePiece) {
  SandboxBag& bag = FillBag(server);
  bag.buyBack.Add(SandboxBag::Piece(kSword));
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100'000);  // gold enough to pay
  BagMgr::Inst().RequestRecycleItem(1);
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "Your bag is full.");
  EXPECT_EQ(bag.buyBack.Count(), 1);
}

TEST_F(InWorld, TheCampsFullChestIsNotOpenedIntoAFullBag) {
  constexpr uint32_t kRation = 180196001;
  const SandboxBag& bag = FillBag(server);
  CampDeal& deal = server.State<Accounts>().Playing().State<CampDeal>();
  deal.crowns = 9;  // a full chest
  TaskNet::GetCampBox();
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "That could not be done.");
  EXPECT_EQ(deal.crowns, 9);
  EXPECT_EQ(bag.Held(kRation), 0);
}

// Take all into a full bag gives the bag as the reason, and leaves the goods in the letter; with a grid free it takes.
TEST_F(InWorld, TakeAllIntoAFullBagSaysTheBagIsFull) {
  constexpr uint32_t kSystemLetter = 3;
  SandboxMail& mail = SandboxMail::Of(server);
  mail.welcomed = true;
  mail.letters.clear();
  SandboxLetter gift;
  gift.head.set_type(kSystemLetter);
  gift.head.set_has_attach(1);
  gift.gold = 5000;
  gift.items.Add(SandboxBag::Piece(kSword));
  const uint32_t id = mail.Deliver(server, gift, false).head.mailId();
  SandboxBag& bag = FillBag(server);
  const uint32_t gold = SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD);

  MailMgr::Inst().RequestAllAttachMail();
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "Your bag is full.");
  EXPECT_EQ(mail.Find(id)->head.fetch(), 0u);
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), gold);

  bag.items.erase(bag.items.begin());
  MailMgr::Inst().RequestAllAttachMail();
  server.Settle();
  player.Settle();
  EXPECT_EQ(mail.Find(id)->head.fetch(), 1u);
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), gold + 5000);
}

// A new role of any calling carries only the pieces that its calling can wear, and some of them.
// A world kept while the charter was a quest item holds it among the quest places; the bag draws it once it is none.
TEST(KeptBag, AStackThatIsNoLongerAQuestItemMovesIntoTheGrid) {
  constexpr uint32_t kCharter = 180115031;
  SandboxServer server;
  SandboxBag& bag = SandboxBag::Of(server);
  ProtoBuf::ItemProtoInfo charter;
  charter.set_item_id(kCharter);
  charter.set_item_num(2);
  charter.set_index(SandboxBag::kFirstQuestPlace);
  bag.items[SandboxBag::kFirstQuestPlace] = charter;
  const std::optional<int> free = bag.FreePlace();
  ASSERT_TRUE(free);
  SandboxBag::Of(server);
  EXPECT_FALSE(bag.items.contains(SandboxBag::kFirstQuestPlace));
  ASSERT_TRUE(bag.items.contains(*free));
  EXPECT_EQ(bag.items.at(*free).item_id(), kCharter);
  EXPECT_EQ(bag.items.at(*free).item_num(), 2);
  EXPECT_EQ(bag.items.at(*free).index(), *free);
}

// Whether goods fit is asked before they are paid for or claimed: the last free place takes a piece or a whole stack,
// a stack with room takes what it has room for, and gains that come together share that room.
TEST(BagRoom, GoodsFitTheFreePlacesAndTheRoomOfTheirOwnStacks) {
  LoadSandboxTables();
  constexpr uint32_t kDraught = 180101002;  // stacks to 99
  constexpr uint32_t kMedal = 180111001;    // a quest item
  const auto goods = [](uint32_t id, int count, bool bound = false) {
    ProtoBuf::ItemProtoInfo stack;
    stack.set_item_id(id);
    stack.set_item_num(count);
    stack.set_bind(bound ? 1 : 0);
    return stack;
  };
  struct Case {
    const char* what;
    int free;      // grids left free
    int draughts;  // an unbound stack of draughts in the last grid, or none
    List<ProtoBuf::ItemProtoInfo> gains;
    bool fits;
  };
  const Case cases[] = {
      {"a piece into the last place", 1, 0, {goods(kSword, 1)}, true},
      {"two pieces into one place", 1, 0, {goods(kSword, 2)}, false},
      {"two pieces into two places", 2, 0, {goods(kSword, 1), goods(kSword, 1)}, true},
      {"a whole stack into the last place", 1, 0, {goods(kDraught, 99)}, true},
      {"a stack and one more into one place", 1, 0, {goods(kDraught, 100)}, false},
      {"nothing into a full bag", 0, 0, {goods(kSword, 1)}, false},
      {"onto a stack's room in a full bag", 0, 90, {goods(kDraught, 9)}, true},
      {"past a stack's room in a full bag", 0, 90, {goods(kDraught, 10)}, false},
      {"bound ones beside an unbound stack", 0, 90, {goods(kDraught, 1, true)}, false},
      {"two gains within a stack's room", 0, 90, {goods(kDraught, 4), goods(kDraught, 5)}, true},
      {"two gains that share it past its room", 0, 90, {goods(kDraught, 5), goods(kDraught, 5)}, false},
      {"what overflows a stack into the last place", 1, 90, {goods(kDraught, 108)}, true},
      {"a quest item into a full bag", 0, 0, {goods(kMedal, 1)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SandboxServer server;
    SandboxBag& bag = SandboxBag::Of(server);
    bag.items.clear();
    for (int place = 1 + c.free; place <= bag.Grids(); ++place) {
      ProtoBuf::ItemProtoInfo held = SandboxBag::Piece(kSword);
      if (c.draughts > 0 && place == bag.Grids()) held = goods(kDraught, c.draughts);
      held.set_index(place);
      bag.items[place] = held;
    }
    EXPECT_EQ(bag.HasRoomFor(c.gains), c.fits);
  }
}

class ANewRolesBag : public LoggingIn, public testing::WithParamInterface<int> {
 protected:
  ANewRolesBag() : LoggingIn(LoginScene::Skipped) {
    Role().SetAttribute(PlayerAttr::P_PROF, GetParam());
    EnterWorld();
  }
};

TEST_P(ANewRolesBag, HoldsOnlyPiecesOfItsCalling) {
  int pieces = 0;
  for (const Ptr<BagItem>& item : *BagMgr::Inst().AllBagLibrary()) {
    const auto piece = As<EquipItem>(item);
    if (!piece) continue;
    ++pieces;
    EXPECT_EQ(piece->equipConfig()->profession, GetParam()) << piece->name();
  }
  EXPECT_GT(pieces, 0);
}

INSTANTIATE_TEST_SUITE_P(EachCalling, ANewRolesBag, testing::Values(1, 2, 3, 4, 5));

// A calling and a sex.
struct Born {
  int profession;
  int sex;
};

class ANewRolesGear : public LoggingIn, public testing::WithParamInterface<Born> {
 protected:
  ANewRolesGear() : LoggingIn(LoginScene::Skipped) {
    server.State<Accounts>().newRolesWearTheirGear = true;
    server.State<Accounts>().AddRole(Account(), kRoleName, GetParam().profession, GetParam().sex);
    LogIn();
    ChooseServer();
  }
};

// A new role wears the gear that its born row carries, from its place in the role list on: nothing of it lies in the
// grid, the hero holds the weapon, and his fight power counts what he wears.
TEST_P(ANewRolesGear, IsWornFromTheFirstInEachSlotItsRowNames) {
  const auto born = ConfigMgrEx::GetBornConfig(GetParam().profession, GetParam().sex);
  ASSERT_TRUE(born);
  ASSERT_NE(born->carryWeapons, 0) << "every calling is born with a weapon";
  const Ptr<RoleData> listed = LoginMgr::Inst().RoleLibrary()->GetRoleData(Role().info.playerId());
  ASSERT_TRUE(listed && listed->m_Info);
  EXPECT_EQ(listed->m_Info->facade().weapon_id(), static_cast<uint32_t>(born->carryWeapons)) << "in the role list";
  EXPECT_GT(listed->m_Info->fightPower(), SandboxRole::kBareFightPower);

  EnterWorld();
  using enum ProtoBuf::EEquipPos;
  const std::pair<ProtoBuf::EEquipPos, int> slots[] = {
      {EEquipPos_weapon, born->carryWeapons},    {EEquipPos_clothes, born->carryArmor},
      {EEquipPos_cloak, born->carryCloak},       {EEquipPos_boot, born->carryShoes},
      {EEquipPos_necklace, born->carryNecklace}, {EEquipPos_talisman, born->carryAmulet},
      {EEquipPos_bracer, born->carryBracer1},    {EEquipPos_bracer_ex, born->carryBracer2},
      {EEquipPos_ring, born->carryRing1},        {EEquipPos_ring_ex, born->carryRing2}};
  int wornPieces = 0;
  for (const auto& [slot, id] : slots) {
    const Ptr<BagItem> worn = GameData::playerProperty()->equipLib->GetItemByGid(static_cast<uint32_t>(slot));
    EXPECT_EQ(worn ? worn->id() : 0, id) << "slot " << static_cast<int>(slot);
    wornPieces += id != 0 ? 1 : 0;
  }
  EXPECT_EQ(GameData::playerProperty()->equipLib->GetItemCount(), wornPieces);
  for (const Ptr<BagItem>& item : *BagMgr::Inst().AllBagLibrary()) {
    EXPECT_FALSE(As<EquipItem>(item)) << item->name() << " lies in the grid";
  }
  const auto weapon = ConfigMgr::GetEquipEquipCfg(born->carryWeapons);
  ASSERT_TRUE(weapon);
  EXPECT_EQ(GameData::playerProperty()->resWeapon, GetParam().sex == 2 ? weapon->displayModelW : weapon->displayModelM);
  const uint32_t power = GameData::playerProperty()->GetAttr(PlayerAttr::P_FIGHT_POWER);
  EXPECT_GT(power, SandboxRole::kBareFightPower);
  EXPECT_EQ(power, SandboxBag::Of(server).FightPower(Role()));
}

INSTANTIATE_TEST_SUITE_P(EachCalling, ANewRolesGear,
                         testing::Values(Born{1, 1}, Born{2, 2}, Born{3, 1}, Born{4, 2}, Born{5, 1}),
                         [](const testing::TestParamInfo<Born>& born) {
                           return "Calling" + std::to_string(born.param.profession) + "Sex" +
                                  std::to_string(born.param.sex);
                         });

}  // namespace
}  // namespace kelm
