/*
 * Checks the path of a character lookup from request to reply to window, and the sheet of an arena
 * robot, which is built from a config row without asking the server. A reply goes through the
 * query manager into a library of entries keyed by the reply's type, and an event tells the
 * listeners about it. The tests read both ends of that path: the stored property record and the
 * texts on the window. Some hand a reply straight to the manager; the window tests open the window
 * first, take its request off the server and then answer it, so that the reply belongs to a
 * request of the window's own.
 */
#include <gmock/gmock.h>

#include <limits>

#include "config/tables/Arena.h"
#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "features/social/query/QueryDataLibrary.h"
#include "features/social/query/QueryMainUI.h"
#include "features/social/query/QueryMgr.h"
#include "features/social/query/QueryWinParam.h"
#include "protocol/Attributes.h"
#include "protocol/Social.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// The window prints this id as text, so it must differ from the other numbers put on the sheet.
constexpr uint64_t kOther = 500003;
constexpr int kRobot = 8300101;
// Serves both as a piece of a robot's equipment and as the weapon of a player's look.
constexpr int kMilitiaSword = 190101001;

// Builds a successful reply with a filled sheet. The type decides under which key the library
// files it. The speed goes in as a float and is stored in thousandths, so 2.5 becomes 2500.
WCCharacterDetailRsp Details(uint32_t type, float speed = 5.6f) {
  WCCharacterDetailRsp reply;
  reply.set_ret(0);
  reply.set_type(type);
  QueryCharacterDetailInfo& info = reply.mutable_characterInfo();
  info.set_id(kOther);
  info.set_name("Lina Holt");
  info.set_level(41);
  info.set_prof(3);
  info.set_camp(1);
  info.set_guildName("Riverwatch");
  info.set_speed(speed);
  info.set_companyname("Tomas Reed");
  info.set_isRelOnline(true);
  info.set_teamId(7);
  return reply;
}

// The listener is registered before a test body runs, so the count starts at zero and tests
// compare it with absolute numbers: 1 after one announced reply, still 1 after a refusal that
// follows it.
class Query : public InWorld {
 protected:
  QueryMgr& query = QueryMgr::Inst();
  int announced = 0;

  Query() {
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_Query_Event, [this](const Any&) { ++announced; });
  }
  // Gives a null pointer when nothing is filed under the type, which the tests use to show that an
  // entry is gone.
  Ptr<QueryInfoItem> Entry(uint32_t type) const { return query.QueryInfoLib()->GetItemByType(type); }
  // The window's texts as its lines are scrolled through from the top.
  std::vector<std::string> Scrolled() {
    // Reads the texts on show, then drags the lines four times and reads again after each drag.
    // Lines that stay in view between two drags are collected twice, so callers may test that a
    // text is contained but not how often it occurs.
    std::vector<std::string> seen = player.Texts(WinID::Query);
    for (int i = 0; i < 4; ++i) {
      player.Drag("Lines", {0, 250});
      const auto more = player.Texts(WinID::Query);
      seen.insert(seen.end(), more.begin(), more.end());
    }
    return seen;
  }
};

// Type 2 asks for the role alone and type 6 for the role with its pet. An id of 0 means that the
// id is not known, and the name goes out in its place.
TEST_F(Query, AsksForTheRoleAloneOrWithThePetAndByNameWhenNoIdIsKnown) {
  query.RequestCharacterInfo(kOther, QueryMgr::CQTE_ROLE_TYPE, "");
  const auto role = server.Expect<CWCharacterDetailReq>();
  EXPECT_EQ(role.charID(), kOther);
  EXPECT_EQ(role.type(), 2u);
  query.RequestCharacterAndPetInfo(0, "Ada Brook");
  const auto byName = server.Expect<CWCharacterDetailReq>();
  EXPECT_EQ(byName.charID(), 0u);
  EXPECT_EQ(byName.name(), "Ada Brook");
  EXPECT_EQ(byName.type(), 6u);
}

TEST_F(Query, FilesTheReplyUnderItsKindAndReplacesWhatCameBefore) {
  query.ReceiveCharacterInfo(Details(2, 2.5f));
  ASSERT_TRUE(Entry(2));
  // The record lives in the entry the library holds, and the next reply replaces that entry. All
  // reads through this reference therefore come before the second reply.
  const PlayerProperty& record = *Entry(2)->property;
  EXPECT_EQ(record.name, "Lina Holt");
  EXPECT_EQ(record.unionName, "Riverwatch");
  EXPECT_EQ(record.spauseName, "Tomas Reed");
  EXPECT_EQ(record.GetAttr(PlayerAttr::P_MSPEED), 2500u);
  EXPECT_EQ(record.GetAttr(PlayerAttr::P_CAMP_ID), 1u);
  EXPECT_TRUE(Entry(2)->realOnline);
  EXPECT_EQ(Entry(2)->teamID, 7);
  EXPECT_EQ(announced, 1);

  // The second reply has another type, so this shows that a new reply clears the whole library and
  // not just its own key. Its speed of 0.0005 is half a thousandth, which is stored as 0.
  query.ReceiveCharacterInfo(Details(6, 0.0005f));
  EXPECT_FALSE(Entry(2));
  EXPECT_EQ(Entry(6)->property->GetAttr(PlayerAttr::P_MSPEED), 0u);
  EXPECT_EQ(query.QueryInfoLib()->GetItemCount(), 1);
}

// The first reply puts one entry in the library and raises one event. The refusal has a return
// code other than 0: it must remove that entry, leave the count at 1 and tell the player by an
// alert.
TEST_F(Query, ARefusalEmptiesTheLibraryAndTellsNobody) {
  query.ReceiveCharacterInfo(Details(2));
  WCCharacterDetailRsp refused;
  refused.set_ret(828);
  refused.set_type(2);
  query.ReceiveCharacterInfo(refused);
  player.Settle();
  EXPECT_EQ(query.QueryInfoLib()->GetItemCount(), 0);
  EXPECT_EQ(announced, 1);
  EXPECT_THAT(player.Alert(), HasSubstr("cannot be found"));
}

// No return code is set, so the field keeps its default of 0 and the reply counts as a success.
// With no character inside, the record must come out with an empty name rather than be missing.
TEST_F(Query, AReplyWithoutTheCharacterStillFilesAnEntryAndTellsIt) {
  WCCharacterDetailRsp empty;
  empty.set_type(2);
  query.ReceiveCharacterInfo(empty);
  ASSERT_TRUE(Entry(2));
  EXPECT_EQ(Entry(2)->property->name, "");
  EXPECT_EQ(announced, 1);
}

// A peer's absurd speed stops at the limit, and an endless list of worn pieces is cut at what any body can wear.
TEST_F(Query, AbsurdSpeedsAndEquipmentListsStayBounded) {
  // In thousandths this speed is 1e15, far beyond the largest 32-bit signed value of 2147483647.
  // Converting such a float to an integer is undefined in C++, so the limit has to be applied
  // before the conversion.
  WCCharacterDetailRsp reply = Details(6, 1e12f);
  QueryCharacterDetailInfo& info = reply.mutable_characterInfo();
  // All 5000 pieces claim the same index, and each has a matching slot. The record must still hold
  // exactly kMaxEquips of them, so the length of the list decides and not the places named in it.
  for (int i = 0; i < 5000; ++i) {
    ItemProtoInfo& piece = info.equips().Emplace();
    piece.set_item_id(190101001);
    piece.set_item_num(1);
    piece.set_index(1);
    info.slots().Emplace().set_index(1);
  }
  query.ReceiveCharacterInfo(reply);
  const PlayerProperty& record = *Entry(6)->property;
  EXPECT_EQ(record.GetAttr(PlayerAttr::P_MSPEED), static_cast<uint32_t>(std::numeric_limits<int32_t>::max()));
  EXPECT_EQ(record.equipLib->GetItemCount(), QueryInfoItem::kMaxEquips);

  // Comparisons with a NaN are false, so a plain test against an upper limit lets it through. It
  // needs a case of its own, which gives 0. The sign is set here as well, so that a negative NaN
  // is covered.
  reply = Details(6, -std::numeric_limits<float>::quiet_NaN());
  query.ReceiveCharacterInfo(reply);
  EXPECT_EQ(Entry(6)->property->GetAttr(PlayerAttr::P_MSPEED), 0u);
}

TEST_F(Query, ARobotSheetComesFromItsRowWithStatsOfItsLevel) {
  // The sword's row gives one base attribute and, of its refinements, the first two at their lowest.
  EquipEquipConfig sword = *ConfigMgr::GetEquipEquipCfg(kMilitiaSword);
  // The lists below hold three attributes but this count takes two, so 5 with 20 and 11 with 30
  // appear on the piece, while 12 with 40 must not.
  sword.refineAttributeDown = 2;
  sword.refineAttribute_typeLibrary = "5,11,12";
  sword.refineAttribute_valueMin = "20,30,40";
  ConfigMgr::Inst().EquipEquip.Put(sword);
  // At level 10 the main stat is 181, a quarter 87 and an eighth 43; each profession has its own main and quarter.
  struct Case {
    int profession;
    PlayerAttr main, quarter, eighthA, eighthB;
  };
  // Every pass puts a row under the same robot id, so each robot replaces the one before it, in
  // the config as in the library. Professions 1, 3 and 4 share the main stat and differ in the
  // quarter; profession 2 has its own main stat.
  for (const Case& c :
       {Case{1, PlayerAttr::P_POWER, PlayerAttr::P_PHYSIQUE, PlayerAttr::P_PRECISION, PlayerAttr::P_ENDURANCE},
        Case{2, PlayerAttr::P_INTELLIGENCE, PlayerAttr::P_PRECISION, PlayerAttr::P_PHYSIQUE, PlayerAttr::P_ENDURANCE},
        Case{3, PlayerAttr::P_POWER, PlayerAttr::P_AGILITY, PlayerAttr::P_PHYSIQUE, PlayerAttr::P_ENDURANCE},
        Case{4, PlayerAttr::P_POWER, PlayerAttr::P_PRECISION, PlayerAttr::P_PHYSIQUE, PlayerAttr::P_ENDURANCE}}) {
    SCOPED_TRACE(c.profession);
    // The row has one figure each for health and mana, which fill both the current and the maximum
    // value on the record. The figure 900 in the sword column comes out as the fighting power.
    ConfigMgr::Inst().ArenaRobot.Put({.arenaId = kRobot,
                                      .robotname = "Sparring Post",
                                      .camp = 2,
                                      .robotProfession = c.profession,
                                      .sex = 1,
                                      .robotLv = 10,
                                      .sword = 900,
                                      .maxHP = 1200,
                                      .maxMP = 300,
                                      .equip = {kMilitiaSword, 190101002}});
    query.AddRobotInfo(kRobot);
    // A robot is filed under type 6, the same key as a player asked for together with his pet.
    const Ptr<QueryInfoItem> robot = Entry(6);
    ASSERT_TRUE(robot);
    const PlayerProperty& record = *robot->property;
    EXPECT_EQ(record.name, "Sparring Post");
    EXPECT_EQ(record.GetAttr(c.main), 181u);
    EXPECT_EQ(record.GetAttr(c.quarter), 87u);
    EXPECT_EQ(record.GetAttr(c.eighthA), 43u);
    EXPECT_EQ(record.GetAttr(c.eighthB), 43u);
    EXPECT_EQ(record.GetAttr(PlayerAttr::P_HP), 1200u);
    EXPECT_EQ(record.GetAttr(PlayerAttr::P_MAX_HP), 1200u);
    EXPECT_EQ(record.GetAttr(PlayerAttr::P_MP), 300u);
    EXPECT_EQ(record.GetAttr(PlayerAttr::P_MAX_MP), 300u);
    EXPECT_EQ(record.GetAttr(PlayerAttr::P_FIGHT_POWER), 900u);
    EXPECT_EQ(record.GetAttr(PlayerAttr::P_CAMP_ID), 2u);
    EXPECT_EQ(record.GetAttr(PlayerAttr::P_GENDER), 1u);
    EXPECT_EQ(record.GetAttr(PlayerAttr::P_LEVEL), 10u);
    EXPECT_EQ(record.GetAttr(PlayerAttr::P_PROF), static_cast<uint32_t>(c.profession));
    EXPECT_EQ(record.equipLib->GetItemCount(), 2);
    const auto piece = As<EquipItem>(record.equipLib->GetItemById(kMilitiaSword, ItemBindType::All));
    ASSERT_TRUE(piece);
    // A robot's pieces are known ones: the sheet finds each at its place, and their tips show what they give.
    EXPECT_TRUE(piece->identified);
    EXPECT_EQ(record.equipLib->GetFirstEquipByPos(
                  static_cast<ProtoBuf::EEquipPos>(ConfigMgr::GetEquipEquipCfg(kMilitiaSword)->position)),
              piece);
    // The base attribute comes from the part of the sword's row that this test leaves as it was,
    // the refinements from the three fields changed above.
    ASSERT_EQ(piece->baseAttrList.Count(), 1);
    EXPECT_EQ(piece->baseAttrList[0].AttrNum(), 9u);
    EXPECT_EQ(piece->baseAttrList[0].Attrvalue(), 10u);
    ASSERT_EQ(piece->refineexList.Count(), 2);
    EXPECT_EQ(piece->refineexList[0].AttrNum(), 5u);
    EXPECT_EQ(piece->refineexList[0].Attrvalue(), 20u);
    EXPECT_EQ(piece->refineexList[1].AttrNum(), 11u);
    EXPECT_EQ(piece->refineexList[1].Attrvalue(), 30u);
    EXPECT_FALSE(robot->online);
  }
  // Four robots were filed without a single event. Building a robot's sheet is not announced in
  // the way a reply is.
  EXPECT_EQ(announced, 0);
}

// Opens the window with an id, checks the request it sends by itself, and answers it through the
// server rather than by calling the manager, so the whole way from message to text is covered.
TEST_F(Query, TheWindowShowsItsOwnReplyAndNotTheMenus) {
  const auto param = New<QueryWinParam>();
  param->cid = kOther;
  player.Open(WinID::Query, param);
  EXPECT_EQ(server.Expect<CWCharacterDetailReq>().type(), 6u);
  player.Tap("Player");  // before the answer there is nobody to show
  EXPECT_FALSE(player.Sees("Lina Holt"));
  // Each fact of the sheet gets a number of its own, so that none can pass for another.
  using Setter = void (QueryCharacterDetailInfo::*)(uint32_t);
  const std::pair<Setter, uint32_t> facts[] = {
      {&QueryCharacterDetailInfo::set_contribute, 1357}, {&QueryCharacterDetailInfo::set_prestige, 4321},
      {&QueryCharacterDetailInfo::set_power, 611},       {&QueryCharacterDetailInfo::set_intelligence, 622},
      {&QueryCharacterDetailInfo::set_agility, 633},     {&QueryCharacterDetailInfo::set_physique, 644},
      {&QueryCharacterDetailInfo::set_endurance, 655},   {&QueryCharacterDetailInfo::set_precision, 666},
  };
  // Facts whose number the sheet turns into a name or a bar.
  struct Shown {
    Setter set;
    uint32_t value;
    const char* text;
  };
  // Health and its maximum share one text, and so do mana and its maximum. Each pair is set from
  // two rows, and the expected text is right once both values have arrived.
  const Shown named[] = {
      {&QueryCharacterDetailInfo::set_official, 7801012, " Rector"},
      {&QueryCharacterDetailInfo::set_knight, 7802004, " Baronet"},
      {&QueryCharacterDetailInfo::set_fightPower, 98765, "98765"},
      {&QueryCharacterDetailInfo::set_hp, 3900, " 3900/4100"},
      {&QueryCharacterDetailInfo::set_maxHp, 4100, " 3900/4100"},
      {&QueryCharacterDetailInfo::set_mp, 3800, " 3800/4200"},
      {&QueryCharacterDetailInfo::set_maxMp, 4200, " 3800/4200"},
      {&QueryCharacterDetailInfo::set_title, 3100110, " Champion"},
  };
  WCCharacterDetailRsp reply = Details(6);
  for (const auto& [set, value] : facts) (reply.mutable_characterInfo().*set)(value);
  for (const Shown& fact : named) (reply.mutable_characterInfo().*fact.set)(fact.value);
  reply.mutable_characterInfo().set_exp(777);
  server.Reply(reply);
  EXPECT_TRUE(player.Sees("Lina Holt"));
  for (const auto& [set, value] : facts) EXPECT_TRUE(player.Sees(" " + std::to_string(value))) << value;
  const auto texts = player.Texts(WinID::Query);
  for (const Shown& fact : named) EXPECT_THAT(texts, testing::Contains(fact.text)) << fact.value;
  // The level is 41 because Details sets it so. The full amount is computed by the same helper for
  // that level, so a changed experience table does not break the test.
  EXPECT_THAT(texts, testing::Contains(" 777/" + std::to_string(UIUtility::GetCurLevelFullExp(41))))
      << "the experience against its level's";
  EXPECT_THAT(texts, testing::Contains(std::to_string(kOther))) << "the player's id";
  EXPECT_THAT(texts, testing::Contains(" Tomas Reed")) << "the spouse";
  EXPECT_THAT(texts, testing::Contains(" Riverwatch"));
  player.Shot("query");

  // The window is opened again with the same param object, now asking for a robot. A robot is
  // looked up in the config, so even an unknown one must not lead to a request.
  param->m_Type = QueryWinParam::kRobot;
  param->cid = 999;  // no such robot: nothing is filed, and nothing asked
  player.Close(WinID::Query).Open(WinID::Query, param);
  EXPECT_EQ(server.Unexpected<CWCharacterDetailReq>(), 0);
}

// A reply without a look, or with a look that names no clothes, still gives the sheet a dressed figure, from the
// class and sex.
TEST_F(Query, AReplyWithoutALookOrItsClothesStillShowsADressedFigure) {
  for (const bool withLook : {true, false}) {
    SCOPED_TRACE(withLook ? "a look with a weapon alone" : "no look");
    const auto param = New<QueryWinParam>();
    param->cid = kOther;
    player.Open(WinID::Query, param);
    server.Expect<CWCharacterDetailReq>();
    WCCharacterDetailRsp reply = Details(6);
    reply.mutable_characterInfo().set_sex(2);
    // Touching the mutable look is what creates it in the message. The other pass must not call
    // this at all, or the reply would carry an empty look instead of none; the assertion below
    // checks that both cases are what they claim.
    if (withLook) reply.mutable_characterInfo().mutable_facade().set_weapon_id(kMilitiaSword);
    ASSERT_EQ(reply.characterInfo().has_facade(), withLook);
    server.Reply(reply);
    player.Settle();
    EXPECT_FALSE(Entry(6)->property->resBody.empty()) << "the figure of the sheet wears its class's clothes";
    // Closing lets the next pass open the window afresh, which sends the new request that the pass
    // waits for.
    player.Close(WinID::Query);
  }
}

// The details tab of the sheet writes each fighting attribute by its name, a percentage in hundredths; a player's
// come from the reply and a robot's from its row, which has no regeneration and no bonuses.
TEST_F(Query, TheDetailsTabShowsEachFightingAttributeOfAPlayerOrARobot) {
  using Setter = void (QueryCharacterDetailInfo::*)(uint32_t);
  struct Detail {
    Setter set;
    // A null column marks an attribute that a robot's row does not have. Those lines are left out
    // when the row is filled and when the robot's texts are checked.
    int ArenaRobotConfig::* column;
    uint32_t value;
    const char* line;
  };
  // The values climb in steps of 100, so no two lines share a number and a swapped field shows up
  // at once. Percentages are sent in hundredths: 5200 is written as 52%, while the same kind of
  // number in a plain line stays as it is.
  const Detail details[] = {
      {&QueryCharacterDetailInfo::set_maxHp, &ArenaRobotConfig::maxHP, 4100, "Health: 4100"},
      {&QueryCharacterDetailInfo::set_maxMp, &ArenaRobotConfig::maxMP, 4200, "Max mana: 4200"},
      {&QueryCharacterDetailInfo::set_ap, &ArenaRobotConfig::ap, 4300, "Attack: 4300"},
      {&QueryCharacterDetailInfo::set_dp, &ArenaRobotConfig::dp, 4400, "Defence: 4400"},
      {&QueryCharacterDetailInfo::set_mat, &ArenaRobotConfig::mat, 4500, "Magic attack: 4500"},
      {&QueryCharacterDetailInfo::set_mdp, &ArenaRobotConfig::mdp, 4600, "Magic defence: 4600"},
      {&QueryCharacterDetailInfo::set_phyhit, &ArenaRobotConfig::phyHit, 4700, "Accuracy: 4700"},
      {&QueryCharacterDetailInfo::set_phydodge, &ArenaRobotConfig::phyDodge, 4800, "Dodge: 4800"},
      {&QueryCharacterDetailInfo::set_maghit, &ArenaRobotConfig::magHit, 4900, "Magic accuracy: 4900"},
      {&QueryCharacterDetailInfo::set_magdodge, &ArenaRobotConfig::magDodge, 5000, "Magic dodge: 5000"},
      {&QueryCharacterDetailInfo::set_phycrit, &ArenaRobotConfig::phyCrit, 5100, "Critical: 5100"},
      {&QueryCharacterDetailInfo::set_phycritmul, &ArenaRobotConfig::phyCritMul, 5200, "Critical damage: 52%"},
      {&QueryCharacterDetailInfo::set_magcrit, &ArenaRobotConfig::magCrit, 5300, "Magic critical: 5300"},
      {&QueryCharacterDetailInfo::set_magcritmul, &ArenaRobotConfig::magCritMul, 5400, "Magic critical damage: 54%"},
      {&QueryCharacterDetailInfo::set_phytoughness, &ArenaRobotConfig::phyToughness, 5500, "Toughness: 5500"},
      {&QueryCharacterDetailInfo::set_magtoughness, &ArenaRobotConfig::magToughness, 5600, "Magic toughness: 5600"},
      {&QueryCharacterDetailInfo::set_hprecover, nullptr, 5700, "Health regen: 5700"},
      {&QueryCharacterDetailInfo::set_mprecover, nullptr, 5800, "Mana regen: 5800"},
      {&QueryCharacterDetailInfo::set_phydamcheck, nullptr, 5900, "Damage bonus: 59%"},
      {&QueryCharacterDetailInfo::set_magdamcheck, nullptr, 6000, "Magic damage bonus: 60%"},
      {&QueryCharacterDetailInfo::set_phydefcheck, nullptr, 6100, "Damage reduction: 61%"},
      {&QueryCharacterDetailInfo::set_magdefcheck, nullptr, 6200, "Magic damage reduction: 62%"},
  };
  const auto param = New<QueryWinParam>();
  param->cid = kOther;
  player.Open(WinID::Query, param);
  server.Expect<CWCharacterDetailReq>();
  WCCharacterDetailRsp reply = Details(6, 2.5f);
  for (const Detail& d : details) (reply.mutable_characterInfo().*d.set)(d.value);
  server.Reply(reply);
  player.Tap("Details");
  std::vector<std::string> texts = Scrolled();
  for (const Detail& d : details) EXPECT_THAT(texts, testing::Contains(d.line));
  // The speed makes a round trip: 2.5 is stored as 2500 thousandths and divided again for the
  // text.
  EXPECT_THAT(texts, testing::Contains("Speed: 2.5"));

  ArenaRobotConfig robot{
      .arenaId = kRobot, .robotname = "Sparring Post", .robotProfession = 1, .sex = 1, .robotLv = 10};
  for (const Detail& d : details) {
    if (d.column) robot.*d.column = static_cast<int>(d.value);
  }
  ConfigMgr::Inst().ArenaRobot.Put(robot);
  param->m_Type = QueryWinParam::kRobot;
  param->cid = kRobot;
  player.Close(WinID::Query).Open(WinID::Query, param).Tap("Details");
  texts = Scrolled();
  for (const Detail& d : details) {
    if (d.column) EXPECT_THAT(texts, testing::Contains(d.line)) << "the robot";
  }
  // The row has no regeneration, yet the line is still written, with a zero.
  EXPECT_THAT(texts, testing::Contains("Health regen: 0"));
}

}  // namespace

// The window asks for a character by the id in its param, so it needs one that names somebody.
SWEEP_WINDOW(Query) {
  const auto param = New<QueryWinParam>();
  param->cid = 500001;
  return param;
}

}  // namespace kelm
