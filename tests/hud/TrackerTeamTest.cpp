/*
 * Stands one player within reach of the hero and one just past it, lists both as members in the
 * tracker's team tab, and taps each one's search button to see which becomes the hero's selected
 * actor.
 */
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/UITeamMgr.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "hud/tracker/MainTeamItemUI.h"
#include "hud/tracker/MainTeamUI.h"
#include "tests/support/Walking.h"

namespace kelm {
namespace {

TEST_F(Walking, AMembersSearchButtonTargetsItOnlyWithinReach) {
  const Ref<Actor> near = Meet(world.AddPlayer("Brena", 1, 1, hero->GetPosition() + Vec3(12, 0, 0)));
  // Beyond the reach of 30 and the member's own 0.6.
  const Ref<Actor> far = Meet(world.AddPlayer("Odo", 1, 1, hero->GetPosition() + Vec3(0, 0, 30.8f)));
  UITeamMgr::Inst().isHaveTeam = true;  // members are shown only in a team; without one the tab offers to make one
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  RunFrames();
  const Ref<MainTeamUI> content = player.Find("Tracker/m_ContentTeam")->GetComponent<MainTeamUI>();
  const auto members = New<InstanceCharInfoLibrary>();
  // The order here gives the cells their indices, 0 for near and 1 for far; the actor ids tie each
  // cell to a player in the world.
  for (const Ref<Actor>& member : {near, far}) {
    members->mList.Add(New<InstanceCharInfoItem>(InstanceCharInfoItem{
        .cid = member->GetActorId(), .name = "M", .level = 9, .hp = 1, .maxhp = 1, ._isOnline = true}));
  }
  content->ShowTeamInfo(members);
  RunFrames(2);
  // Matches on m_Index, so the order of the cells in the tree does not matter; an index with no
  // cell gives an empty Ref.
  const auto searchOf = [&](int index) {
    for (const Ref<MainTeamItemUI>& cell : content->GetNode()->GetComponentsInChildren<MainTeamItemUI>()) {
      if (cell->m_Index == index) return cell->GetNode()->RequireChild("selectBtn");
    }
    return Ref<Node>();
  };

  // The far member goes first, while nothing is selected: after a successful tap the id would no
  // longer be 0.
  player.Tap(searchOf(1));
  EXPECT_EQ(player.Alert(), "That member is out of reach.");
  EXPECT_EQ(hero->CurrentSelectedActorId, 0u);
  player.Tap(searchOf(0));
  player.Settle();
  EXPECT_EQ(hero->CurrentSelectedActorId, near->GetActorId());
}

}  // namespace
}  // namespace kelm
