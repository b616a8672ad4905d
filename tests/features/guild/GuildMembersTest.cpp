// The member page: sorting and searching the members, what each post may do to whom in the management panel, its
// free places and its requests, quitting and the coup, and the applicants' ticks, passes and rejections.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/GuildHall.h"
#include "features/guild/windows/UIGuild.h"
#include "features/guild/windows/members/GMLPManagementOpPanel.h"
#include "features/guild/windows/members/GuildApplyListItem.h"
#include "features/guild/windows/members/GuildApplyListPanel.h"
#include "features/guild/windows/members/GuildMemberListItem.h"
#include "features/guild/windows/members/GuildMemberListPanel.h"
#include "features/guild/windows/members/GuildMemberListView.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Social.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using J = GuildData::Jurisdiction;

// A row's background: "lit" when only the highlight shows, "plain" when only the normal one does.
template <class Cell>
std::string LookOf(const Ref<Cell>& cell) {
  // Equal flags mean that both backgrounds show or that both are hidden. Either gives the third
  // text, so a row in a broken state matches neither "lit" nor "plain" and the comparison fails.
  const bool lit = cell->IMGHL->IsActiveSelf();
  const bool plain = cell->IMGN->IsActiveSelf();
  return lit == plain ? "both or neither" : lit ? "lit" : "plain";
}

// One line of test data for a member. The contributions are not listed here because Members
// derives them from fight.
struct Someone {
  const char* name;
  int duty;
  int level;
  uint32_t fight;
  uint64_t logout;  // 1 while online
};

// The stored order matches no column's order, so a sort that did nothing would be noticed. Level
// and fight rank the six alike, two members share duty 5 and two are online, which gives the duty
// and leave-time columns a tie each.
constexpr Someone kMembers[] = {
    {"lina", 1, 40, 9000, 1},   {"Bram", 5, 22, 3000, 1000}, {"cora", 3, 35, 7000, 1},
    {"Dorn", 4, 30, 5000, 500}, {"elka", 2, 38, 8000, 2000}, {"Finn", 5, 18, 1500, 100},
};

// Builds the server's member reply. Ids count up from 700001 in the order given, so the third
// person is 700003, and the tests rely on that to name the member in a request. The contributions
// are whole-number divisions of fight: 9000 gives 90 for the week, 900 in all and 450 usable,
// while a fight of 1 gives 0 for each.
Union_MemberListRsp Members(const std::vector<Someone>& people = {std::begin(kMembers), std::end(kMembers)}) {
  Union_MemberListRsp reply;
  uint64_t cid = 700001;
  for (const Someone& someone : people) {
    UnionMemInfoProto& member = reply.mutable_member_lst().mem_lst().Emplace();
    member.set_cid(cid++);
    member.set_name(someone.name);
    member.set_duty(someone.duty);
    member.set_level(someone.level);
    member.set_fight(someone.fight);
    member.set_week_contri(someone.fight / 100);
    member.set_history_contri(someone.fight / 10);
    member.set_use_contri(someone.fight / 20);
    member.set_logout_time(someone.logout);
  }
  return reply;
}

// The guild's level is the part that matters to the tests, since the free places of each post
// depend on it. The id is the same 1001 that ShowMembers puts in the sync reply.
Union_HallRsp Hall(int level) {
  Union_HallRsp hall;
  hall.mutable_info().set_union_id(1001);
  hall.mutable_info().set_name("Riverwatch");
  hall.mutable_info().set_level(level);
  return hall;
}

// Feeds replies straight into GuildData to bring up the member page, then reads the page through
// the live window. The helpers look the window up on each call, so they still find the right
// objects after a test shows the page again.
class GuildMembers : public InWorld {
 protected:
  // The window on the member page, for a player of that post.
  void ShowMembers(int duty, const Union_MemberListRsp& members = Members(), int guildLevel = 2) {
    // The player's own guild and post go in first, because the rights shown on the page are worked
    // out from that post.
    Union_SyncInfoRsp sync;
    sync.set_union_id(1001);
    sync.set_union_duty(duty);
    guilds.UnionSyncInfoRsp(sync);
    guilds.UnionHallRsp(Hall(guildLevel));
    // Settling here lets the hall reply take effect, so that there is a window for the next line
    // to reach into.
    player.Settle();
    Window()->VGuildHall->Hide();
    guilds.UnionMemberListRsp(members);
    player.Settle();
  }
  Ref<UIGuild> Window() { return player.Window<UIGuild>(WinID::Guild); }
  Ref<GuildMemberListView> View() { return Window()->VGuildMemberList; }
  Ref<GuildMemberListPanel> Panel() { return View()->VGuildMemberListPanel; }
  Ref<GMLPManagementOpPanel> Manage() { return Panel()->ManagementOpPanel; }
  Ref<GuildApplyListPanel> Applicants() { return View()->VGuildApplyListPanel; }

  // Reads the list's data and not its cells, so the result is the full order after sorting and
  // searching, whether or not a row has a cell on screen.
  std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    for (const Any& data : Panel()->LIMember->m_ItemDatas) names.push_back(As<UnionMemInfoProto>(data)->name());
    return names;
  }
  // Finds the row by name and taps it as the player would. With two members of one name it takes
  // the first, and with none it fails the test, so a mistyped name cannot pass as a tap that did
  // nothing.
  void Touch(std::string_view name) {
    const auto& shown = Panel()->LIMember->m_ItemDatas;
    for (int i = 0; i < shown.Count(); ++i) {
      if (As<UnionMemInfoProto>(shown[i])->name() != name) continue;
      player.Tap(Panel()->LIMember->getBaseItem(i)->GetNode());
      return;
    }
    Fail("no member {} is shown", name);
  }
  std::string Message(int id) { return Utility::getMsgContentFromId(id); }

  // This is the game's single instance and not a copy, so whatever a test sets here is what the
  // window sees.
  GuildData& guilds = GuildData::Inst();
};

TEST_F(GuildMembers, EachColumnShowsItsLargestFirstAndASecondClickReverses) {
  ShowMembers(5);
  // Before any click no column is chosen, which the panel marks with -1.
  EXPECT_EQ(Panel()->CurrentTopIndex, -1);
  struct Case {
    int column;
    std::vector<std::string> first;
  };
  // Columns 4 and 5 are left out because their figures, derived from fight, would only repeat the
  // order of columns 2 and 3; the next test gives them figures of their own.
  const Case cases[] = {
      {0, {"lina", "Finn", "elka", "Dorn", "cora", "Bram"}},  // names in the reader's order, descending
      {1, {"lina", "elka", "cora", "Dorn", "Bram", "Finn"}},
      {2, {"lina", "elka", "cora", "Dorn", "Bram", "Finn"}},
      {3, {"lina", "elka", "cora", "Dorn", "Bram", "Finn"}},
      {6, {"lina", "elka", "cora", "Dorn", "Bram", "Finn"}},  // president first, members last
      {7, {"Finn", "Dorn", "Bram", "elka", "lina", "cora"}},  // offline longest first, online last
  };
  for (const Case& test : cases) {
    Panel()->SortList(test.column);
    const std::vector<std::string> shown = ShownNames();
    // Members equal in the column may come in either order; the online pair of the last column is one such.
    if (test.column >= 6) {
      // The ties fall in the last two places of both columns: Bram and Finn with duty 5 in column
      // 6, lina and cora online in column 7. The first four are therefore checked in order and the
      // last two as a set.
      EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 4),
                  ElementsAreArray(test.first.begin(), test.first.begin() + 4))
          << test.column;
      EXPECT_THAT(std::vector(shown.begin() + 4, shown.end()),
                  testing::UnorderedElementsAreArray(test.first.begin() + 4, test.first.end()))
          << test.column;
    } else {
      EXPECT_THAT(shown, ElementsAreArray(test.first)) << test.column;
    }
    const Ref<Sprite> arrow = Panel()->TopArrow[test.column];
    EXPECT_TRUE(arrow->GetNode()->IsActiveSelf());
    // A negative vertical scale marks a column in its first order and a positive one the reverse,
    // so the arrow is flipped and not swapped for another picture.
    EXPECT_LT(arrow->Scale().y, 0) << test.column;
    for (int other = 0; other < GuildMemberListPanel::kColumnCount; ++other) {
      if (other != test.column) EXPECT_FALSE(Panel()->TopArrow[other]->GetNode()->IsActiveSelf());
    }
    // The same column again, with no other in between, is what counts as the second click.
    Panel()->SortList(test.column);
    std::vector<std::string> reversed = ShownNames();
    std::reverse(reversed.begin(), reversed.end());
    // Where no two members are equal in the column, the second click shows exactly the reverse.
    if (test.column < 6) EXPECT_THAT(reversed, ElementsAreArray(test.first)) << test.column;
    EXPECT_GT(arrow->Scale().y, 0) << test.column;
  }
  // The leave-time column read the other way puts the online members first.
  const std::vector<std::string> online = ShownNames();
  // This reads what the loop left behind, so column 7 has to stay the last case in the table. Only
  // the first two places are checked, as a set, because both online members carry the same logout
  // time.
  EXPECT_THAT(std::vector(online.begin(), online.begin() + 2), testing::UnorderedElementsAre("lina", "cora"));
  // Another column starts again from its own first order.
  Panel()->SortList(1);
  // The loop left column 1 reversed, so lina at level 40 in front shows that the direction was not
  // kept from that earlier visit. A kept reverse order would start with Finn at level 18.
  EXPECT_EQ(ShownNames().front(), "lina");
  EXPECT_LT(Panel()->TopArrow[1]->Scale().y, 0);
  EXPECT_EQ(Panel()->CurrentTopIndex, 1);
  // So does a column left in its first order: back to it after another, it starts over, not reversed.
  Panel()->SortList(2);
  // Column 1 was in its first order when column 2 took over. If the panel toggled on a remembered
  // direction, this click would reverse it and put Finn first.
  Panel()->SortList(1);
  EXPECT_EQ(ShownNames().front(), "lina");
  EXPECT_LT(Panel()->TopArrow[1]->Scale().y, 0);
}

TEST_F(GuildMembers, TheContributionColumnsSortTooAndASortKeepsToTheSearch) {
  Union_MemberListRsp members = Members();
  // The figures go to the members in stored order: lina has 5 of history and 30 usable, Bram 60
  // and 10, and so on. The two orders differ from each other and from the order by fight, so a
  // column reading the wrong field fails.
  const uint32_t history[] = {5, 60, 20, 40, 10, 30};
  const uint32_t usable[] = {30, 10, 60, 5, 40, 20};
  for (int i = 0; i < 6; ++i) {
    members.mutable_member_lst().mem_lst()[i].set_history_contri(history[i]);
    members.mutable_member_lst().mem_lst()[i].set_use_contri(usable[i]);
  }
  ShowMembers(5, members);
  Panel()->SortList(4);
  EXPECT_THAT(ShownNames(), ElementsAre("Bram", "Dorn", "Finn", "cora", "elka", "lina"));
  Panel()->SortList(5);
  EXPECT_THAT(ShownNames(), ElementsAre("cora", "elka", "lina", "Finn", "Bram", "Dorn"));
  // Names that fold alike: the shorter first, then capitals before small letters.
  ShowMembers(5, Members({{"anna", 5, 1, 1, 1}, {"Ann", 5, 1, 1, 1}, {"ann", 5, 1, 1, 1}}));
  Panel()->SortList(0);
  // Read upwards the order is Ann, ann, anna. The name column shows its largest first, which turns
  // that round to anna, ann, Ann.
  EXPECT_THAT(ShownNames(), ElementsAre("anna", "ann", "Ann"));
  // Sorting what a search found orders just those, and again the other way.
  ShowMembers(5);
  View()->LInputName->SetText("a");
  View()->SearchEvent();
  Panel()->SortList(1);
  // The search for "a" drops Dorn and Finn, who have no such letter. The other four are ordered by
  // level: 40, 38, 35 and 22.
  EXPECT_THAT(ShownNames(), ElementsAre("lina", "elka", "cora", "Bram"));
  Panel()->SortList(1);
  EXPECT_THAT(ShownNames(), ElementsAre("Bram", "cora", "elka", "lina"));
}

TEST_F(GuildMembers, ACellShowsTheMembersFiguresAndWhenItWasLastSeen) {
  Union_MemberListRsp all = Members();
  // Members leaves the vocation unset, so it is set here for the icon check below to have
  // something to compare.
  all.mutable_member_lst().mem_lst()[0].set_prof(3);
  ShowMembers(5, all);
  const auto cell = Panel()->LIMember->CellAt<GuildMemberListItem>(0);
  EXPECT_EQ(cell->IMGProf->SpriteName(), UIUtility::GetIconByRoleVocation(3));
  EXPECT_EQ(cell->LName->GetText(), "lina");
  // A logout time of 1 stands for a member who is online, so the cell shows a fixed text and no
  // span of time.
  EXPECT_EQ(cell->LLeaveTime->GetText(), Message(100387));
  EXPECT_EQ(cell->LPost->GetText(), "Leader");
  EXPECT_EQ(cell->LLevel->GetText(), "40");
  EXPECT_EQ(cell->LPower->GetText(), "9000");
  EXPECT_EQ(cell->LContribution->GetText(), "90");
  EXPECT_EQ(cell->LTotalContribution->GetText(), "900");
  EXPECT_EQ(cell->LUsableContribution->GetText(), "450");
  const uint32_t now = GameData::Inst().CurTime();
  // Two hours and five seconds ago must read as 2 hours, since the cell counts whole hours. The
  // spare seconds keep the time clear of the exact boundary.
  Union_MemberListRsp members = Members({{"Bram", 5, 22, 3000, now - 2 * 3600 - 5}});
  ShowMembers(5, members);
  EXPECT_EQ(Panel()->LIMember->CellAt<GuildMemberListItem>(0)->LLeaveTime->GetText(),
            Utility::getMsgContentFromId(100389, 2));
}

TEST_F(GuildMembers, ASearchIsCaseSensitiveKeepsTheStoredOrderAndSaysWhenNothingMatches) {
  ShowMembers(5, Members({{"Ann Reed", 5, 10, 1, 1}, {"ann lark", 5, 11, 2, 1}, {"Joann", 5, 12, 3, 1}}));
  // Levels 12, 11 and 10 put the stored list in the order Joann, ann lark, Ann Reed before the
  // search runs.
  Panel()->SortList(1);
  View()->LInputName->SetText("ann");
  View()->SearchEvent();
  // Sorting with no search reordered the stored list: the highest level first.
  EXPECT_THAT(ShownNames(), ElementsAre("Joann", "ann lark"));
  // A search drops the chosen column, so its arrow goes out even though the found members still
  // stand in the sorted order.
  EXPECT_FALSE(Panel()->TopArrow[1]->GetNode()->IsActiveSelf());
  View()->LInputName->SetText("zzz");
  View()->SearchEvent();
  EXPECT_THAT(ShownNames(), testing::IsEmpty());
  EXPECT_EQ(player.Alert(), Message(100492));
  View()->ClearEvent();
  EXPECT_EQ(View()->LInputName->GetText(), "");
  // With the box empty the search matches everyone, so all three members come back after the
  // search that found none.
  View()->SearchEvent();
  EXPECT_EQ(ShownNames().size(), 3u);
}

// Which of the officer's buttons each post sees for each other post, and how tall the panel grows for them.
TEST_F(GuildMembers, TheManagementPanelOffersOnlyWhatThePostsRightsAllow) {
  struct Case {
    int own;
    int touched;
    bool appoint, expel;
    float height;
  };
  // Posts 1 to 3 may act on a member whose duty number is larger than their own; equals and
  // superiors are out of reach, and posts 4 and 5 may act on nobody. Appointing and expelling go
  // together in these cases, and the 140 between the two heights is the room those two buttons
  // take.
  const Case cases[] = {
      {1, 2, true, true, 360}, {1, 5, true, true, 360},   {1, 1, false, false, 220}, {2, 2, false, false, 220},
      {2, 3, true, true, 360}, {2, 5, true, true, 360},   {3, 4, true, true, 360},   {3, 3, false, false, 220},
      {3, 5, true, true, 360}, {4, 5, false, false, 220}, {5, 5, false, false, 220}, {5, 2, false, false, 220},
  };
  for (const Case& test : cases) {
    // "Me" is someone else: the player's own line opens nothing.
    ShowMembers(test.own, Members({{"Touched", test.touched, 20, 100, 1}, {"Other", 5, 20, 100, 1}}));
    Touch("Touched");
    ASSERT_TRUE(Manage()->IsShown()) << test.own << " on " << test.touched;
    EXPECT_EQ(Manage()->BAppointDismiss->IsShown(), test.appoint) << test.own << " on " << test.touched;
    EXPECT_EQ(Manage()->BKickout->IsShown(), test.expel) << test.own << " on " << test.touched;
    EXPECT_EQ(Manage()->mainSlicedSprite->Dimensions(), Vec2(180, test.height)) << test.own << " on " << test.touched;
    EXPECT_TRUE(Manage()->BLook->IsShown());
    // The applicants' tab has a wider rule than the panel: post 4 sees it although it may neither
    // appoint nor expel.
    EXPECT_EQ(View()->BApplyList->IsShown(), test.own <= 4) << test.own;
    EXPECT_EQ(GuildMemberListPanel::CurrentCid, 700001u);
  }
}

// The panel's other buttons: a friendship, the posts of elite and vice, and a look at the member.
TEST_F(GuildMembers, TheOtherButtonsAskAboutTheMemberTouched) {
  ShowMembers(1, Members({{"Bram", 5, 20, 1, 1}, {"Dorn", 3, 30, 1, 1}}));
  Touch("Bram");
  player.Tap(Manage()->BFriend->GetNode());
  EXPECT_EQ(server.Expect<CWApplyRelationReq>().playerId(), 700001u);
  // The panel is closed by hand after the friend request, so that the next touch opens it afresh.
  Manage()->Hide();
  Touch("Bram");
  player.Tap(Manage()->BAppointDismiss->GetNode());
  player.Tap(Manage()->BElite->GetNode());
  auto appoint = server.Expect<Union_AppointReq>();
  EXPECT_EQ(appoint.appoint_cid(), 700001u);
  // The duty sent is the post's own number, 4 for elite and 2 for vice, the same numbers the
  // member list carries. The panel closes once the request is sent, without waiting for an answer.
  EXPECT_EQ(appoint.duty(), 4);
  EXPECT_FALSE(Manage()->IsActiveSelf());
  Touch("Dorn");
  player.Tap(Manage()->BAppointDismiss->GetNode());
  player.Tap(Manage()->BVice->GetNode());
  appoint = server.Expect<Union_AppointReq>();
  EXPECT_EQ(appoint.appoint_cid(), 700002u);
  EXPECT_EQ(appoint.duty(), 2);
  EXPECT_FALSE(Manage()->IsActiveSelf());

  // A guild of a level the table does not know has no free place of any post.
  ShowMembers(1, Members({{"Bram", 5, 20, 1, 1}}), 9);
  Touch("Bram");
  player.Tap(Manage()->BAppointDismiss->GetNode());
  // Zero places must both show as "0" and block the button, so the label and the button of each
  // post are checked as a pair.
  for (const auto& [label, button] : {std::pair{Manage()->LViceNum, Manage()->BVice},
                                      {Manage()->LElderNum, Manage()->BElder},
                                      {Manage()->LEliteNum, Manage()->BElite}}) {
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_FALSE(button->IsClickable());
  }

  // The player's own line opens nothing.
  Union_MemberListRsp mine = Members({{"Me", 5, 20, 1, 1}, {"Bram", 5, 20, 1, 1}});
  // The panel knows the player's own line by actor id and not by name, so the first member gets
  // the real id. Bram, the second, keeps 700002.
  mine.mutable_member_lst().mem_lst()[0].set_cid(ActorMgr::Inst().GetPlayerMain()->GetActorId());
  ShowMembers(1, mine);
  Touch("Me");
  EXPECT_FALSE(Manage()->IsActiveSelf());
  // Touching Bram earlier set this to 700001. It has to be back at 0 here, so that no member stays
  // chosen when the player's own line is touched.
  EXPECT_EQ(GuildMemberListPanel::CurrentCid, 0u);

  // A look at a member opens the window of another player's details, which asks for them.
  Touch("Bram");
  player.Tap(Manage()->BLook->GetNode());
  EXPECT_EQ(server.Expect<CWCharacterDetailReq>().charID(), 700002u);
  EXPECT_TRUE(player.Shows(WinID::Query));
}

TEST_F(GuildMembers, TheSubMenuStacksThePostsOnOffer) {
  struct Case {
    int own;
    int touched;
    std::vector<std::string> offered;  // bottom up
    float height;
  };
  // A post can be given only if it ranks below the giver's own and is not the one the member
  // already holds. The president may thus make a member of duty 5 a deputy, while an elder can
  // offer only elite. Relieving is offered only to members above duty 5.
  const Case cases[] = {
      {1, 2, {"Relieve", "Elite", "Elder"}, 220},
      {1, 5, {"Elite", "Elder", "Deputy"}, 220},
      {3, 5, {"Elite"}, 80},
      {3, 4, {"Relieve"}, 80},
  };
  for (const Case& test : cases) {
    ShowMembers(test.own, Members({{"Touched", test.touched, 20, 100, 1}}));
    Touch("Touched");
    player.Tap(Manage()->BAppointDismiss->GetNode());
    ASSERT_TRUE(Manage()->GSubPanel->IsActiveSelf());
    // Pairs of height and caption sort by height first, so the list ends up bottom to top however
    // the buttons were declared. Hidden buttons are left out.
    std::vector<std::pair<float, std::string>> shown;
    const std::pair<Ref<Button>, const char*> posts[] = {{Manage()->BDismiss, "Relieve"},
                                                         {Manage()->BElite, "Elite"},
                                                         {Manage()->BElder, "Elder"},
                                                         {Manage()->BVice, "Deputy"}};
    for (const auto& [button, caption] : posts) {
      if (button->IsShown()) shown.emplace_back(button->GetNode()->LocalPosition().y, caption);
    }
    std::sort(shown.begin(), shown.end());
    ASSERT_EQ(shown.size(), test.offered.size()) << test.own << " on " << test.touched;
    for (size_t i = 0; i < shown.size(); ++i) {
      // The buttons that are offered close up with no gaps: three of them stand at 40, 110 and
      // 180. The background follows, at 80 for one button and 70 more for each further one, so 220
      // for three.
      EXPECT_FLOAT_EQ(shown[i].first, 40 + 70 * static_cast<float>(i));
      EXPECT_EQ(shown[i].second, test.offered[i]);
    }
    EXPECT_EQ(Manage()->subSlicedSprite->Dimensions(), Vec2(260, test.height));
  }
}

TEST_F(GuildMembers, AFullPostCannotBeChosenAndAnAppointmentMovesThePostAndItsPlaces) {
  // A guild of level 2 has places for two vice-presidents and three elders.
  ShowMembers(1, Members({{"Vic", 2, 30, 1, 1}, {"Vera", 2, 30, 1, 1}, {"Bram", 5, 20, 1, 1}}));
  Touch("Bram");
  EXPECT_EQ(LookOf(Panel()->LIMember->CellAt<GuildMemberListItem>(2)), "lit");
  EXPECT_EQ(LookOf(Panel()->LIMember->CellAt<GuildMemberListItem>(0)), "plain");
  player.Tap(Manage()->BAppointDismiss->GetNode());
  // Vic and Vera take both vice places, leaving 0, while no elder has been named yet and all 3 of
  // those places are free.
  EXPECT_EQ(Manage()->LViceNum->GetText(), "0");
  EXPECT_FALSE(Manage()->BVice->IsClickable());
  EXPECT_TRUE(Manage()->BViceUnavailable->IsActiveSelf());
  EXPECT_EQ(Manage()->LElderNum->GetText(), "3");
  EXPECT_TRUE(Manage()->BElder->IsClickable());
  player.Tap(Manage()->BElder->GetNode());
  const auto request = server.Expect<Union_AppointReq>();
  EXPECT_EQ(request.appoint_cid(), 700003u);
  EXPECT_EQ(request.duty(), 3);
  EXPECT_FALSE(Manage()->IsActiveSelf());
  // The reply names both the old and the new duty, and the page applies the move from that alone:
  // no new member list is asked for or sent here.
  Union_AppointRsp reply;
  reply.set_appoint_cid(700003);
  reply.set_old_duty(5);
  reply.set_new_duty(3);
  server.Reply(reply);
  player.Settle();
  const int bram = 2;
  EXPECT_EQ(Panel()->LIMember->CellAt<GuildMemberListItem>(bram)->LPost->GetText(), "Elder");
  // One elder now holds a place, so 3 becomes 2. There has been no further touch since the reply,
  // so the count must be refreshed by the reply itself.
  EXPECT_EQ(Manage()->LElderNum->GetText(), "2");

  // A refusal shows its text and leaves the post as it was.
  Touch("Bram");
  player.Tap(Manage()->BAppointDismiss->GetNode());
  player.Tap(Manage()->BDismiss->GetNode());
  server.Expect<Union_RelieveReq>();
  // The refusal comes as a return code in an otherwise empty reply, so the page must check the
  // code before it changes anybody's post.
  server.Reply(WithReturnCode<Union_RelieveRsp>(ERetCode::RET_UNION_HAS_NO_PERMISSION));
  player.Settle();
  EXPECT_EQ(player.Alert(), "Your post does not allow that.");
  EXPECT_EQ(Panel()->LIMember->CellAt<GuildMemberListItem>(bram)->LPost->GetText(), "Elder");
}

TEST_F(GuildMembers, ExpellingAsksFirstAndOnlyOkSends) {
  ShowMembers(1, Members({{"Bram", 5, 20, 1, 1}}));
  Touch("Bram");
  player.Tap(Manage()->BKickout->GetNode());
  EXPECT_EQ(player.Alert(), Message(100798));
  // The panel closes as soon as the question appears, which is why Bram has to be touched again
  // after the cancel.
  EXPECT_FALSE(Manage()->IsActiveSelf());
  player.Tap("Cancel");
  player.Settle();
  EXPECT_EQ(server.Unexpected<Union_KickReq>(), 0);
  Touch("Bram");
  player.Tap(Manage()->BKickout->GetNode());
  player.Tap("OK");
  EXPECT_EQ(server.Expect<Union_KickReq>().kick_cid(), 700001u);
  server.Reply(Union_KickRsp());
  // A successful expulsion is followed by a request for the member list, and the row goes when the
  // new list arrives. The list sent back holds someone else, which proves that the page shows the
  // answer and not its own edited copy.
  server.Expect<Union_MemberListReq>();
  server.Reply(Members({{"Lina", 1, 40, 1, 1}}));
  player.Settle();
  EXPECT_THAT(ShownNames(), ElementsAre("Lina"));
}

TEST_F(GuildMembers, ThePresidentCannotQuitNorStartACoupAndOthersAreAskedFirst) {
  ShowMembers(1);
  player.Tap("Leave the guild");
  EXPECT_EQ(player.Alert(), Message(100384));
  player.Tap("Coup");
  EXPECT_EQ(player.Alert(), Message(100391));
  // Settling before the counts gives a request sent late the chance to arrive, so that 0 really
  // means none was sent.
  player.Settle();
  EXPECT_EQ(server.Unexpected<Union_QuitReq>(), 0);
  EXPECT_EQ(server.Unexpected<Union_CoupInfoReq>(), 0);

  // Any post but president gets a question here and not a refusal: Cancel sends nothing, and OK
  // sends the request to quit.
  ShowMembers(2);
  player.Tap("Leave the guild");
  EXPECT_EQ(player.Alert(), Message(100469));
  player.Tap("Cancel");
  player.Settle();
  EXPECT_EQ(server.Unexpected<Union_QuitReq>(), 0);
  player.Tap("Leave the guild");
  player.Tap("OK");
  server.Expect<Union_QuitReq>();
  server.Reply(WithReturnCode<Union_QuitRsp>(ERetCode::RET_UNION_LEADER_CAN_NOT_EXIT));
}

TEST_F(GuildMembers, TheGuildListButtonRemembersTheMemberPageOnlyAboveTheHall) {
  // The member page is pushed only when the stack holds exactly one entry. Depth 1 therefore grows
  // to 2, while 0 and 2 stay as they are.
  for (const size_t depth : {size_t{1}, size_t{0}, size_t{2}}) {
    ShowMembers(5);
    // The stack lives in the shared GuildData and keeps its entries from one round to the next, so
    // each round empties it before building its own depth.
    guilds.BackStack.Clear();
    for (size_t i = 0; i < depth; ++i) guilds.BackStack.Add(GuildData::GuildViewName::Hall);
    player.Tap("Other guilds");
    EXPECT_FALSE(View()->IsActiveSelf());
    const bool pushed = depth == 1;
    EXPECT_EQ(guilds.BackStack.Count(), static_cast<int>(depth + (pushed ? 1 : 0))) << depth;
    EXPECT_EQ(server.Expect<Union_ListReq>().page_index(), 1);
    server.Reply(Union_ListRsp());
    player.Settle();
  }
}

class GuildApplicants : public GuildMembers {
 protected:
  // Shows the applicants to a president. The index is the number requests refer to, and is kept
  // apart from the row number. Fight falls by 100 a row, 8900 for the first and 8800 for the
  // second, so the given order is also the order by strength.
  void ShowApplicants(const std::vector<std::pair<int, const char*>>& applicants) {
    ShowMembers(1);
    Union_ApplyListRsp reply;
    uint32_t fight = 9000;
    for (const auto& [index, name] : applicants) {
      UnionApplyProto& applicant = reply.mutable_apply().app_lst().Emplace();
      applicant.set_index(index);
      applicant.set_name(name);
      applicant.set_fight(fight -= 100);
    }
    guilds.UnionApplyListRsp(reply);
    player.Settle();
  }
  void Tick(int row) { player.Tap(Applicants()->LIApply->getBaseItem(row)->GetNode()); }
  // Gives one flag per row shown, so after a search its length is the number of matches and not of
  // all applicants.
  std::vector<bool> Hooks() {
    std::vector<bool> hooks;
    for (int i = 0; i < Applicants()->LIApply->m_ItemDatas.Count(); ++i) {
      hooks.push_back(Applicants()->LIApply->CellAt<GuildApplyListItem>(i)->IMGHook->IsActiveSelf());
    }
    return hooks;
  }
  std::vector<std::string> Looks() {
    std::vector<std::string> looks;
    for (int i = 0; i < Applicants()->LIApply->m_ItemDatas.Count(); ++i) {
      looks.push_back(LookOf(Applicants()->LIApply->CellAt<GuildApplyListItem>(i)));
    }
    return looks;
  }
};

TEST_F(GuildApplicants, AnEmptyListSendsNothing) {
  ShowApplicants({});
  ASSERT_TRUE(Applicants()->IsShown());
  // All three buttons are tapped in turn, since each goes through the ticks or the list and must
  // cope with there being no rows.
  for (const char* button : {"Tick all", "Pass", "Reject all"}) player.Tap(button);
  player.Settle();
  EXPECT_EQ(server.Unexpected<Union_PassApplyReq>(), 0);
  EXPECT_EQ(server.Unexpected<Union_ClearApplyReq>(), 0);
}

TEST_F(GuildApplicants, ARowShowsTheApplicantsFigures) {
  ShowMembers(1);
  Union_ApplyListRsp reply;
  UnionApplyProto& applicant = reply.mutable_apply().app_lst().Emplace();
  applicant.set_index(11);
  applicant.set_name("Ada Ross");
  applicant.set_level(27);
  applicant.set_fight(4321);
  applicant.set_vip_lev(3);
  applicant.set_history_contri(650);
  guilds.UnionApplyListRsp(reply);
  player.Settle();
  const Ref<GuildApplyListItem> row = Applicants()->LIApply->CellAt<GuildApplyListItem>(0);
  EXPECT_EQ(row->LName->GetText(), "Ada Ross");
  EXPECT_EQ(row->LLevel->GetText(), "27");
  EXPECT_EQ(row->LPower->GetText(), "4321");
  EXPECT_EQ(row->LVIP->GetText(), "3");
  EXPECT_EQ(row->LTotalContribution->GetText(), "650");
}

TEST_F(GuildApplicants, TickingAllTicksTheRestThenUnticksAll) {
  ShowApplicants({{11, "Ada"}, {12, "Bo"}, {13, "Cy"}});
  Tick(1);
  EXPECT_THAT(Hooks(), ElementsAre(false, true, false));
  EXPECT_THAT(Looks(), ElementsAre("plain", "lit", "plain"));
  // With only one row ticked the button fills in the others and does not flip each row, which
  // would have cleared the second.
  player.Tap("Tick all");
  EXPECT_THAT(Hooks(), ElementsAre(true, true, true));
  player.Tap("Tick all");
  EXPECT_THAT(Hooks(), ElementsAre(false, false, false));
  // Two taps put the tick back to off, yet the row stays lit: the highlight follows the row last
  // touched, and the tick is kept separately.
  Tick(2);
  Tick(2);
  EXPECT_THAT(Hooks(), ElementsAre(false, false, false));
  EXPECT_THAT(Looks(), ElementsAre("plain", "plain", "lit")) << "the row chosen before is lit no more";
}

TEST_F(GuildApplicants, AFilteredListPassesWhatItShowsAndRejectingTakesEveryone) {
  ShowApplicants({{11, "Ada Ross"}, {12, "Bo"}, {13, "Ada Vale"}, {14, "ada"}});
  View()->LInputName->SetText("Ada");
  View()->SearchEvent();
  // The match is case-sensitive, so "ada" with index 14 is left out and the rows shown are 11 and
  // 13.
  ASSERT_EQ(Applicants()->LIApply->m_ItemDatas.Count(), 2);
  // Passing with none ticked asks nothing. A search that finds nobody says so; an empty one shows them all again.
  player.Tap("Pass");
  EXPECT_EQ(server.Unexpected<Union_PassApplyReq>(), 0);
  View()->LInputName->SetText("Zed");
  View()->SearchEvent();
  EXPECT_EQ(Applicants()->LIApply->m_ItemDatas.Count(), 0);
  EXPECT_EQ(player.Alert(), Message(100492));
  View()->LInputName->SetText("");
  View()->SearchEvent();
  EXPECT_EQ(Applicants()->LIApply->m_ItemDatas.Count(), 4);
  View()->LInputName->SetText("Ada");
  View()->SearchEvent();
  player.Tap("Tick all");
  player.Tap("Pass");
  // The request carries the applicants' indexes and not their row numbers, and "Tick all" reached
  // only the rows the search left on show.
  EXPECT_THAT(server.Expect<Union_PassApplyReq>().index(), ElementsAre(11, 13));
  server.Reply(Union_PassApplyRsp());
  server.Expect<Union_ApplyListReq>();
  Union_ApplyListRsp left;
  left.mutable_apply().app_lst().Emplace().set_index(12);
  left.mutable_apply().app_lst().Emplace().set_index(14);
  server.Reply(left);
  player.Settle();
  // The box still reads "Ada" and these two applicants have no names, so two rows mean that a
  // fresh list comes up unfiltered as well as unticked.
  EXPECT_THAT(Hooks(), ElementsAre(false, false));
  View()->LInputName->SetText("Bo");
  View()->SearchEvent();
  player.Tap("Reject all");
  // The search for "Bo" matches neither nameless applicant, yet both indexes are sent: rejecting
  // works on the whole list and not on what is shown. The order of the indexes is left open.
  EXPECT_THAT(server.Expect<Union_ClearApplyReq>().index_lst(), testing::UnorderedElementsAre(12, 14));
  server.Reply(Union_ClearApplyRsp());
  player.Settle();
  // The list empties on the reply itself, unlike after a pass, where the page asks the server for
  // the applicants again.
  EXPECT_EQ(Applicants()->LIApply->m_ItemDatas.Count(), 0);
}

TEST_F(GuildApplicants, TheApplicantTabClearsItsRedPointAndAsks) {
  ShowMembers(1);
  guilds.ApplyRedPoint = true;
  // The flag was raised after the page was already up, so the member reply is fed in once more to
  // make the view read it.
  guilds.UnionMemberListRsp(Members());
  player.Settle();
  EXPECT_TRUE(View()->RedPointApply->IsActiveSelf());
  player.Tap("Applicants");
  // The red point goes out on the tap, before the server has answered, both on the page and in
  // GuildData, so a later refresh does not bring it back.
  EXPECT_FALSE(View()->RedPointApply->IsActiveSelf());
  EXPECT_FALSE(guilds.ApplyRedPoint);
  server.Expect<Union_ApplyListReq>();
  server.Reply(Union_ApplyListRsp());
  player.Settle();
  EXPECT_TRUE(Applicants()->IsShown());
  EXPECT_FALSE(Panel()->IsShown());
  // Reads the picture on the button's own node; the one ending in 1 marks the chosen tab and the
  // one ending in 2 the other.
  const auto tab = [](const Ref<Button>& button) { return button->GetNode()->GetComponent<Sprite>()->SpriteName(); };
  EXPECT_EQ(tab(View()->BApplyList), "common_fenyeqian_1");
  EXPECT_EQ(tab(View()->BMemberList), "common_fenyeqian_2");
  // And the member tab asks for the members again, and is the one chosen.
  player.Tap("Members");
  server.Expect<Union_MemberListReq>();
  server.Reply(Members());
  player.Settle();
  EXPECT_TRUE(Panel()->IsShown());
  EXPECT_FALSE(Applicants()->IsShown());
  EXPECT_EQ(tab(View()->BMemberList), "common_fenyeqian_1");
  EXPECT_EQ(tab(View()->BApplyList), "common_fenyeqian_2");
}

TEST_F(GuildApplicants, ThePageLooksRightOnBothScreens) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}}) {
    // The screen size holds for one round of the loop, as the object is destroyed at its end
    // before the next size is set.
    const OffScreen screen(width, height);
    ShowMembers(1);
    Touch("Bram");
    // The sub-menu is opened before the picture is taken, so that its captions and counts are also
    // covered by the check for cut texts.
    player.Tap(Manage()->BAppointDismiss->GetNode());
    Photograph(Format("guild-members-{0}", width));
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
    ShowApplicants({{11, "Ada Ross"}, {12, "Bo"}});
    Tick(1);
    Photograph(Format("guild-applicants-{0}", width));
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace kelm
