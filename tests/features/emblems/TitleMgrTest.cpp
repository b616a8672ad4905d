#include <gmock/gmock.h>

#include "config/lookups/Texts.h"
#include "config/tables/Title.h"
#include "core/time/ServerClock.h"
#include "features/camp/CampMgr.h"
#include "features/emblems/TitleMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kTypeOfTests = 2;
constexpr int kHealth = 7;

stTitleInfo Owned(int id, uint64_t start, uint32_t param = 0) {
  stTitleInfo info;
  info.set_titleID(static_cast<uint32_t>(id));
  info.set_startTitleTime(start);
  info.set_param(param);
  return info;
}

class Titles : public InWorld {
 protected:
  TitleMgr& titles = TitleMgr::Inst();
  void List(std::initializer_list<stTitleInfo> owned) {
    TitleListRsp reply;
    for (const stTitleInfo& info : owned) reply.titleInfo().Add(info);
    server.Push(reply);
    player.Settle();
  }
  void Put(TitleTitleConfig row) {
    if (row.type == 0) row.type = kTypeOfTests;
    ConfigMgr::Inst().TitleTitle.Put(std::move(row));
  }
  int Bonus(int attribute) {
    for (const auto& line : titles.GetTitleCollectAttribute()) {
      if (line->attributeId == attribute) return line->attributeValue;
    }
    return 0;
  }
};

TEST_F(Titles, WhatIsLeftOfATimedTitleShowsTheDaysWithTheirHoursAndRoundsTheMinutesUp) {
  const auto now = static_cast<int>(ServerClock::CurTime());
  struct Case {
    int hours;
    int ago;
    std::string text;
  };
  const auto text = [](std::optional<int> days, std::optional<int> hours, int minutes) {
    std::string joined;
    if (days) joined += Utility::getMsgContentFromId(100107, *days);
    if (hours) joined += Utility::getMsgContentFromId(100106, *hours);
    return joined + Utility::getMsgContentFromId(100105, minutes);
  };
  const Case cases[] = {
      {25, 90, text(1, 0, 59)},    // the hours are there, as nought, because there are days
      {1, 3540, text({}, {}, 1)},  // a minute left
      {1, 3539, text({}, {}, 2)},  // a second more is a minute more
      {1, 7200, text({}, {}, 0)},  // run out
      {3, 3630, text({}, 2, 0)},   // 1 h 59 min 30 s: the minute carries into the hours
      {48, 30, text(2, 0, 0)},     // 1 d 23 h 59 min 30 s: and on into the days
  };
  for (const Case& c : cases) EXPECT_EQ(TitleMgr::GetLeftTimeHM(now - c.ago, c.hours), c.text) << c.hours << c.ago;
}

TEST_F(Titles, ANameIsColouredByItsQualityAndOverAHeadGoesBetweenAngles) {
  Put({.id = 3199001, .name = "Plain", .quality = 0});
  Put({.id = 3199002, .name = "Rich", .specialName = "[ff0000]Rich{-}", .quality = 4});
  Put({.id = 3199003, .name = "{ffffff}Braced", .quality = 2});
  const auto q1 = [](std::string_view text) { return UIUtility::HandlerQuilityTxt(1, text); };
  EXPECT_EQ(titles.GetTitleName(3199001, nullptr, false), q1("Plain"));
  EXPECT_EQ(titles.GetTitleName(3199001, nullptr, true), q1("<") + q1("Plain") + q1(">"));
  // A special name keeps its own colours, but not its braces.
  EXPECT_EQ(titles.GetTitleName(3199002, nullptr, false), "[ff0000]Rich[-]");
  EXPECT_EQ(titles.GetTitleName(3199002, nullptr, true),
            UIUtility::HandlerQuilityTxt(4, "<") + "[ff0000]Rich[-]" + UIUtility::HandlerQuilityTxt(4, ">"));
  EXPECT_EQ(titles.GetTitleName(3199003, nullptr, false), UIUtility::HandlerQuilityTxt(2, "[ffffff]Braced"));
  EXPECT_EQ(titles.GetTitleName(3199999, nullptr, true), "");
  EXPECT_EQ(titles.GetTitleName(Ptr<TitleItemData>()), "");
  EXPECT_EQ(titles.GetTitleName(New<TitleItemData>()), "");  // the pick list's entry of none
  // A picture stands in only for a title of value 0 with a role.
  Put({.id = 3199004, .name = "Pictured", .role = "title_crown"});
  Put({.id = 3199005, .name = "Valued", .role = "title_crown", .value = 3});
  EXPECT_EQ(TitleMgr::GetTitlePicture(3199004), "title_crown");
  EXPECT_EQ(TitleMgr::GetTitlePicture(3199005), "");
}

TEST_F(Titles, TheOwnedListCountsTheBonusAndDropsWhatTheCampMayNotHold) {
  Put({.id = 3199011, .name = "Held", .collect = {{.type = kHealth, .value = 50}}});
  Put({.id = 3199012, .name = "Offered", .collect = {{.type = kHealth, .value = 30}}});
  Put({.id = 3199013, .name = "Dark only", .riORbl = 2, .collect = {{.type = kHealth, .value = 70}}});
  Put({.id = 3199014, .name = "Bright only", .riORbl = 1});
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  player.Settle();
  CampMgr::Inst().SetCampID();
  ASSERT_EQ(CampMgr::Inst().CampID(), 1);
  titles.ReturnNewTitle(Owned(3199012, 0));  // new, then reported as not owned
  List({Owned(3199011, 1000), Owned(3199012, 0), Owned(3199013, 1000), Owned(3199014, 1000)});
  EXPECT_TRUE(titles.GetTitleObject(3199014)->hasGot);
  EXPECT_TRUE(titles.GetTitleObject(3199011)->hasGot);
  const auto offered = titles.GetTitleObject(3199012);
  EXPECT_FALSE(offered->hasGot);
  EXPECT_FALSE(offered->isNew);
  EXPECT_EQ(Bonus(kHealth), 50);
  EXPECT_EQ(titles.getColAttrTitle, 1);
  EXPECT_EQ(titles.totalColAttrTitle, 2);  // the camp's title counts nowhere
  EXPECT_FALSE(titles.GetDic(kTypeOfTests)->Get(3199013));
}

// What a title is worth in fight power is counted afresh each time it is looked up, never added to what it was.
TEST_F(Titles, ATitlesWorthStaysWhateverTimesItIsLookedUp) {
  Put({.id = 3199021, .name = "Worth", .attribute = {{.type = kHealth, .value = 50}}});
  const float first = titles.GetTitleObject(3199021)->attrsAnd;
  EXPECT_GT(first, 0.0f);
  EXPECT_EQ(titles.GetTitleObject(3199021)->attrsAnd, first);
  EXPECT_EQ(titles.GetTitleObject(3199021)->attrsRow, 1);
}

// A title that the player did not own never added to the bonus, so its end takes nothing from it.
TEST_F(Titles, DisablingATitleTakesFromTheBonusOnlyWhatItAdded) {
  Put({.id = 3199021, .name = "Kept", .collect = {{.type = kHealth, .value = 50}}});
  Put({.id = 3199022, .name = "Never had", .collect = {{.type = kHealth, .value = 30}}});
  Put({.id = 3199023, .name = "Had", .lifeTime = 1, .collect = {{.type = kHealth, .value = 20}}});
  List({Owned(3199021, 1000), Owned(3199022, 0), Owned(3199023, 1000)});
  ASSERT_EQ(Bonus(kHealth), 70);
  TitleDisable never;
  never.set_titleID(3199022);
  server.Push(never);
  player.Settle();
  EXPECT_EQ(Bonus(kHealth), 70);
  EXPECT_EQ(titles.getColAttrTitle, 2);
  TitleDisable had;
  had.set_titleID(3199023);
  server.Push(had);
  player.Settle();
  EXPECT_EQ(Bonus(kHealth), 50);
  EXPECT_EQ(titles.getColAttrTitle, 1);
  EXPECT_FALSE(titles.GetTitleObject(3199023)->hasGot);
}

TEST_F(Titles, ANewTitleIsMarkedNewFloatsItsNameAndIsSeenOnce) {
  Put({.id = 3199031, .name = "Fresh", .type = 1});
  ActiveTitleRsp news;
  news.set_stinfo(Owned(3199031, 1000));
  server.Push(news);
  player.Settle();
  const auto fresh = titles.GetTitleObject(3199031);
  EXPECT_TRUE(fresh->isNew);
  EXPECT_TRUE(titles.needShowTitle);
  EXPECT_TRUE(titles.CheckTitleNew(-1));
  Await("the new title's tip", [&] { return player.Sees("Fresh"); });
  titles.LookTitle(3199031, false);
  EXPECT_FALSE(fresh->isNew);
  EXPECT_FALSE(titles.CheckTitleNew(-1));
  // Type 0 is the list's settings entry, which the question over all types passes over.
  ConfigMgr::Inst().TitleTitle.Put({.id = 3199032, .name = "Settings", .type = 0});
  news.set_stinfo(Owned(3199032, 1000));
  server.Push(news);
  player.Settle();
  EXPECT_TRUE(titles.CheckTitleNew(0));
  EXPECT_FALSE(titles.CheckTitleNew(-1));
  // A login again forgets the titles and their marks, and puts out the tab's dot.
  titles.Reset();
  EXPECT_FALSE(titles.needShowTitle);
  EXPECT_FALSE(titles.CheckTitleNew(0));
  EXPECT_EQ(titles.GetDic(1)->count(), 0);
  EXPECT_TRUE(titles.hasBackToLogin);
}

TEST_F(Titles, ARefusedResultKeepsTheRequestWaitingAndASuccessFreesIt) {
  titles.hasSendMsg = true;
  server.Push(WithReturnCode<UseTitleRsp>(ERetCode::RET_TITLE_NOT_EXIST));
  player.Settle();
  EXPECT_TRUE(titles.hasSendMsg);
  EXPECT_FALSE(player.Alert().empty());
  for (const auto push :
       {+[](TestServer& s) { s.Push(WithReturnCode<UseTitleRsp>(ERetCode::RET_SUCCESS)); },
        +[](TestServer& s) { s.Push(WithReturnCode<ADDAttrTitleRsp>(ERetCode::RET_SUCCESS)); },
        +[](TestServer& s) { s.Push(WithReturnCode<UseTitleCancleRsp>(ERetCode::RET_SUCCESS)); },
        +[](TestServer& s) { s.Push(WithReturnCode<AddAttrTitleCancleRsp>(ERetCode::RET_SUCCESS)); }}) {
    titles.hasSendMsg = true;
    push(server);
    player.Settle();
    EXPECT_FALSE(titles.hasSendMsg);
  }
}

// The server wears one title's attributes at a time and takes them off again when asked.
TEST_F(Titles, TheServerWearsATitlesAttributesAndTakesThemOff) {
  constexpr uint32_t kNewcomer = 3100101;  // every new role's
  const auto worn = [this] {
    server.Settle();
    player.Settle();
    return SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_ADDATTR_TITLE);
  };
  titles.NetUseTitle(static_cast<int>(kNewcomer));
  ASSERT_EQ(worn(), kNewcomer);
  titles.NetCancelTitle(static_cast<int>(kNewcomer));
  EXPECT_EQ(worn(), 0u);
  // A title that ends while its attributes are worn takes them off.
  titles.NetUseTitle(static_cast<int>(kNewcomer));
  ASSERT_EQ(worn(), kNewcomer);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "title", {"-3100101"}), 0u);
  EXPECT_EQ(worn(), 0u);
}

}  // namespace
}  // namespace kelm
