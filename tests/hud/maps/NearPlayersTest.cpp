/*
 * Checks the map window's marks for team members and for players in sight, and how they sit beside
 * the route and the points' names. The fixture puts one member into the team, opens the window and
 * keeps its overlay. Marks then come by two ways: a team event, whose result is read at once, and
 * actors met in the world, which are given 0.6 seconds to show. The tests read the overlay's
 * parameters for what is marked and its container's cells for what is drawn.
 */
#include <gmock/gmock.h>

#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/UITeamMgr.h"
#include "hud/maps/OneMapUI.h"
#include "hud/maps/ShowMapPointUI.h"
#include "hud/maps/ShowNearPlayer.h"
#include "hud/minimap/MapTravel.h"
#include "protocol/Team.h"
#include "tests/hud/maps/MapScreens.h"
#include "tests/support/Walking.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/presentation/model/ActorRes.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

class NearPlayers : public Walking {
 protected:
  NearPlayers() {
    // The member joins the team before the window opens, so the overlay finds it there from the
    // start.
    const auto member = New<InstanceCharInfoItem>();
    member->cid = kMember;
    member->name = "Wren";
    UITeamMgr::Inst().TeamInfoLib()->AddItem(member);
    player.Open(WinID::MapUI);
    overlay = Scene::FindComponents<ShowNearPlayer>().First();
  }
  // The team's list belongs to a singleton that outlives the fixture, so Wren would otherwise
  // remain for the next test.
  ~NearPlayers() override { UITeamMgr::Inst().TeamInfoLib()->ClearAll(); }

  // The cell must be filled, because its item is used without a check; callers first assert that
  // there is one mark.
  std::string IconOf(int cell) {
    return overlay->m_NearPlayerContainer->getBaseItem(cell)
        ->GetNode()
        ->RequireChild("Icon")
        ->GetComponent<Sprite>()
        ->SpriteName();
  }

  static constexpr uint64_t kMember = 7001;
  Ref<ShowNearPlayer> overlay;
};

TEST_F(NearPlayers, TheTeamsAnswerIsReadOnlyAsFarAsBothListsGoAndForMembersStillThere) {
  TeamMemPosRsp answer;
  answer.charId_lst() = List<uint64_t>{kMember, 7002, 7003};  // 7002 has left; 7003 has no position
  // Ids and positions pair up by index: 7001 takes (10, 0, 10), 7002 takes (20, 0, 20) but is not
  // in the team, and index 2 lies past the end of the positions. One mark is left.
  answer.pos_lst() = List<Vector3PB>{ActorStatic::ToVector3PB({10, 0, 10}), ActorStatic::ToVector3PB({20, 0, 20})};
  const auto notice = New<UITeamMgr::TeamRetnObj>();
  notice->m_Type = UITeamMgr::TeamRetnType::UpdateTeamPos;
  notice->obj = answer;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Team_Event, notice);
  ASSERT_EQ(overlay->m_Params.Count(), 1);
  EXPECT_EQ(overlay->m_Params[0]->name, "Wren");
  EXPECT_EQ(overlay->m_Params[0]->pos, Vec3(10, 0, 10));
  EXPECT_EQ(IconOf(0), "ditu_duiytb");

  // The next answer moves the mark; it does not add a second.
  answer.charId_lst() = List<uint64_t>{kMember};
  answer.pos_lst() = List<Vector3PB>{ActorStatic::ToVector3PB({12, 0, 10})};
  notice->obj = answer;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Team_Event, notice);
  ASSERT_EQ(overlay->m_Params.Count(), 1);
  EXPECT_EQ(overlay->m_Params[0]->pos, Vec3(12, 0, 10));
}

// With the hero in camp 1, moving the stranger to camp 2 changes the icon. With the hero in camp 0
// the first icon returns, although the two camps still differ.
TEST_F(NearPlayers, PlayersInSightAreMarkedByCamp) {
  const Ref<Actor> stranger = Meet(world.AddPlayer("Odo", 1, 1, hero->GetPosition() + Vec3(4, 0, 0)));
  GameData::playerProperty()->set_campID(1);
  RunSeconds(0.6f);
  ASSERT_EQ(overlay->m_Params.Count(), 1);
  EXPECT_EQ(IconOf(0), "ditu_biaos14");
  stranger->GetProperty()->set_campID(2);
  RunSeconds(0.6f);
  EXPECT_EQ(IconOf(0), "ditu_guaiwtb");
  GameData::playerProperty()->set_campID(0);
  RunSeconds(0.6f);
  EXPECT_EQ(IconOf(0), "ditu_biaos14");
  // A player whose model is hidden is not marked.
  stranger->GetRes()->ToInvisible();
  RunSeconds(0.6f);
  EXPECT_TRUE(overlay->m_Params.IsEmpty());
}

// A guild war's view leaves its parameter without players; the page's next view has them again.
TEST_F(NearPlayers, TheMapsPageShowsThePlayersAgainAfterAGuildWar) {
  // The flag is cleared by hand in the parameter the window was opened with; going to the world
  // page and back must set it again.
  player.Window<OneMapUI>(WinID::OneMap)->OpenedWith()->showOtherPlayer = false;
  player.Tap("World").Tap("Area");
  EXPECT_TRUE(player.Window<OneMapUI>(WinID::OneMap)->OpenedWith()->showOtherPlayer);
  // The flag alone does not show that players are marked, so one is met and counted.
  Meet(world.AddPlayer("Odo", 1, 1, hero->GetPosition() + Vec3(4, 0, 0)));
  RunSeconds(0.6f);
  EXPECT_EQ(overlay->m_Params.Count(), 1);
}

TEST_F(NearPlayers, AViewOfAnotherMapShowsNeitherThePlayersNorTheRoute) {
  Meet(world.AddPlayer("Odo", 1, 1, hero->GetPosition() + Vec3(4, 0, 0)));
  MapTravel::Go({100001, hero->GetPosition() + Vec3(0, 0, -20), enumMapFindCrossType::MapPoint, 0});
  RunSeconds(0.6f);
  const Ref<ShowMapPointUI> route = Scene::FindComponents<ShowMapPointUI>().First();
  // All three must be there before the view changes, or their absence afterwards would prove
  // nothing.
  ASSERT_TRUE(overlay->m_NearPlayerContainer->getBaseItem(0));
  ASSERT_TRUE(route->m_PointContainer->getBaseItem(0));
  ASSERT_TRUE(player.Find("Arrow"));

  MapScreens::TapWorldMap(100002);
  RunSeconds(0.6f);
  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  EXPECT_EQ(view->m_MapConfig()->mapId, 100002);
  // The other map's points are listed, so the missing marks are not just the sign of an empty
  // page.
  EXPECT_FALSE(view->ShownPoints().IsEmpty());
  EXPECT_FALSE(overlay->m_NearPlayerContainer->getBaseItem(0));
  EXPECT_FALSE(route->m_PointContainer->getBaseItem(0));
  EXPECT_FALSE(player.Find("Arrow"));
}

// The points' names read over the other players' marks and the route's dots; the player's own arrow lies over all.
TEST_F(NearPlayers, ThePointsNamesLieOverTheOtherMarks) {
  Meet(world.AddPlayer("Odo", 1, 1, hero->GetPosition() + Vec3(4, 0, 0)));
  MapTravel::Go({100001, hero->GetPosition() + Vec3(0, 0, -20), enumMapFindCrossType::MapPoint, 0});
  RunSeconds(0.6f);
  const Ref<ShowMapPointUI> route = Scene::FindComponents<ShowMapPointUI>().First();
  ASSERT_TRUE(overlay->m_NearPlayerContainer->getBaseItem(0));
  ASSERT_TRUE(route->m_PointContainer->getBaseItem(0));
  // A smaller z is nearer to the viewer, so the order from the front is arrow, names, then the
  // other players and the dots.
  const float otherPlayer =
      overlay->m_NearPlayerContainer->getBaseItem(0)->GetNode()->RequireChild("Icon")->Position().z;
  const float dot = route->m_PointContainer->getBaseItem(0)->GetNode()->RequireChild("pic")->Position().z;
  const float arrow = player.Find("Arrow")->Position().z;

  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  int shown = 0;
  for (int i = 0; i < view->ShownPoints().Count(); ++i) {
    // The cells of Points() run parallel to ShownPoints(), so one index gives both the node and
    // the name used in the trace.
    const Ref<Node> name = view->Points()->getBaseItem(i)->GetNode()->RequireChild("Name");
    if (!name->IsActiveInHierarchy()) continue;
    ++shown;
    SCOPED_TRACE(view->ShownPoints()[i].Name);
    EXPECT_LT(name->Position().z, otherPlayer);  // nearer
    EXPECT_LT(name->Position().z, dot);
    EXPECT_GT(name->Position().z, arrow);
  }
  // Hidden names are skipped above; without this count the loop could pass having compared none.
  EXPECT_GT(shown, 4);
}

// In a team, the map asks where the members out of sight are, and asks again every five seconds while it is open.
TEST_F(NearPlayers, TheMapAsksWhereTheMembersOutOfSightAreEveryFiveSeconds) {
  UITeamMgr::Inst().isHaveTeam = true;
  server.Mute<TeamMemPosReq>();
  // The fixture opened the map before the team flag was set, so it is opened again to make the
  // request that comes with opening.
  player.Close(WinID::MapUI);
  player.Open(WinID::MapUI);
  const TeamMemPosReq asked = server.Expect<TeamMemPosReq>();
  EXPECT_THAT(asked.charId_lst(), testing::Contains(kMember));
  server.ForgetRequests();
  // After 4.5 seconds nothing may have been asked; one second more makes 5.5, past the five-second
  // mark, so at least one request must be there.
  RunSeconds(4.5f);
  EXPECT_EQ(server.Unexpected<TeamMemPosReq>(), 0);
  RunSeconds(1);
  EXPECT_GE(server.Unexpected<TeamMemPosReq>(), 1);
  // The flag is on the singleton and the fixture's destructor clears just the member list, so it
  // is reset here.
  UITeamMgr::Inst().isHaveTeam = false;
}

}  // namespace
}  // namespace kelm
