/*
 * Drives the team window, its panels, the tracker's team tab and the window of received
 * invitations against the sandbox server, by tapping as a player does and then reading texts,
 * sprites, figures and sent messages. The WithATeam constructor founds a team, WithAMember builds
 * on it by letting Lina Holt join, and WithoutATeam starts with neither. A request made here is
 * answered later, so tests let the server and then the player settle before they read UITeamMgr or
 * the widgets. Figures live in the numbered slots of UIModelToTextureMgr, which cards and panels
 * share, so the look helpers go from a slot number to the actor in it. Where a state would be slow
 * to reach through play, a test writes it straight into the client's managers or pushes the
 * server's notice itself.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/Format.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChannelType.h"
#include "features/guild/GuildData.h"
#include "features/instances/rooms/RoomInviteItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/shared/invites/InstanceRoomRecvInviteItemUI.h"
#include "features/shared/invites/InstanceRoomRecvInviteUI.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/social/query/QueryMgr.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/TeamObjectDataLibrary.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/BindCreateTeamInviteJoinData.h"
#include "features/team/windows/CreateTeamMainUI.h"
#include "features/team/windows/UICreateTeamInfoUI.h"
#include "features/team/windows/UICreateTeamInviteJoinItem.h"
#include "features/team/windows/UICreateTeamInviteJoinUI.h"
#include "features/team/windows/UICreateTeamMemberInfoItem.h"
#include "features/team/windows/UICreateTeamRequestInfoItem.h"
#include "features/team/windows/UICreateTeamSetTargetUI.h"
#include "features/team/windows/UIFindTeamTargetListItemUI.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "hud/tracker/MainTeamItemUI.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Chat.h"
#include "protocol/Social.h"
#include "protocol/Team.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/team/TeamWindow.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/tips/BtnTipsUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/lists/ScrollSelItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/views/sp2dScrollSelView.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Takes the Sprite on the node itself, not one on a child. The result is dereferenced at once, so
// the node must exist and carry one; TouchingButtons filters its list for that reason.
Bounds BoundsOf(const Ref<Node>& node) { return node->GetComponent<Sprite>()->WorldBounds(); }

// On the screen's plane, with room between them.
bool Apart(const Bounds& a, const Bounds& b) {
  // The comparisons are strict, so a shared edge counts as touching: boxes that span 0 to 10 and
  // 10 to 20 are not apart on that axis, while 0 to 10 and 11 to 20 are. One axis with a gap is
  // enough, and depth is ignored.
  return a.Max().x < b.Min().x || b.Max().x < a.Min().x || a.Max().y < b.Min().y || b.Max().y < a.Min().y;
}

// Inclusive on each side, unlike Apart: a text flush with the edge of its button still lies inside
// it. Depth plays no part here either.
bool Inside(const Bounds& inner, const Bounds& outer) {
  return inner.Min().x >= outer.Min().x && inner.Max().x <= outer.Max().x && inner.Min().y >= outer.Min().y &&
         inner.Max().y <= outer.Max().y;
}

// The shown buttons of a window's part that touch or cross one another.
std::vector<std::string> TouchingButtons(const Ref<Node>& part, std::initializer_list<std::string_view> skipped) {
  List<Ref<Node>> buttons;
  for (const Ref<Button>& button : part->GetComponentsInChildren<Button>()) {
    const Ref<Node> node = button->GetNode();
    // The part may itself be a button that holds the others, so it is left out. Hidden buttons
    // cannot collide on the screen, and one without a sprite of its own has no box for BoundsOf to
    // read.
    if (node == part || !node->IsActiveInHierarchy() || !node->GetComponent<Sprite>()) continue;
    // Skipping goes by node name, so each button in the part with that name is left out, on
    // whichever card it sits.
    if (std::find(skipped.begin(), skipped.end(), node->Name()) == skipped.end()) buttons.Add(node);
  }
  std::vector<std::string> touching;
  for (int i = 0; i < buttons.Count(); ++i) {
    // Starting behind i compares each pair once and no button with itself: three buttons give 0-1,
    // 0-2 and 1-2.
    for (int j = i + 1; j < buttons.Count(); ++j) {
      if (!Apart(BoundsOf(buttons[i]), BoundsOf(buttons[j])))
        touching.push_back(buttons[i]->Name() + " and " + buttons[j]->Name());
    }
  }
  return touching;
}

// What the figure in a model slot wears: its body and its weapon.
std::string LookIn(int slot) {
  const Ref<GameSprite> figure = UIModelToTextureMgr::Inst().GetActorByIndex(slot);
  const Ref<Actor> actor = As<Actor>(figure);
  // An empty slot and a slot whose figure is not an Actor end here alike. The words can match no
  // real look, so a failing comparison tells that the figure was absent rather than wrong.
  if (!actor) return "no figure";
  // The space stands between the two even when the weapon is empty, so an unarmed magician reads
  // "Model/player/magician " with a trailing space. Expected strings must keep that space.
  return actor->GetProperty()->resBody + " " + actor->GetProperty()->resWeapon;
}

// Goes through the slots of the shared manager, not those of one window, so a figure that another
// open window shows would be counted too.
int ShownFigures() {
  int shown = 0;
  for (int slot = 0; slot < UIModelToTextureMgr::kSlotCount; ++slot) {
    const auto view = UIModelToTextureMgr::Inst().GetModelItemUIByIndex(slot);
    // A slot counts when its view exists, is switched on and holds an actor. The view alone is not
    // enough, since it can be on while its slot is still empty.
    shown += view && view->GetNode()->IsActiveSelf() && UIModelToTextureMgr::Inst().GetActorByIndex(slot) ? 1 : 0;
  }
  return shown;
}

// Built in the same form as LookIn, body, space, weapon, so that the two can be compared as plain
// strings.
std::string OwnLook() { return GameData::playerProperty()->resBody + " " + GameData::playerProperty()->resWeapon; }

// The parameter that opens the window on the members. Type 1 is this tab and type 2 the
// applicants, as the test of the opening tab shows. Each call makes a new object, so no two
// openings share one.
Ptr<CreateTeamIwinParam> TeamInfoTab() {
  const auto param = New<CreateTeamIwinParam>();
  param->m_Type = 1;
  return param;
}

// Base for the tests in which the player leads a team of one. The team is founded on the server
// and known to the client before a test body runs.
class WithATeam : public InWorld {
 protected:
  WithATeam() {
    // This only sends the wish. The server handles it in Settle, and the flag in the client turns
    // when its answer has come in, which is what the Await stands for.
    UITeamMgr::Inst().RequestCreateTeam();
    server.Settle();
    Await("the team", [] { return UITeamMgr::Inst().isHaveTeam; });
  }

  // Asks whether each of the places 0 to 4 can be tapped, so a button that is hidden or covered
  // does not count. The place of a member offers none, which makes the result the number of free
  // places.
  int ShownInviteButtons() {
    int shown = 0;
    for (int slot = 0; slot < 5; ++slot) shown += player.CanTap("InviteSlot" + std::to_string(slot)) ? 1 : 0;
    return shown;
  }

  // Both refer into the sandbox behind this fixture's server. As members of the base they are
  // bound before a derived fixture's members, and WithAMember needs that to look up Lina.
  SandboxWorld& world = SandboxWorld::Of(server);
  SandboxPeople& people = SandboxPeople::Of(server);
};

TEST_F(WithATeam, TheLeaderSeesHisToolsTheTargetAndAnInviteButtonOnEachFreePlace) {
  player.Open(WinID::CreateTeam, TeamInfoTab());
  EXPECT_TRUE(player.CanTap("Set target"));
  EXPECT_TRUE(player.CanTap("Recruit"));
  EXPECT_TRUE(player.CanTap("Applicants"));
  // Five places, one of them taken by the player himself, leave four.
  EXPECT_EQ(ShownInviteButtons(), 4);
  // Back is the node that CardOf hands out for tapping a whole card, so it is left out of the
  // comparison of the buttons with one another.
  EXPECT_THAT(TouchingButtons(player.Find("TeamInfo"), {"Back"}), IsEmpty());
  player.Shot("team-window");

  // The figures are drawn over the window, so they give way to the panels opened in it.
  EXPECT_EQ(ShownFigures(), 1);
  for (const char* panel : {"SetTargetPanel", "InvitePanel"}) {
    // The comparison goes through std::string because two plain character pointers would be
    // compared by address, not by text.
    player.Tap(panel == std::string("SetTargetPanel") ? "Set target" : "InviteSlot1");
    EXPECT_EQ(ShownFigures(), 0) << panel;
    // The path names the panel as well, so that the tap finds this panel's Close and not that of
    // another part of the window.
    player.Tap(std::string(panel) + "/Close");
    // The figure must come back after each panel. Checked inside the loop, it also makes sure that
    // the second panel starts from one shown figure and not from a leftover none.
    EXPECT_EQ(ShownFigures(), 1) << panel;
  }
}

// The helper's gift is offered for a dungeon whose lowest level lies 20 or more below the player's.
TEST_F(WithATeam, TheHelpersGiftShowsForADungeonWellBelowThePlayer) {
  constexpr int kNoTarget = 350100000, kOldFort = 350100011,
                kOldFortHard = 350100012;  // only the cellars have a dungeon
  struct Case {
    uint32_t level;
    int target;
    bool shown;
  };
  // The cellars start at level 1, so level 20 is 19 above and shows no gift, while level 21 is
  // exactly 20 above and does. The last three cases keep level 30 and change the target alone,
  // which shows that the level by itself is not enough.
  const List<Case> cases = {{20, kOldFort, false},
                            {21, kOldFort, true},
                            {30, kOldFortHard, false},
                            {30, kNoTarget, false},
                            {30, kOldFort, true}};
  player.Open(WinID::CreateTeam, TeamInfoTab());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", target " << c.target);
    // The level goes first and is settled before the target is sent, so the window judges the new
    // target by the level of this case and not by that of the one before.
    world.SetPlayerAttribute(PlayerAttr::P_LEVEL, c.level);
    server.Settle();
    UITeamMgr::Inst().RequestTeamSetting(1, 100, c.target);
    server.Settle();
    player.Settle();
    // Find gives an empty reference for a gift that is not on show, which the conversion turns
    // into false.
    EXPECT_EQ(bool(player.Find("HelperGift")), c.shown);
    if (c.shown) {
      // Alone in the team the player helps nobody yet: the gift is drawn grey, to be earned.
      const auto icons = player.Find("HelperGift")->GetComponentsInChildren<Sprite>();
      // One grey sprite under the gift is enough here; the gift may hold other sprites that keep
      // their colours.
      EXPECT_TRUE(icons.Exists([](const Ref<Sprite>& icon) { return icon->IsGrey(); }));
    }
    RunSeconds(3);
  }
}

TEST_F(WithATeam, TheTeamWindowFitsASmallScreen) {
  // Must stand before the window is opened, so that the window is laid out for 854 by 480 from the
  // start.
  const OffScreen small(854, 480);
  player.Open(WinID::CreateTeam, TeamInfoTab());
  Photograph("team-854");
  EXPECT_THAT(player.CutTexts(), IsEmpty());
  player.Tap("Set target");
  Photograph("team-target-854");
  EXPECT_THAT(player.CutTexts(), IsEmpty());
}

// The window opens on the tab that its opener asks for, whichever tab it was left on.
TEST_F(WithATeam, TheWindowOpensOnTheTeamTabAfterTheApplicantsWereShown) {
  // Reads the first toggle group under the window and looks the window up anew on each call,
  // because the test closes and opens it in between. The index counts from 0, so the types 1 and 2
  // of the opening parameter come out as 0 and 1.
  const auto tab = [this] {
    return player.Window<CreateTeamMainUI>(WinID::CreateTeam)
        ->GetNode()
        ->GetComponentsInChildren<ToggleGroup>()
        .First()
        ->SelectedIndex();
  };
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Applicants");
  // Without this the check after reopening would prove nothing: a window that had never left the
  // first tab would pass it as well.
  ASSERT_EQ(tab(), 1);
  player.Close(WinID::CreateTeam);
  player.Open(WinID::CreateTeam, TeamInfoTab());
  EXPECT_EQ(tab(), 0);
  EXPECT_TRUE(player.CanTap("Set target"));

  // Asked for, the window opens on the applicants.
  player.Close(WinID::CreateTeam);
  const auto applicants = New<CreateTeamIwinParam>();
  applicants->m_Type = 2;
  player.Open(WinID::CreateTeam, applicants);
  EXPECT_EQ(tab(), 1);
  EXPECT_TRUE(player.Find("TeamRequest")->IsActiveInHierarchy());
  EXPECT_FALSE(player.CanTap("Set target"));
}

TEST_F(WithATeam, LeavingAsksFirstAndOnlyOkSends) {
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Leave");
  EXPECT_THAT(player.Alert(), HasSubstr("Leave the team?"));
  player.Tap("Cancel");
  // Counted here, before the second try, since after OK the same message is the wanted one.
  EXPECT_EQ(server.Unexpected<CWQuitTeamReq>(), 0);
  player.Tap("Leave").Tap("OK");
  server.Expect<CWQuitTeamReq>();
}

// An applicant lights the team's red point; looking at the applicants puts it out.
TEST_F(WithATeam, LookingAtTheApplicantsPutsTheRedPointOut) {
  // Zero is the verb's word for success. The application is made on the server, so it reaches the
  // client only through the two settles that follow.
  EXPECT_EQ(GmVerbs::Run(server, *server.Peer(), "teamapply", {"Lina Holt"}), 0u);
  server.Settle();
  player.Settle();
  // The point must be lit first, or finding it out at the end would say nothing about looking at
  // the applicants.
  ASSERT_TRUE(UITeamMgr::Inst().isShowRed());
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Applicants");
  EXPECT_FALSE(UITeamMgr::Inst().isShowRed());
}

TEST_F(WithATeam, AnApplicantsCardLiesBelowTheTabs) {
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "teamapply", {"Ada Brook"}), 0u);
  server.Settle();
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Applicants");
  ASSERT_TRUE(player.CanTap("Agree"));
  player.Shot("team-applicants");
  // The figure is cut to its own card, which the list placed only after binding it.
  const auto cards = player.Find("TeamRequest")->GetComponentsInChildren<UICreateTeamRequestInfoItem>();
  ASSERT_FALSE(cards.IsEmpty());
  const Ref<UICreateTeamRequestInfoItem> card = cards.First();
  // The card knows only the number of its slot; the view with the camera and the masks belongs to
  // the shared manager.
  const Ref<UIModelItemUI> view = UIModelToTextureMgr::Inst().GetModelItemUIByIndex(card->ModelIndex());
  ASSERT_TRUE(view);
  // The masks are seen by the model's camera and the card by that of the interface, so their world
  // positions cannot be compared. Both are turned into points on the screen first.
  const auto onScreen = [](const Ref<Camera>& camera, const Ref<Node>& node) {
    return Vec2(camera->WorldToScreenPoint(node->Position()));
  };
  // Two opposite corners fix the whole rectangle, so mask4 against the top and mask2 against the
  // bottom is enough.
  for (const auto& [mask, corner] : {std::pair{"mask4", "TopCorner"}, std::pair{"mask2", "BottomCorner"}}) {
    const Vec2 cut = onScreen(view->modelCamera, view->GetNode()->RequireChild(mask));
    const Vec2 wanted = onScreen(InterfaceRoot::GetCamera(), card->GetNode()->FindInTree(corner));
    // A distance below one and a half pixels passes, which leaves room for rounding between the
    // two cameras but not for a figure cut to a wrong card.
    EXPECT_LT(Distance(cut, wanted), 1.5f) << corner;
  }
  // And the whole figure stands inside it, so that nothing of it is cut.
  Await("the figure", [&] { return !view->modelParent->GetComponentsInChildren<Renderer>().IsEmpty(); });
  // The box starts from a real part, not from an empty one, so that the origin does not stretch
  // it. The loop then widens it by the other parts.
  Bounds figure = view->modelParent->GetComponentsInChildren<Renderer>().First()->WorldBounds();
  for (const Ref<Renderer>& part : view->modelParent->GetComponentsInChildren<Renderer>())
    figure.Encapsulate(part->WorldBounds());
  // Only the height of the corner is used. The comparison is made in screen points again, because
  // figure and card are seen by different cameras.
  const float head = view->modelCamera->WorldToScreenPoint(figure.Max()).y;
  EXPECT_LE(head, onScreen(InterfaceRoot::GetCamera(), card->GetNode()->FindInTree("TopCorner")).y);
  float cardTop = -kInfinity;
  for (const Ref<Sprite>& sprite : player.Find("Applicant")->GetComponentsInChildren<Sprite>()) {
    cardTop = std::max(cardTop, sprite->WorldBounds().Max().y);
  }
  // Both tabs are checked, since a card that reached up under either would hide part of it. The
  // top of the card's highest sprite may at most meet the tab's lower edge.
  for (const char* tab : {"TeamInfoTab", "RequestTab"}) {
    EXPECT_LE(cardTop, player.Find(tab)->GetComponentInChildren<Sprite>()->WorldBounds().Min().y) << tab;
  }
  // The emptied list keeps its place, and must not cover the way back to the members.
  player.Tap("Agree");
  // Waiting for the answer to the applicant makes sure that Agree was really sent before the tab
  // is changed and the emptied list is judged.
  server.Expect<CWJoinTeamEchoReq>();
  player.Tap("TeamInfoTab");
  EXPECT_TRUE(player.CanTap("Set target"));
}

TEST_F(WithATeam, TheNearbyTabListsPlayersWithoutATeamAndRefusesThoseOutOfTheRange) {
  const SandboxPerson& lina = people.Get("Lina Holt");
  // The bot takes Lina's own id, so the invitation and the candidate's record can be matched to
  // her. Level 1 is what puts her outside the range once the lowest level is raised to 20.
  world.AddPlayer(lina.name, lina.profession, lina.sex, world.PlayerPosition() + Vec3(2, 0, 0), lina.id,
                  [](SandboxCreature& bot) { bot.level = 1; });
  // The nearby list is about players in the world, so the panel is opened only after the client
  // has an actor for her.
  Await("Lina", [&] { return bool(ActorMgr::Inst().FindActor(lina.id)); });
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("InviteSlot1");
  EXPECT_TRUE(player.Sees("Lina Holt"));
  EXPECT_TRUE(player.Sees("5400")) << "Ada Brook, who stands in the town, with her fight power";
  player.Shot("team-invite-panel");
  // Only the guild's list of who is online redraws the candidates as guild members.
  const auto news = New<GuildData::GuildUIEvent>();
  // This kind of guild event does not bring the list of who is online. It is dispatched in the
  // client directly, without the server, to show that the nearby rows survive it.
  news->EventType = GuildData::GuildUIEventType::Invite;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UIGuildEvent, news);
  EXPECT_TRUE(player.Sees("Lina Holt")) << "other guild news leaves the nearby players";
  // Written into the client alone. The refusal therefore has to come from the client's own check,
  // before a message is sent, which the count of zero below confirms.
  UITeamMgr::Inst().minLevel = 20;
  player.Tap("InviteCandidate");
  EXPECT_THAT(player.Alert(), HasSubstr("outside the team's level range"));
  EXPECT_EQ(server.Unexpected<CWInviteJoinReq>(), 0);
  // With the lowest level back at 1 she fits the range again, and the same tap must now go
  // through.
  UITeamMgr::Inst().minLevel = 1;
  RunSeconds(3);
  player.Tap("InviteCandidate");
  EXPECT_EQ(server.Expect<CWInviteJoinReq>().playerId(), lina.id);
  const auto panel = player.Window<CreateTeamMainUI>(WinID::CreateTeam)
                         ->GetNode()
                         ->GetComponentInChildren<BindCreateTeamInviteJoinData>();
  bool invited = false;
  // Goes through the records and keeps a hit once found. It is the record that remembers the
  // invitation; the row is judged separately below.
  for (const auto& record : *panel->Candidates()) invited |= record->cid == lina.id && record->isTeamInvited;
  EXPECT_TRUE(invited);
  // Her row's button is grey now and takes no second tap.
  int rows = 0;
  // The rows are searched by the name they display, because the button has to be the one in her
  // row and other candidates have a button of the same name.
  for (const Ref<UICreateTeamInviteJoinItem>& row :
       panel->GetNode()->GetComponentsInChildren<UICreateTeamInviteJoinItem>()) {
    const Ref<Node> cell = row->GetNode();
    // Cells that are not on show may still be in the tree, and their texts are of no interest
    // here.
    if (!cell->IsActiveInHierarchy()) continue;
    bool hers = false;
    for (const Ref<sp2dUILabel>& label : cell->GetComponentsInChildren<sp2dUILabel>())
      hers |= label->GetText() == lina.name;
    if (!hers) continue;
    ++rows;
    EXPECT_FALSE(cell->FindInTree("InviteCandidate")->GetComponent<Button>()->IsClickable());
  }
  // Guards the loop above: if no row carried her name, the check of the grey button would not run
  // and the test would pass without it.
  EXPECT_EQ(rows, 1);

  player.Tap("Guild");
  EXPECT_THAT(player.Alert(), HasSubstr("Join a guild first"));
  // The refused tab must not stay selected either: the panel still stands on the nearby players.
  EXPECT_EQ(player.Window<CreateTeamMainUI>(WinID::CreateTeam)
                ->GetNode()
                ->GetComponentInChildren<UICreateTeamInviteJoinUI>()
                ->ShownTab(),
            UICreateTeamInviteJoinUI::NearBy);
}

TEST_F(WithATeam, NobodyNearbyWhoHasATeamIsOffered) {
  // Looks among the records, not the drawn rows, so a candidate further down the list is found as
  // well. The panel is fetched on each call.
  const auto offered = [this](const char* name) {
    const auto panel = player.Window<CreateTeamMainUI>(WinID::CreateTeam)
                           ->GetNode()
                           ->GetComponentInChildren<BindCreateTeamInviteJoinData>();
    return panel->Candidates()->mList.Exists([&](const auto& record) { return record->name == name; });
  };
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("InviteSlot1");
  EXPECT_TRUE(offered("Ada Brook"));
  EXPECT_FALSE(offered("Tomas Reed")) << "he leads a team of his own";

  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "teamapply", {"Ada Brook"}), 0u);
  server.Settle();
  // The first list names the applicants who are let in, here Ada alone; the second stays empty.
  UITeamMgr::Inst().RequestJoinTeamEcho({people.Get("Ada Brook").id}, {});
  server.Settle();
  player.Settle();
  // The candidates are gathered when the panel is opened, so it is closed and opened again, this
  // time from another free place, before they are read a second time.
  player.Tap("InvitePanel/Close").Tap("InviteSlot2");
  EXPECT_FALSE(offered("Ada Brook")) << "she has joined";
}

TEST_F(WithATeam, TheFriendsTabListsOnlyOnlineFriendsWithoutATeam) {
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("InviteSlot1").Tap("Friends");
  server.Settle();
  player.Settle();
  const auto panel = player.Window<CreateTeamMainUI>(WinID::CreateTeam)
                         ->GetNode()
                         ->GetComponentInChildren<BindCreateTeamInviteJoinData>();
  // The names of the records in the panel, whether or not a row is drawn for them.
  const auto listed = [&] {
    std::vector<std::string> names;
    for (const auto& record : *panel->Candidates()) names.push_back(record->name);
    return names;
  };
  // The rows drawn, not only the records behind them.
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const Ref<UICreateTeamInviteJoinItem>& row :
         panel->GetNode()->GetComponentsInChildren<UICreateTeamInviteJoinItem>()) {
      // A cell that is not on show can remain in the tree after the list has shrunk, so only
      // visible rows count. The last expectation, an empty list, depends on this.
      if (row->GetNode()->IsActiveInHierarchy()) {
        names.push_back(row->GetNode()->FindInTree("sName")->GetComponent<sp2dUILabel>()->GetText());
      }
    }
    return names;
  };
  ASSERT_THAT(listed(), UnorderedElementsAre("Ada Brook")) << "Oskar Vane, a friend too, leads a team";
  EXPECT_THAT(shown(), UnorderedElementsAre("Ada Brook"));
  for (const Ptr<SocialItem>& known : *SocialMgr::Inst().FriendLibrary()) {
    // Changed in the client's own friend library, without a message from the server, so nothing
    // redraws the panel by itself.
    if (known->name == "Ada Brook") known->online = false;
  }
  // Binds the friends again from the library. Records and rows must both come out empty; a row
  // left standing would offer a friend who is offline.
  panel->BindDataFriend();
  EXPECT_THAT(listed(), IsEmpty());
  EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(WithATeam, TheTargetPanelProposesTheTeamsRangeFirstThenOneAroundThePlayer) {
  // Written straight into the manager, since only the panel's proposal is under test. The range 20
  // to 40 is far from what level 1 would propose, so the two cannot be mistaken for one another.
  UITeamMgr::Inst().minLevel = 20;
  UITeamMgr::Inst().maxLevel = 40;
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Set target");
  const auto panel =
      player.Window<CreateTeamMainUI>(WinID::CreateTeam)->GetNode()->GetComponentInChildren<UICreateTeamSetTargetUI>();
  ASSERT_TRUE(panel && panel->IsShown());
  EXPECT_EQ(panel->ShownRange(), std::pair(20, 40)) << "the team's own range on the team's own target";

  // Another target proposes five levels either side of the player, who is at level 1: the low end stops at 1.
  player.Tap("Dungeons").Tap("Fort Cellars");
  // For level 1 the range would run from -4 to 6, and the low end is raised to 1.
  EXPECT_EQ(panel->ShownRange(), std::pair(1, 6));
  player.Shot("team-target-panel");

  // Crossed pickers still send an ordered range, and the panel stays until the server has taken it.
  const auto turn = [&](const char* picker, int page) {
    // Both pickers lie in the same panel, so the search starts there and goes by the picker's
    // name. The page is the index of the level in its list, counted from 0.
    player.Find("SetTargetPanel")
        ->FindInTree(picker)
        ->GetComponent<ScrollSelItemContainer>()
        ->scrollSelView()
        ->SetCurrentPage(page, false);
  };
  // Page 49 is level 50 and page 29 is level 30, so the lowest now stands above the highest. The
  // request below must still carry 30 as its minimum and 50 as its maximum.
  turn("Lowest", 49);
  turn("Highest", 29);
  RunFrames(2);
  // Keeps the server from answering by itself. Otherwise the panel could be closed before the test
  // has seen that it waits for the answer.
  server.Mute<CWTeamSettingReq>();
  player.Tap("ConfirmTarget");
  const CWTeamSettingReq setting = server.Expect<CWTeamSettingReq>();
  EXPECT_EQ(setting.minLv(), 30u);
  EXPECT_EQ(setting.maxLv(), 50u);
  EXPECT_EQ(setting.teamObject(), 350100011u);
  EXPECT_TRUE(panel->IsShown());
  server.Reply(WCTeamSettingRsp());
  // The answer has to be taken in before the panel closes and the window shows the new target and
  // levels.
  player.Settle();
  EXPECT_FALSE(panel->IsShown());
  EXPECT_TRUE(player.Sees("Fort Cellars"));
  EXPECT_TRUE(player.Sees("Levels 30 to 50"));
}

// The team's news that it matches for a target marks that target's category in the target panel.
// A matching is answered by one of the people whose level the team's range holds; where none does, it ends a while
// later with a word of what to do, and Start matching stands again. Alone, following stands grey.
TEST_F(WithATeam, AMatchingBringsOneInTheRangeOrEndsWithAWord) {
  constexpr int kOldFort = 350100011;
  UITeamMgr& team = UITeamMgr::Inst();
  player.Open(WinID::CreateTeam, TeamInfoTab());
  // Whether every picture on the window's button is drawn grey.
  const auto grey = [&](const char* name) {
    const Ref<Node> button = player.Window<IWin>(WinID::CreateTeam)->GetNode()->FindInTree(name);
    bool any = false;
    for (const Ref<Sprite>& sprite : button->GetComponentsInChildren<Sprite>()) {
      // A sprite without a definition has no picture to draw, so its colour says nothing about the
      // button.
      if (!sprite->Definition()) continue;
      if (!sprite->IsGrey()) return false;
      any = true;
    }
    // A button on which no picture was found counts as not grey, so that an empty one cannot pass
    // for a greyed one.
    return any;
  };
  EXPECT_TRUE(grey("Follow"));
  EXPECT_TRUE(grey("StopFollow"));
  // The target and range must be settled before the tap, because matching is refused while the
  // team has no target. The second settle brings the server's answer to the matching itself.
  const auto match = [&](int low, int high) {
    team.RequestTeamSetting(low, high, kOldFort);
    server.Settle();
    player.Settle();
    player.Tap("AutoMatch");
    server.Settle();
    player.Settle();
  };
  // Nobody fits 15 to 25, and Ada with her level 32 does not either, so this matching has to run
  // out.
  match(15, 25);
  ASSERT_TRUE(team.IsAutoMatchTeam());
  RunSeconds(14);
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Widen the levels in Set target"));
  EXPECT_FALSE(team.IsAutoMatchTeam());
  EXPECT_TRUE(player.CanTap("AutoMatch"));
  EXPECT_FALSE(team.isTeamMember(people.Get("Ada Brook").id));

  // Ada's 32 lies between 30 and 35. The range is the one thing changed since the first try, so it
  // alone explains why she comes now.
  match(30, 35);
  EXPECT_TRUE(RunUntil([&] { return team.isTeamMember(people.Get("Ada Brook").id); }, 5)) << "Ada is 32";
  player.Settle();
  // The same button was grey while the player was alone; a second member is what gives it its
  // colours.
  EXPECT_FALSE(grey("Follow"));
}

TEST_F(WithATeam, TheTeamsNewsOfItsMatchingMarksItsTarget) {
  constexpr int kDungeons = 350100010, kOldFort = 350100011;
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Set target");
  const UITeamMgr& team = UITeamMgr::Inst();
  // Written by hand and pushed, so the window sees a matching that began on the server and not by
  // a tap here. The id and leader are the current ones, so it is news of the same team.
  WCUpdateTeamInfoNotify news;
  TeamInfo& info = news.mutable_teamInfo();
  info.set_id(team.TeamId);
  info.set_leaderId(team.LeaderId);
  // The news describes the whole team, so the present members are copied into it; otherwise it
  // would tell of a team without them.
  for (const Ptr<InstanceCharInfoItem>& member : *team.TeamInfoLib()) {
    TeamMemberInfo& entry = info.memberList().Emplace();
    entry.set_playerId(member->cid);
    entry.set_online(true);
  }
  info.set_isAuto(true);
  // The target is the Fort Cellars, but the row expected to be marked is Dungeons, the category
  // above it.
  info.set_teamObject(kOldFort);
  server.Push(news);
  List<int> marked;
  for (const Ref<UIFindTeamTargetListItemUI>& row :
       player.Find("SetTargetPanel")->GetComponentsInChildren<UIFindTeamTargetListItemUI>()) {
    // The row must itself be on show, since a mark that is switched on inside a hidden row is not
    // seen.
    if (row->GetNode()->IsActiveInHierarchy() && row->GetNode()->RequireChild("Matching")->IsActiveSelf()) {
      marked.Add(row->Data<UITeamTaskTargetInfoItem>()->TeamObjectID());
    }
  }
  EXPECT_THAT(marked, testing::ElementsAre(kDungeons));
}

// Away from the team's own target the pickers stand five levels either side of the player, inside the target's range,
// whose top level is on the list too.
TEST_F(WithATeam, AnotherTargetsLevelsStandAroundThePlayerUpToTheTargetsTop) {
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Set target");
  const auto panel =
      player.Window<CreateTeamMainUI>(WinID::CreateTeam)->GetNode()->GetComponentInChildren<UICreateTeamSetTargetUI>();
  ASSERT_TRUE(panel && panel->IsShown());
  player.Tap("Dungeons");
  // Level 20 gives 15 to 25. Level 98 would give 93 to 103, and the target's top level cuts that
  // to 100.
  for (const auto& [level, range] : {std::pair(20u, std::pair(15, 25)), std::pair(98u, std::pair(93, 100))}) {
    world.SetPlayerAttribute(PlayerAttr::P_LEVEL, level);
    server.Settle();
    RunFrames(2);
    // The panel stays open between the two cases, so the target is tapped again to make it work
    // out the range for the new level.
    player.Tap("Fort Cellars");
    EXPECT_EQ(panel->ShownRange(), range) << "a hero of level " << level;
  }
  for (const char* picker : {"Lowest", "Highest"}) {
    const List<Any>& levels =
        player.Find("SetTargetPanel")->FindInTree(picker)->GetComponent<ScrollSelItemContainer>()->m_ItemDatas;
    ASSERT_EQ(levels.Count(), 100) << picker << " lists the Fort Cellars' levels, 1 to 100";
    // The entries are of no fixed type, so the cast is checked before it is read. Index 99 is the
    // hundredth level, which a list that stopped one short would lack.
    const auto top = As<int>(levels[99]);
    ASSERT_TRUE(top);
    EXPECT_EQ(*top, 100) << picker;
  }
}

// Any dungeon goes to the server as no target, and the team's data comes back with the dungeon row, however often.
TEST_F(WithATeam, AnyDungeonStaysTheTeamsTargetThroughTheServersAnswers) {
  constexpr int kAnyDungeon = 350100113;
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Set target").Tap("Dungeons").Tap("Any dungeon");
  player.Tap("ConfirmTarget");
  // What is sent is 350100000, the row for no target, although the row picked in the panel is
  // 350100113.
  EXPECT_EQ(server.Expect<CWTeamSettingReq>().teamObject(), 350100000u);
  server.Settle();
  player.Settle();
  // The answer brings back the row the player chose, not the one that was sent. If the client kept
  // the sent number, the window would say that there is no target.
  EXPECT_EQ(UITeamMgr::Inst().TeamObjectId, kAnyDungeon);
  EXPECT_TRUE(player.Sees("Any dungeon"));
  EXPECT_FALSE(player.Sees("No target"));

  // A member who joins brings the team's whole data again.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "teamapply", {"Ada Brook"}), 0u);
  server.Settle();
  UITeamMgr::Inst().RequestJoinTeamEcho({people.Get("Ada Brook").id}, {});
  server.Settle();
  player.Settle();
  // Two members show that the whole data has come in again; before that, an unchanged target would
  // prove nothing.
  ASSERT_EQ(UITeamMgr::Inst().TeamInfoLib()->GetItemCount(), 2);
  EXPECT_EQ(UITeamMgr::Inst().TeamObjectId, kAnyDungeon);
  EXPECT_GT(UITeamMgr::Inst().TeamInfoLib()->GetItemByID(people.Get("Ada Brook").id)->maxhp, 0) << "with her health";
  EXPECT_TRUE(player.Sees("Any dungeon"));
}

TEST_F(WithATeam, ACategoryOpenedOnAnEarlierVisitOpensAtTheFirstTap) {
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Set target").Tap("Dungeons");
  EXPECT_TRUE(player.Sees("Fort Cellars"));
  player.Tap("SetTargetPanel/Close").Tap("Set target");
  EXPECT_FALSE(player.Sees("Fort Cellars")) << "the team has no target, so no category is open";
  // One tap must open it. Had the panel kept the category as open from the earlier visit, this tap
  // would fold it instead and the row would not appear.
  player.Tap("Dungeons");
  EXPECT_TRUE(player.Sees("Fort Cellars"));
}

TEST_F(WithATeam, TheTargetLineCountsTheEntriesOfTheTargetsInstance) {
  player.Open(WinID::CreateTeam, TeamInfoTab());
  const Ref<Node> entries = player.Find("TeamInfo")->FindInTree("Entries");
  // Read from the node's own switch, because Find is for what is on show and this line starts out
  // hidden.
  EXPECT_FALSE(entries->IsActiveSelf()) << "no target, no instance";
  UITeamMgr::Inst().RequestTeamSetting(1, 100, 350100011);  // the Fort Cellars, an instance
  server.Settle();
  player.Settle();
  EXPECT_TRUE(entries->IsActiveSelf());
  EXPECT_EQ(entries->FindInTree("EntriesLeft")->GetComponent<sp2dUILabel>()->GetText(), "3/3");
  player.Shot("team-target-entries");
}

TEST_F(WithATeam, MatchingAndTheTargetAreRefusedWhereTheyCannotBe) {
  constexpr uint32_t kOldFort = 350100011;
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Start matching");
  EXPECT_THAT(player.Alert(), HasSubstr("Choose a target to match for first."));
  // The message that is counted goes from the client to the server, as Expect further down shows
  // for the same type. A refusal must happen before it is sent.
  EXPECT_EQ(server.Unexpected<WCAutoMatchReq>(), 0) << "no target cannot be matched";

  UITeamMgr::Inst().RequestTeamSetting(1, 100, kOldFort);
  server.Settle();
  player.Settle();
  RunSeconds(3);
  player.Tap("Start matching");
  const WCAutoMatchReq start = server.Expect<WCAutoMatchReq>();
  // One asks for matching and 0, at the end of the test, calls it off; the same message serves
  // both.
  EXPECT_EQ(start.isAutoMatch(), 1u);
  EXPECT_EQ(start.teamObject(), kOldFort);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.CanTap("Stop matching"));
  EXPECT_FALSE(player.CanTap("Start matching"));
  RunSeconds(3);
  // While the team is matching, the button still takes the tap but answers with a word instead of
  // opening the panel.
  player.Tap("Set target");
  EXPECT_THAT(player.Alert(), HasSubstr("Stop matching before you change the target."));
  player.Tap("Stop matching");
  EXPECT_EQ(server.Expect<WCAutoMatchReq>().isAutoMatch(), 0u);
}

// Matching goes on while somebody joins; where nobody can, it ends with a word of why, never without one.
TEST_F(WithATeam, MatchingThatNobodyAnswersEndsWithAWordOfWhy) {
  struct Case {
    int lowest;
    bool joined;
  };
  // The empty case must run first, since it expects a team of one. Once somebody has joined in the
  // second case, that count could no longer be met.
  for (const Case& c : {Case{99, false}, Case{1, true}}) {
    UITeamMgr::Inst().RequestTeamSetting(c.lowest, 100, 350100011);
    server.Settle();
    player.Open(WinID::CreateTeam, TeamInfoTab());
    RunSeconds(3);
    player.Tap("Start matching");
    server.Settle();
    player.Settle();
    ASSERT_TRUE(player.CanTap("Stop matching")) << c.lowest;
    std::string said;
    (void)RunUntil(
        [&] {
          // The message is read on each step, because it may be gone again by the time the
          // matching has ended. The first one caught is kept.
          if (said.empty()) said = player.Alert();
          // Stops as soon as matching is over. Where people join it does not end, so that case
          // runs the full 30 seconds; the result is thrown away because both endings are judged
          // below.
          return !player.CanTap("Stop matching");
        },
        30);
    const int members = UITeamMgr::Inst().TeamInfoLib()->GetItemCount();
    if (c.joined) {
      EXPECT_GT(members, 1) << "nobody joined";
      EXPECT_TRUE(player.CanTap("Stop matching")) << "a team with a free place goes on looking";
      // Called off here, so that the test does not end with a matching still running.
      player.Tap("Stop matching");
    } else {
      EXPECT_EQ(members, 1);
      EXPECT_FALSE(player.CanTap("Stop matching")) << "still matching";
      EXPECT_THAT(said, HasSubstr("Nobody answered the matching")) << "the matching stopped without a word";
    }
    server.Settle();
    player.Close(WinID::CreateTeam);
  }
}

TEST_F(WithATeam, RecruitingPostsTheTargetAndWaitsOnlyOnThatChannel) {
  // The two times are static and outlive a test. Without the reset, a line posted in an earlier
  // test could keep a channel waiting here.
  UICreateTeamInfoUI::lastSocityTime = 0;
  UICreateTeamInfoUI::lastTeamTime = 0;
  UITeamMgr::Inst().RequestTeamSetting(3, 6, 350100011);
  server.Settle();
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Recruit").Tap("Group channel");
  const CGChatMsgReq line = server.Expect<CGChatMsgReq>();
  EXPECT_EQ(line.chatType(), static_cast<CHAT_TYPE>(ChannelType::Group));
  // The posted line names the target and the levels and ends in a link that carries the player's
  // id, filled in for {0}. A change of target text, range or link shows up in this one comparison.
  EXPECT_THAT(line.chatContent()[0].describes(),
              HasSubstr(Format("A team for the Fort Cellars, levels 3 to 6 /ev8,{0}/eve/ul[26c55e]",
                               GameData::playerProperty()->id)));
  player.Tap("Recruit");
  // Recruit has opened the choice of channels again, and its rows are read as plain texts to tell
  // a free channel from a waiting one.
  const std::vector<std::string> rows = player.Texts();
  EXPECT_THAT(rows, Contains("Guild channel")) << "the other channel may be used at once";
  // A waiting channel has a bracket behind its name. The open bracket belongs to the prefix, since
  // the bare name would match a free channel too.
  EXPECT_TRUE(std::ranges::any_of(rows, [](const std::string& text) { return text.starts_with("Group channel("); }))
      << "this one waits";
  // The two channels keep their times apart, so posting in the group must leave the guild's at
  // zero.
  EXPECT_EQ(UICreateTeamInfoUI::lastSocityTime, 0u);

  // Without a guild the chat refuses the line, and the guild channel waits all the same.
  player.Tap("Guild channel");
  // The time is set by the tap and does not depend on whether the chat took the line.
  EXPECT_NE(UICreateTeamInfoUI::lastSocityTime, 0u);
  RunSeconds(2);
  player.Tap("Recruit");
  EXPECT_TRUE(
      std::ranges::any_of(player.Texts(), [](const std::string& text) { return text.starts_with("Guild channel("); }));
}

// The wait of a channel is the table's minute, to the second.
TEST_F(WithATeam, ARecruitingLineWaitsItsMinuteToTheSecond) {
  UICreateTeamInfoUI::lastTeamTime = 0;
  player.Open(WinID::CreateTeam, TeamInfoTab());
  const uint32_t before = GameData::Inst().CurTime();
  // Whole seconds are counted, so the start matters. Posted at 0.0 the line is 59 seconds old
  // after 59.3 and 60 after 60.3. Posted at 0.8 it would read 60 already at the first check, and
  // the test would fail by chance.
  ASSERT_TRUE(RunUntil([before] { return GameData::Inst().CurTime() != before; }));  // at the turn of a second
  player.Tap("Recruit").Tap("Group channel");
  // Asks by opening the choice of channels, so each call also taps Recruit. The last expectation
  // relies on the choice that the second call leaves open.
  const auto waiting = [this] {
    player.Tap("Recruit");
    return std::ranges::any_of(player.Texts(),
                               [](const std::string& text) { return text.starts_with("Group channel("); });
  };
  RunSeconds(59.3f);
  EXPECT_TRUE(waiting()) << "within the minute";
  // Together with the 59.3 seconds before, this makes 60.3, just past the minute.
  RunSeconds(1);
  EXPECT_FALSE(waiting()) << "the minute is over";
  EXPECT_TRUE(player.CanTap("Group channel"));
}

// A new application leaves the applicants list on the page that the leader turned to.
TEST_F(WithATeam, ANewApplicationLeavesTheApplicantsOnTheirPage) {
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Applicants");
  // Pushes one application with an id and a name made from the number, so each is a different
  // person and can be told apart by the text on its card.
  const auto apply = [&](int number) {
    WCApplyJoinNotify notice;
    notice.mutable_applicant().set_playerId(700000 + number);
    notice.mutable_applicant().set_name("Applicant " + std::to_string(number));
    notice.mutable_applicant().set_level(10);
    notice.mutable_applicant().set_profession(1);
    notice.mutable_applicant().set_sex(1);
    server.Push(notice);
  };
  // Five cards make a page, so the numbers 0 to 4 fill the first page and number 5 stands alone on
  // the second.
  for (int number = 0; number < 6; ++number) apply(number);
  RunFrames(2);
  const auto list = player.Find("TeamRequest")->FindInTree("Applicants")->GetComponent<ListItemContainer>();
  // Pages count from 0, so this is the second page.
  list->SetCurrentPage(1, false);
  RunFrames(2);
  // Both must hold before the new application comes, or the test would not start from the second
  // page.
  ASSERT_TRUE(player.Sees("Applicant 5"));
  ASSERT_FALSE(player.Sees("Applicant 0"));
  apply(6);
  RunFrames(2);
  // Number 6 joins number 5 on the second page. Seeing it, and not number 0, shows that the list
  // was refreshed without going back to the first page.
  EXPECT_TRUE(player.Sees("Applicant 6"));
  EXPECT_FALSE(player.Sees("Applicant 0"));
}

TEST_F(WithATeam, ApplicantsFillWholePagesOfFive) {
  struct Case {
    int applicants;
    int rows;
  };
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Applicants");
  // Kept outside the loop over the cases, so applications add up: the cases send none, five and
  // one more, and reach 0, 5 and 6.
  int sent = 0;
  // Rows are rounded up to whole pages of five, with at least one page: 0 and 5 applicants give 5
  // rows, and 6 give 10.
  for (const Case& c : {Case{0, 5}, Case{5, 5}, Case{6, 10}}) {
    for (; sent < c.applicants; ++sent) {
      WCApplyJoinNotify notice;
      notice.mutable_applicant().set_playerId(700000 + sent);
      notice.mutable_applicant().set_name("Applicant " + std::to_string(sent));
      notice.mutable_applicant().set_level(10);
      notice.mutable_applicant().set_profession(1);
      notice.mutable_applicant().set_sex(1);
      server.Push(notice);
    }
    RunFrames(2);
    const List<Any>& rows =
        player.Find("TeamRequest")->FindInTree("Applicants")->GetComponent<ItemContainer>()->m_ItemDatas;
    EXPECT_EQ(rows.Count(), c.rows) << c.applicants;
    // The rows that fill up a page hold no applicant. For 0, 5 and 6 applicants that leaves 5, 0
    // and 4 of them.
    EXPECT_EQ(rows.Where([](const Any& row) { return !As<InstanceCharInfoItem>(row); }).Count(), c.rows - c.applicants)
        << c.applicants;
    // An empty place shows an empty card.
    const auto cards =
        player.Find("TeamRequest")->GetComponentsInChildren<UICreateTeamRequestInfoItem>().Where([](const auto& card) {
          return card->GetNode()->IsActiveInHierarchy();
        });
    // An empty card hides its Agree button, so counting those buttons counts the applicants on the
    // page. With 6 applicants the first page still shows no more than 5.
    EXPECT_EQ(cards.Where([](const auto& card) { return card->GetNode()->FindInTree("Agree")->IsActiveInHierarchy(); })
                  .Count(),
              std::min(c.applicants, 5))
        << c.applicants;
    EXPECT_EQ(player.Sees("Nobody has applied to the team yet."), c.applicants == 0) << c.applicants;
  }
  player.Tap("Clear all");
  // Looked for by its command number, not by a message type as the other requests are.
  server.Expect(ClientToServerCmd::CLIENT_TO_CENTER_CLEAR_APPLY_LIST);
  // The clearing is confirmed by the test itself, and the hint below is read once that answer has
  // been taken in.
  server.Push(CWClearTeamApplyListRsp());
  player.Settle();
  EXPECT_TRUE(player.Sees("Nobody has applied to the team yet."));
}

TEST_F(WithATeam, APasserByTurnsTheInvitationDown) {
  // Pell is given no id here, so the one that the world assigned is read from the returned
  // creature and used from then on.
  const auto passer = world.AddPlayer("Pell", 3, 2, world.PlayerPosition() + Vec3(2, 0, 0));
  Await("Pell", [&] { return bool(ActorMgr::Inst().FindActor(passer->id)); });
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("InviteSlot1");
  const auto panel = player.Window<CreateTeamMainUI>(WinID::CreateTeam)
                         ->GetNode()
                         ->GetComponentInChildren<BindCreateTeamInviteJoinData>();
  ASSERT_TRUE(panel->Candidates()->mList.Exists([&](const auto& record) { return record->cid == passer->id; }))
      << "a passer-by is somebody nearby without a team";
  // Sent through the manager and not by a tap, because the answer of the passer-by is under test
  // and the button has a test of its own.
  UITeamMgr::Inst().RequestInviteJoin(passer->id, 0);
  EXPECT_EQ(server.Expect<CWInviteJoinReq>().playerId(), passer->id);
  // The refusal comes a moment after the invitation, so time has to pass before the message can be
  // read.
  RunSeconds(1.5f);
  EXPECT_THAT(player.Alert(), HasSubstr("Pell turned down your invitation."));
}

TEST_F(WithATeam, AChangeOfHitPointsAloneKeepsTheMembersFigures) {
  player.Open(WinID::CreateTeam, TeamInfoTab());
  const auto rows = player.Window<CreateTeamMainUI>(WinID::CreateTeam)
                        ->GetNode()
                        ->GetComponentsInChildren<UICreateTeamMemberInfoItem>();
  ASSERT_FALSE(rows.IsEmpty());
  const Ref<UICreateTeamMemberInfoItem> row = rows.First();
  const int before = row->ModelIndex();
  // A card without a figure has -1. If that were allowed, -1 before and after would compare equal
  // and hide that there was never a figure to keep.
  ASSERT_NE(before, -1);
  // The notice names the player's own record, the one behind the first card of a team of one, so
  // it is this card that has the chance to change.
  WCMemberHpUpdateNotify tick;
  tick.set_memberId(GameData::playerProperty()->id);
  server.Push(tick);
  EXPECT_EQ(row->ModelIndex(), before);
}

// The player leads a team that Lina Holt, an assassin, has joined.
class WithAMember : public WithATeam {
 protected:
  // The base constructor has already founded the team, so there is a leader to whom Lina can
  // apply. Her application must reach the client before it is accepted, hence the settle between
  // the two.
  WithAMember() {
    // An EXPECT, since the fatal ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_EQ(GmVerbs::Run(server, *server.Peer(), "teamapply", {"Lina Holt"}), 0u);
    server.Settle();
    UITeamMgr::Inst().RequestJoinTeamEcho({lina.id}, {});
    server.Settle();
    Await("Lina in the team", [] { return UITeamMgr::Inst().TeamInfoLib()->GetItemCount() == 2; });
  }

  // The window must be open. Cards of places that are not on show are dropped, and the rest keep
  // the order of the tree, which the test of the handed-over lead compares.
  List<Ref<UICreateTeamMemberInfoItem>> Cards() {
    return player.Window<CreateTeamMainUI>(WinID::CreateTeam)
        ->GetNode()
        ->GetComponentsInChildren<UICreateTeamMemberInfoItem>()
        .Where([](const Ref<UICreateTeamMemberInfoItem>& card) { return card->GetNode()->IsActiveInHierarchy(); });
  }

  // Finds the card by a label with exactly this name and returns its Back node, the part to tap
  // for the member's menu. Where no visible card carries the name it returns null, so a caller
  // that is not sure checks first.
  Ref<Node> CardOf(const std::string& name) {
    for (const Ref<UICreateTeamMemberInfoItem>& card : Cards()) {
      for (const Ref<sp2dUILabel>& label : card->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
        if (label->GetText() == name) return card->GetNode()->FindInTree("Back");
      }
    }
    return nullptr;
  }

  // One entry for each visible card, in card order. A card whose slot is empty gives "no figure"
  // and is not left out, so the count stays that of the cards.
  std::vector<std::string> LooksOnCards() {
    std::vector<std::string> looks;
    for (const Ref<UICreateTeamMemberInfoItem>& card : Cards()) looks.push_back(LookIn(card->ModelIndex()));
    return looks;
  }

  // Bound after the base's people and before the constructor body, which already uses her id.
  const SandboxPerson& lina = people.Get("Lina Holt");
};

// The game master's word changes a member's hit points, which the team hears.
TEST_F(WithAMember, AMembersHitPointsChangeOnTheServersWord) {
  // The verb changes her on the server, so the new value can reach the client's record only
  // through the team's news.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "teamhp", {"Lina Holt", "321"}), 0u);
  server.Settle();
  player.Settle();
  const auto member = UITeamMgr::Inst().TeamInfoLib()->GetItemByID(lina.id);
  ASSERT_TRUE(member);
  EXPECT_EQ(member->hp, 321);
}

TEST_F(WithAMember, EachCardShowsThatMembersOwnLook) {
  player.Open(WinID::CreateTeam, TeamInfoTab());
  RunFrames(2);
  // Lina wears the festival dress over the Assassin's figure, so she does not look like every new Assassin.
  EXPECT_THAT(LooksOnCards(), UnorderedElementsAre(OwnLook(), "Model/player/festival_assassin_w Model/weapon/dagger"));

  // One whose record carries no look is drawn bare in the class and sex it has, not in the player's clothes.
  WCJoinTeamNotify joined;
  // A reference into the notice itself. The entry is changed further down and the same notice is
  // pushed a second time.
  TeamMemberInfo& tomas = joined.joinList().Emplace();
  tomas.set_playerId(people.Get("Tomas Reed").id);
  tomas.set_name("Tomas Reed");
  tomas.set_profession(2);
  tomas.set_sex(1);
  tomas.set_online(true);
  server.Push(joined);
  RunFrames(2);
  // The trailing space is part of the expectation: a magician's body with no weapon.
  EXPECT_THAT(LooksOnCards(), Contains("Model/player/magician "));
  player.Shot("team-members-looks");

  // The notice of a member carries the look the member wears, here a sword in a magician's hand.
  tomas.mutable_facade().set_weapon_id(190101001);
  // The same member comes again with nothing but the weapon added, so the sword on the card can
  // only stem from the look in the notice.
  server.Push(joined);
  RunFrames(2);
  EXPECT_THAT(LooksOnCards(), Contains("Model/player/magician Model/weapon/sword"));

  // Each card carries its member's calling.
  const auto callingOn = [this](const std::string& name) -> std::string {
    // Found by the name on the card, so the icon is compared with the member the card really shows
    // and not with one at the same index.
    for (const Ref<UICreateTeamMemberInfoItem>& card : Cards()) {
      for (const Ref<sp2dUILabel>& label : card->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
        if (label->GetText() == name)
          return card->GetNode()->FindInTree("profIcon")->GetComponent<Sprite>()->SpriteName();
      }
    }
    // No icon has this name, so a member without a card fails the comparison with words that tell
    // why.
    return "no card";
  };
  for (const Ptr<InstanceCharInfoItem>& member : *UITeamMgr::Inst().TeamInfoLib()) {
    EXPECT_EQ(callingOn(member->name), UIUtility::GetIconByRoleVocation(member->vocation)) << member->name;
  }
  // Rules out that the cards agree with the lookup only because it gives one icon for each
  // calling.
  EXPECT_NE(callingOn("Tomas Reed"), callingOn("Lina Holt")) << "a magician and an assassin";
}

TEST_F(WithAMember, TheLeadersMenuOfAMemberKeepsEachLineInsideItsButton) {
  player.Open(WinID::CreateTeam, TeamInfoTab());
  player.Tap(CardOf("Aldric"));
  EXPECT_FALSE(player.Sees("Chat")) << "the player's own card opens no menu";
  const Ref<Node> card = CardOf("Lina Holt");
  // CardOf gives null for a name that is not shown, so this has to be settled before the tap.
  ASSERT_TRUE(card);
  player.Tap(card);
  ASSERT_TRUE(player.Sees("Remove from the team"));
  player.Shot("team-member-menu");
  int lines = 0;
  for (const Ref<BtnTipsItemUI>& line : player.Find("BtnTips")->GetComponentsInChildren<BtnTipsItemUI>()) {
    // Lines the menu does not use for this member may remain in it hidden, and they must not enter
    // the count of five.
    if (!line->GetNode()->IsActiveInHierarchy()) continue;
    ++lines;
    const Ref<sp2dUILabel> text = line->GetNode()->GetComponentInChildren<sp2dUILabel>();
    EXPECT_TRUE(Inside(text->WorldBounds(), BoundsOf(line->GetNode()))) << text->GetText();
  }
  EXPECT_EQ(lines, 5);

  // Each line does its own: a friend request, a private chat with her, and her removal.
  player.Tap("Add friend");
  const CWApplyRelationReq request = server.Expect<CWApplyRelationReq>();
  EXPECT_EQ(request.playerId(), lina.id);
  EXPECT_EQ(request.groupIndex(), static_cast<uint32_t>(SocialGroupType::Friend));
  RunSeconds(2);
  // A choice ends the menu, so the card is tapped again before each further one.
  player.Tap(card).Tap("Chat");
  EXPECT_TRUE(player.Shows(WinID::Social));
  EXPECT_TRUE(player.Sees("Lina Holt"));
  player.Close(WinID::Social);
  player.Tap(card).Tap("Remove from the team");
  EXPECT_EQ(server.Expect<CWDeleteMemberReq>().playerId(), lina.id);
}

// A friend is not offered as one again, and an offline member cannot be made leader.
TEST_F(WithAMember, TheMenuGreysWhatCannotBeDoneForThatMember) {
  // True when the line is on show but takes no tap. A line that is not there is reported as a
  // failure of its own, since otherwise it could pass as grey or as usable.
  const auto grey = [this](const char* line) {
    for (const Ref<BtnTipsItemUI>& row : player.Find("BtnTips")->GetComponentsInChildren<BtnTipsItemUI>()) {
      const Ref<sp2dUILabel> text = row->GetNode()->GetComponentInChildren<sp2dUILabel>();
      if (row->GetNode()->IsActiveInHierarchy() && text->GetText() == line) return !player.CanTap(line);
    }
    ADD_FAILURE() << line << " is not in the menu";
    return false;
  };
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap(CardOf("Lina Holt"));
  EXPECT_FALSE(grey("Add friend"));
  EXPECT_FALSE(grey("Make leader"));
  // The menu is put away, so that the next tap on the card builds it anew from the changed friend
  // list and online state.
  player.Press(Key::Escape);
  RunFrames(2);

  const auto known = New<SocialItem>();
  known->actorID = lina.id;
  known->name = lina.name;
  known->socialType = SocialInteractType::Friend;
  // Friendship and absence are written straight into the client's libraries, so the menu is tested
  // without a second player who has to agree or leave.
  SocialMgr::Inst().FriendLibrary()->AddItem(known);
  UITeamMgr::Inst().TeamInfoLib()->GetItemByID(lina.id)->set_isOnline(false);
  player.Tap(CardOf("Lina Holt"));
  EXPECT_TRUE(grey("Add friend"));
  EXPECT_TRUE(grey("Make leader"));
  // Removing a member depends on neither of the two changes, which also shows that the menu did
  // not simply grey each of its lines.
  EXPECT_FALSE(grey("Remove from the team"));
}

// The leader calls the team to follow and off again; a member follows and stops with the same two buttons.
TEST_F(WithAMember, TheFollowButtonsAskTheLeadersOrTheMembersOwnFollowing) {
  // The leader's two buttons send CWTeamFollowReq and CWCancelFollowReq to the whole team. A
  // member's send CWTeamEnsureFollowReq about himself, with true to follow and false to stop.
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Follow");
  server.Expect<CWTeamFollowReq>();
  EXPECT_THAT(player.Alert(), HasSubstr("You asked the team to follow you."));
  server.Settle();
  player.Settle();
  RunSeconds(2);
  player.Tap("Stop following");
  server.Expect<CWCancelFollowReq>();
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::Msg), Contains("The team no longer follows you."));
  EXPECT_EQ(server.Unexpected<CWTeamEnsureFollowReq>(), 0) << "the leader follows nobody";

  UITeamMgr::Inst().RequestTransferTeam(lina.id);
  server.Settle();
  player.Settle();
  // The buttons look the same for both roles, so the role must have changed before their messages
  // can be judged.
  ASSERT_FALSE(UITeamMgr::Inst().isLeader());
  player.Tap("Follow");
  EXPECT_TRUE(server.Expect<CWTeamEnsureFollowReq>().isFollow());
  server.Settle();
  player.Settle();
  ASSERT_TRUE(UITeamMgr::Inst().isFollow());
  player.Tap("Stop following");
  EXPECT_FALSE(server.Expect<CWTeamEnsureFollowReq>().isFollow());
  EXPECT_EQ(server.Unexpected<CWCancelFollowReq>(), 0) << "a member calls nobody off";
}

// A lead handed over ends the team's following: asked again, the server's team has nobody following, the old leader
// least of all.
TEST_F(WithAMember, AHandedOverLeadEndsTheTeamsFollowing) {
  // Adds up the flags in the client's records, each counting as 1 or 0. Lina is the one member
  // besides the leader, so the team's full following is 1.
  const auto followers = [] {
    int count = 0;
    for (const Ptr<InstanceCharInfoItem>& member : *UITeamMgr::Inst().TeamInfoLib()) count += member->isFollow();
    return count;
  };
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("Follow");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(RunUntil([&] { return followers() == 1; })) << "Lina follows";

  UITeamMgr::Inst().RequestTransferTeam(lina.id);
  server.Settle();
  player.Settle();
  ASSERT_FALSE(UITeamMgr::Inst().isLeader());
  // Asks the server for the team anew, so the zero below is the server's word and not merely what
  // the client cleared for itself.
  UITeamMgr::Inst().RequestTeamInfoList();
  server.Settle();
  player.Settle();
  EXPECT_EQ(followers(), 0);
  EXPECT_FALSE(UITeamMgr::Inst().isFollow());
}

// On the main screen's team tab a member follows and stops following the leader; in an instance he is told he cannot.
TEST_F(WithAMember, TheTrackersTeamTabLetsAMemberFollowOutsideInstances) {
  UITeamMgr::Inst().RequestTransferTeam(lina.id);
  server.Settle();
  player.Settle();
  ASSERT_FALSE(UITeamMgr::Inst().isLeader());
  // The team window would hide the main screen, on which the tracker stands.
  if (player.Shows(WinID::CreateTeam)) player.Close(WinID::CreateTeam);
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  RunFrames(2);
  // The leader's tab calls others, the member's tab follows. Stop following is absent too, because
  // the member does not follow yet.
  EXPECT_FALSE(player.CanTap("CallToFollow")) << "the leader's buttons";
  EXPECT_FALSE(player.CanTap("Stop following"));
  player.Tap("Follow");
  EXPECT_TRUE(server.Expect<CWTeamEnsureFollowReq>().isFollow());
  server.Settle();
  player.Settle();
  // The two buttons take turns: once the server has confirmed the following, only the one to stop
  // it can be tapped.
  EXPECT_FALSE(player.CanTap("Follow"));
  player.Tap("Stop following");
  EXPECT_FALSE(server.Expect<CWTeamEnsureFollowReq>().isFollow());
  server.Settle();
  player.Settle();

  // Makes the present map count as an instance without travelling to one. It changes the
  // configuration the scene is using, so it comes last in the test.
  SceneMgr::Inst().mapConfig->mapInitScript = "DuplicateScene";
  player.Tap("Follow");
  EXPECT_EQ(player.Alert(), "You cannot follow in an instance.");
  // The two earlier requests were taken by Expect, so a count here could only come from the
  // refused tap.
  EXPECT_EQ(server.Unexpected<CWTeamEnsureFollowReq>(), 0);
}

TEST_F(WithAMember, HandingTheLeadOverTakesTheLeadersToolsAndTabAway) {
  player.Open(WinID::CreateTeam, TeamInfoTab());
  EXPECT_TRUE(player.CanTap("Start matching"));
  player.Tap(CardOf("Lina Holt")).Tap("Make leader");
  EXPECT_EQ(server.Expect<CWTransferTeamReq>().playerId(), lina.id);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(UITeamMgr::Inst().isLeader());
  EXPECT_FALSE(player.CanTap("Set target"));
  EXPECT_FALSE(player.CanTap("Applicants"));
  EXPECT_FALSE(player.CanTap("Start matching")) << "matching is the leader's";
  // The new leader's card comes first, and each card keeps the figure of the member it now shows.
  RunFrames(2);
  // The order matters here: Lina first with her own dress and dagger, then the player. If the
  // cards changed places without their figures, the two looks would come out the wrong way round.
  EXPECT_THAT(LooksOnCards(), testing::ElementsAre("Model/player/festival_assassin_w Model/weapon/dagger", OwnLook()));

  // The tracker's rows crown the new leader.
  ClaimTeamWindow();
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  player.Settle();
  std::vector<std::string> rows;
  for (const Ref<MainTeamItemUI>& cell :
       player.Find("Tracker/m_ContentTeam")->GetComponentsInChildren<MainTeamItemUI>()) {
    const Ref<Node> row = cell->GetNode();
    // Joins the name and the crown into one text, such as "Lina Holt, leading", so that a missing
    // crown and a wrong name both show in the comparison.
    rows.push_back(row->RequireChild("nameObj")->GetComponent<sp2dUILabel>()->GetText() +
                   (row->RequireChild("leaderObj")->IsActiveSelf() ? ", leading" : ""));
  }
  // The list is exact: one row, for Lina. The player has no row of his own in the tracker.
  EXPECT_THAT(rows, testing::ElementsAre("Lina Holt, leading"));
}

// The server gives the lead back with its leader notice alone, which tells the window only that the applicants
// changed: the applicants' tab comes back with the leader's tools.
TEST_F(WithAMember, TheLeadGivenBackByTheServerBringsTheApplicantsTabBack) {
  player.Open(WinID::CreateTeam, TeamInfoTab());
  player.Tap(CardOf("Lina Holt")).Tap("Make leader");
  server.Settle();
  player.Settle();
  ASSERT_FALSE(player.CanTap("Applicants"));

  // Carries the new leader's id and nothing else. The window has to find the rest in what it knows
  // already, as no team data comes with it.
  WCChangeLeaderNotify back;
  back.set_leaderId(GameData::playerProperty()->id);
  server.Push(back);
  player.Settle();
  EXPECT_TRUE(UITeamMgr::Inst().isLeader());
  EXPECT_TRUE(player.CanTap("Applicants"));
  EXPECT_TRUE(player.CanTap("Set target"));
}

TEST_F(WithAMember, AMembersDetailsStandTheMemberOnThePedestal) {
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap(CardOf("Lina Holt")).Tap("Details");
  Await("the details", [this] { return player.Shows(WinID::Query) && player.Sees("Assassin"); });
  RunSeconds(1);
  // The looks in the slots that are on show, by the same test as ShownFigures. It searches the
  // shared slots because the details do not say which one they use.
  const auto shownLooks = [] {
    std::vector<std::string> shown;
    for (int slot = 0; slot < UIModelToTextureMgr::kSlotCount; ++slot) {
      const auto view = UIModelToTextureMgr::Inst().GetModelItemUIByIndex(slot);
      if (view && view->GetNode()->IsActiveSelf() && UIModelToTextureMgr::Inst().GetActorByIndex(slot))
        shown.push_back(LookIn(slot));
    }
    return shown;
  };
  EXPECT_THAT(shownLooks(), Contains("Model/player/festival_assassin_w Model/weapon/dagger"));
  player.Shot("team-member-details");
  // The worn-equipment panel cuts its figure below the tabs at its top, so that a hat does not cover them.
  const Ref<Node> panel = player.Find("EquipDetails");
  float tabsBottom = kInfinity;
  for (const Ref<Toggle>& tab : panel->GetComponentsInChildren<Toggle>()) {
    const Bounds place = tab->GetNode()->GetComponentInChildren<Sprite>()->WorldBounds();
    // Only the toggles above the panel's middle are the tabs at its top. The lowest of their lower
    // edges is the limit for the figure.
    if (place.Min().y > panel->Position().y) tabsBottom = std::min(tabsBottom, place.Min().y);
  }
  EXPECT_LE(panel->FindInTree("FigureTop")->Position().y, tabsBottom);
  // And between the columns of slots beside it, so that a blade does not cover them.
  float leftColumn = -kInfinity;
  float rightColumn = kInfinity;
  for (const Ref<Sprite>& slot : panel->FindInTree("Slots")->GetComponentsInChildren<Sprite>()) {
    const Bounds place = slot->WorldBounds();
    // Splits the slots at the panel's middle: of those wholly to its left the furthest right edge
    // counts, of those wholly to its right the nearest left edge. What lies between is the room
    // for the figure.
    if (place.Max().x < panel->Position().x) leftColumn = std::max(leftColumn, place.Max().x);
    if (place.Min().x > panel->Position().x) rightColumn = std::min(rightColumn, place.Min().x);
  }
  // FigureBottom marks the left side of the cut and FigureTop the right, so the two nodes together
  // are opposite corners of one rectangle.
  EXPECT_GE(panel->FindInTree("FigureBottom")->Position().x, leftColumn);
  EXPECT_LE(panel->FindInTree("FigureTop")->Position().x, rightColumn);

  // Details that carry no look still stand a figure of the class and sex they give.
  WCCharacterDetailRsp bare;
  // The answer is made by hand for Tomas with class and sex but no look. The type must be that of
  // a query for a player, or the details would not be the ones under test.
  bare.set_type(QueryMgr::kRoleAndPetQuery);
  bare.mutable_characterInfo().set_id(people.Get("Tomas Reed").id);
  bare.mutable_characterInfo().set_name("Tomas Reed");
  bare.mutable_characterInfo().set_prof(2);
  bare.mutable_characterInfo().set_sex(1);
  server.Push(bare);
  RunSeconds(1);
  EXPECT_THAT(shownLooks(), Contains("Model/player/magician "));
}

// Adds nothing to the base; the name of its own keeps these tests apart from those whose fixture
// founds a team.
class WithoutATeam : public InWorld {};

TEST_F(WithoutATeam, TheTeamWindowShowsThePlayerAndMakesATeam) {
  player.Open(WinID::Team);
  EXPECT_TRUE(player.Sees("Aldric"));
  const Ptr<PlayerProperty> self = GameData::playerProperty();
  std::vector<std::string> card;
  for (const Ref<sp2dUILabel>& label : player.Find("Me")->GetComponentsInChildren<sp2dUILabel>())
    card.push_back(label->GetText());
  // The two numbers are looked for among the card's labels, wherever they stand, and other texts
  // are allowed beside them.
  EXPECT_THAT(card, testing::IsSupersetOf({ToText(self->level()), ToText(self->GetAttr(PlayerAttr::P_FIGHT_POWER))}))
      << "the card carries the player's level and fight power";
  float cardTop = -kInfinity;
  for (const Ref<Sprite>& sprite : player.Find("Me")->GetComponentsInChildren<Sprite>())
    cardTop = std::max(cardTop, sprite->WorldBounds().Max().y);
  // The highest sprite of the card counts, not its root, because a picture can reach out above the
  // card. The comparison is strict, so the card may not even touch the title.
  EXPECT_LT(cardTop, BoundsOf(player.Find("TeamUI")->FindInTree("TitleBar")).Min().y)
      << "the card lies below the title";
  player.Shot("no-team");
  player.Tap("Make a team");
  server.Expect<CWCreateTeamReq>();
}

// Without a team there is no range yet: whoever is invited from the team window is asked, into a team made first.
TEST_F(WithoutATeam, AnInvitationMakesTheTeamWhateverTheLevelOfTheInvited) {
  // This fixture has no world or people of its own, so the test fetches them from the server.
  SandboxWorld& world = SandboxWorld::Of(server);
  const SandboxPerson& lina = SandboxPeople::Of(server).Get("Lina Holt");
  world.AddPlayer(lina.name, lina.profession, lina.sex, world.PlayerPosition() + Vec3(2, 0, 0), lina.id,
                  [](SandboxCreature& bot) { bot.level = 1; });
  Await("Lina", [&] { return bool(ActorMgr::Inst().FindActor(lina.id)); });
  UITeamMgr::Inst().minLevel = 30;  // left from a team the player has left
  UITeamMgr::Inst().maxLevel = 40;
  player.Open(WinID::CreateTeam, TeamInfoTab()).Tap("InviteSlot1");
  // Lina's level 1 lies outside the leftover 30 to 40. With a team this tap would be refused;
  // without one the range must not be asked, so both the founding and the invitation go out.
  player.Tap("InviteCandidate");
  server.Expect<CWCreateTeamReq>();
  EXPECT_EQ(server.Expect<CWInviteJoinReq>().playerId(), lina.id);
}

// Received invitations.

Room_NotifyRecvInvite RoomInvitation(uint32_t room) {
  // An invitation from Ada Brook, level 12, that differs between calls in its room number alone.
  // Tests add what else they need, such as a password or fight power, to the returned notice.
  Room_NotifyRecvInvite notice;
  notice.mutable_room().set_room_id(room);
  notice.mutable_room().set_dup_id(150110011);
  notice.mutable_owner().set_cid(500001);
  notice.mutable_owner().set_name("Ada Brook");
  notice.mutable_owner().set_level(12);
  return notice;
}

TEST_F(WithoutATeam, ARoomInvitationShowsItsSecondsAndARefusalClosesTheEmptiedWindow) {
  server.Push(RoomInvitation(3));
  player.Open(WinID::RecvRoomInvite);
  EXPECT_TRUE(player.Sees("Ada Brook"));
  EXPECT_TRUE(player.Sees("Refuse (30)"));
  EXPECT_THAT(
      TouchingButtons(player.Window<InstanceRoomRecvInviteUI>(WinID::RecvRoomInvite)->GetNode(), {"Fold", "Backdrop"}),
      IsEmpty());
  player.Shot("invitations");
  RunSeconds(2);
  // Two seconds taken from the 30 leave 28, so the number is counted down while the window is open
  // and not just written once.
  EXPECT_TRUE(player.Sees("Refuse (28)"));
  player.Tap("RefuseCounted");
  const Room_ReplyInviteReq answer = server.Expect<Room_ReplyInviteReq>();
  // In a room's answer 2 is the refusal. A team's answer is another message, in which 0 refuses,
  // as the test of refusing all shows.
  EXPECT_EQ(answer.reply(), 2);
  server.Settle();
  // It was the last invitation, and the window leaves by itself, though not in the same frame;
  // hence up to three seconds.
  EXPECT_TRUE(RunUntil([this] { return !player.Shows(WinID::RecvRoomInvite); }, 3));
}

TEST_F(WithoutATeam, RefusingAllAnswersTheLiveInvitationsAndDropsTheLapsedOnes) {
  server.Push(RoomInvitation(3));
  RunSeconds(20);
  server.Push(RoomInvitation(4));
  WCInviteJoinNotify team;
  team.mutable_inviterInfo().set_playerId(500002);
  team.mutable_inviterInfo().set_name("Tomas Reed");
  team.mutable_inviterInfo().set_teamId(7);
  server.Push(team);
  // Room 3 is now 31 seconds old and has passed its 30, while room 4 and the team invitation are
  // 11 seconds old and still open.
  RunSeconds(11);
  player.Open(WinID::RecvRoomInvite);
  EXPECT_THAT(RoomMgr::Inst().InviteLib()->mList, testing::SizeIs(1)) << "the first lapsed at 30 seconds";
  player.Tap("Refuse all");
  const Room_ReplyInviteReq room = server.Expect<Room_ReplyInviteReq>();
  EXPECT_EQ(room.room_id(), 4u);
  EXPECT_EQ(room.reply(), 2);
  // Rooms and teams are answered by different messages, so one tap has to send both kinds.
  const CWInviteJoinEchoReq echo = server.Expect<CWInviteJoinEchoReq>();
  EXPECT_EQ(echo.echoList().playerId(), 500002u);
  EXPECT_EQ(echo.echoList().result(), 0u);
  // Room 4's answer was taken above. A second one would be for room 3, which has lapsed and gets
  // none.
  EXPECT_EQ(server.Unexpected<Room_ReplyInviteReq>(), 0);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::RecvRoomInvite)) << "refusing all leaves the window to the answers";
  EXPECT_TRUE(player.Sees("No invitations"));
}

// The texts an unfolded invitation shows: each inside the row's card and clear of the others.
std::vector<std::string> TextsOfOpenRows(const Ref<Node>& window) {
  std::vector<std::string> shown;
  for (const auto& row : window->GetComponentsInChildren<InstanceRoomRecvInviteItemUI>()) {
    // A folded row is no part of the result; isNormal is true for it.
    if (row->isNormal()) continue;
    const Bounds card = row->GetNode()->FindInTree("Open")->GetComponentInChildren<Sprite>()->WorldBounds();
    List<Ref<sp2dUILabel>> labels;
    for (const auto& label : row->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      // An empty label has no text to read, so its box can neither leave the card nor cross
      // another.
      if (label->GetText().empty()) continue;
      labels.Add(label);
      shown.push_back(label->GetText());
      EXPECT_TRUE(Inside(label->WorldBounds(), card)) << label->GetText() << " leaves the card";
    }
    // The layout is checked while the texts are gathered, so each call of this helper also tests
    // that the open rows are laid out cleanly. Each pair is compared once.
    for (int i = 0; i < labels.Count(); ++i) {
      for (int j = i + 1; j < labels.Count(); ++j) {
        EXPECT_TRUE(Apart(labels[i]->WorldBounds(), labels[j]->WorldBounds()))
            << labels[i]->GetText() << " and " << labels[j]->GetText();
      }
    }
  }
  return shown;
}

TEST_F(WithoutATeam, AnUnfoldedInvitationListsWhoInvitesAndToWhat) {
  // The countdown shows whole seconds, so the test starts at the beginning of one; otherwise 29
  // and 30 could each be off by one.
  BeginOnAFreshSecond();
  WCInviteJoinNotify team;
  team.mutable_inviterInfo().set_playerId(500002);
  team.mutable_inviterInfo().set_name("Tomas Reed");
  team.mutable_inviterInfo().set_level(14);
  team.mutable_inviterInfo().set_profession(2);
  team.mutable_inviterInfo().set_sex(1);
  team.mutable_inviterInfo().set_fightPower(930);
  team.mutable_inviterInfo().set_teamId(7);
  team.set_type(350100011);
  server.Push(team);
  // Puts one second between the invitations, so the team's reads 29 while the room's still reads
  // 30, and makes the team's the older one, which lies open.
  RunSeconds(1);
  Room_NotifyRecvInvite room = RoomInvitation(3);
  room.mutable_room().set_dup_id(7300202);
  // The digits are kept singly and shown together as 307. The zero in the middle would show if a
  // digit were dropped on the way.
  for (const int digit : {3, 0, 7}) room.mutable_room().pwd().Add(digit);
  room.mutable_owner().set_fight(1200);
  server.Push(room);
  player.Open(WinID::RecvRoomInvite);
  const Ref<Node> window = player.Window<InstanceRoomRecvInviteUI>(WinID::RecvRoomInvite)->GetNode();
  EXPECT_THAT(TextsOfOpenRows(window),
              testing::IsSupersetOf({"Tomas Reed", "Magician", "14", "930", "Fort Cellars", "Refuse (29)"}))
      << "the older team invitation lies open";
  EXPECT_THAT(TextsOfOpenRows(window), testing::Not(Contains(testing::AnyOf("Password", "None"))))
      << "only a room has a password";
  player.Shot("invitations-team-open");

  // A row's fold of the one from that inviter.
  const auto foldOf = [&](std::string_view inviter) {
    for (const auto& row : window->GetComponentsInChildren<InstanceRoomRecvInviteItemUI>()) {
      if (row->GetNode()->FindInTree("Inviter")->GetComponentInChildren<sp2dUILabel>()->GetText() == inviter)
        return row->GetNode()->FindInTree("Fold");
    }
    return Ref<Node>();
  };
  player.Tap(foldOf("Tomas Reed"));
  player.Settle();
  EXPECT_THAT(TextsOfOpenRows(window), IsEmpty());
  std::vector<std::string> folded;
  // The parent of the fold is the row's folded part, so this reads what remains visible of the row
  // and not the details.
  for (const auto& label : foldOf("Tomas Reed")->Parent()->GetComponentsInChildren<sp2dUILabel>())
    folded.push_back(label->GetText());
  EXPECT_THAT(folded, Contains("Tomas Reed"));
  EXPECT_THAT(folded, testing::Not(testing::Contains(testing::AnyOf("930", "Fort Cellars"))))
      << "the details wait for the unfolding";
  player.Tap(foldOf("Ada Brook"));
  player.Settle();
  EXPECT_THAT(TextsOfOpenRows(window),
              testing::IsSupersetOf({"Ada Brook", "12", "1200", "Sunken Crypt", "307", "Refuse (30)"}));
  player.Shot("invitations-room-open");

  // A new invitation redraws the list, and what the player unfolded stays as it was.
  server.Push(RoomInvitation(5));
  RunSeconds(1.2f);
  // The team's invitation and the rooms 3 and 5. Before the new one is in the list, finding the
  // open row unchanged would not mean anything.
  ASSERT_EQ(window->GetComponentsInChildren<InstanceRoomRecvInviteItemUI>().Count(), 3);
  // The room's row is still open and Tomas's still folded, so a redraw neither folds what was
  // opened nor falls back to opening the oldest.
  EXPECT_THAT(TextsOfOpenRows(window), testing::AllOf(Contains("Sunken Crypt"), testing::Not(Contains("Tomas Reed"))));

  // An invitation into a team that has no target yet says so.
  team.set_type(0);
  // The same notice again with its target taken out, so the text below can only come from the
  // missing target.
  server.Push(team);
  player.Settle();
  player.Tap(foldOf("Tomas Reed"));
  player.Settle();
  EXPECT_THAT(TextsOfOpenRows(window), Contains("No target chosen yet"));
}

TEST_F(WithoutATeam, TheInvitationsButtonStandsClearOfTheQuickSlots) {
  server.Push(RoomInvitation(5));
  Await("the invitations button", [this] { return player.CanTap("Invitations"); });
  const auto placeOf = [this](const char* name) {
    const Ref<Node> node = player.Find("UIMain")->FindInTree(name);
    // Takes the node's own sprite or else the first one below it, hidden ones included, so that a
    // button which is not on show still has a place to compare.
    const Ref<Sprite> sprite = node->GetComponent<Sprite>() ? node->GetComponent<Sprite>()
                                                            : node->GetComponentInChildren<Sprite>(Inactive::Include);
    return sprite->WorldBounds();
  };
  // The button of the advice after a death shares the row, shown or not.
  for (const char* button : {"Invitations", "Advice"}) {
    for (const char* other : {"RandomScroll", "Potions", "Friends", "Mail", "Camera"}) {
      EXPECT_TRUE(Apart(placeOf(button), placeOf(other))) << button << " and " << other;
    }
  }
}

// Prepares one waiting invitation so that the window has a row to show, and returns null because
// it is opened without a parameter.
SWEEP_WINDOW(RecvRoomInvite) {
  server.Push(RoomInvitation(4));
  return nullptr;
}

// Founds a team first, so that the window has a member and the leader's tools to show, and returns
// the parameter for the members' tab.
SWEEP_WINDOW(CreateTeam) {
  UITeamMgr::Inst().RequestCreateTeam();
  server.Settle();
  return TeamInfoTab();
}

}  // namespace
}  // namespace kelm
