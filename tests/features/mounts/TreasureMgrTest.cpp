// The treasure manager fed directly: which map is active, the area check and its prompt, the dig's states, and what a
// reconnection or a new login leaves behind.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "core/utility/Nodes.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/mounts/treasure/windows/TreasureArea.h"
#include "features/mounts/treasure/windows/TreasureUI.h"
#include "features/mounts/treasure/windows/TreasureWidgets.h"
#include "features/mounts/treasure/windows/TreasureWorld.h"
#include "features/mounts/windows/TreasureWinParm.h"
#include "hud/maps/WorldMapUI.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Records.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/enumActorState.h"
#include "world/presentation/Stage.h"
#include "world/presentation/layerCullDistances.h"
#include "world/scene/SJO.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// The ids tie the tests together: a map item of kMap points at the area row kArea, and kDigButton
// is the key under which the tests look for the dig's prompt in the main tips' queue.
constexpr int kMap = 181630002, kArea = 240100009, kDigButton = 570120011;
// The reach of the area around kOldWell: a point exactly 4 away still counts as inside, while one
// 4.5 away does not.
constexpr float kRadius = 4;
// Where the tests stand to be in kArea. To be outside they step 10 or 20 along x, far beyond the
// radius of 4.
const Vec3 kOldWell{80, 0, 44};

// The sweep opens the window with an area and sets no map, so this entry covers the window without
// a bag item behind it.
SWEEP_WINDOW(Treasure) {
  auto param = New<TreasureWinParm>();
  param->treasureID = kArea;
  return param;
}

// Works on the one TreasureMgr that lives on between tests, so both ends of the fixture reset it.
// The active map is set straight on the manager and is not put in the server's bag here. A test
// that needs the server to recognise the map must add one there first.
class TreasureRules : public InWorld {
 protected:
  // Settling comes before the reset, so that what entering the world left under way is worked off
  // first and does not overwrite the state set here.
  TreasureRules() {
    server.Settle();
    treasure.Reset();
    // The 7 is the item's gid, which comes back as item_idx in the dig requests that the tests
    // expect.
    map = MakeBagItem<BagCommonItem>(kMap, 1, 7);
    map->areaid = kArea;
    // Assigning BagGid makes the map active without an activation request, so no reply and no
    // window follow from it.
    treasure.BagGid = map;
  }
  // The manager outlives the test. Without this reset the next one would begin with this map still
  // followed.
  ~TreasureRules() override { treasure.Reset(); }

  // Moves the player by the server's correction and lets it arrive. Several tests read the
  // prompt's state right after this call without running UpdateTreasure themselves, so the area
  // check has to have happened by then.
  void StandAt(Vec3 place) {
    SandboxWorld::Of(server).CorrectPlayer(place);
    server.Settle();
  }

  // No map followed, and one of the old well's area put in the server's bag: the client's copy of it.
  Ptr<BagCommonItem> MapOfTheServersBag() {
    // The fixture's own map goes first, so what is followed later can come only from the server's
    // map.
    treasure.Reset();
    ItemProtoInfo record;
    record.set_item_id(kMap);
    record.set_item_num(1);
    record.set_areaid(kArea);
    SandboxBag::Of(server).Gain(server, record);
    // The client's bag is filled by the server's message, so the lookup below would come too early
    // without this.
    server.Settle();
    // The item is found by its id, and its gid is the one the bag gave it. Tests use held->gid and
    // not the fixture's 7.
    return As<BagCommonItem>(BagMgr::Inst().GetBagItemFromID(kMap, ItemBindType::All));
  }

  TreasureMgr& treasure = TreasureMgr::Inst();
  // A second hold on the map besides the manager's, so a test can still compare with it, or make
  // it active again, after the manager has let go.
  Ptr<BagCommonItem> map;
};

// The id is worked out from the map when asked for and is not remembered: the same object gives
// kArea with one piece and 0 with none.
TEST_F(TreasureRules, AMapOfNoPiecesLeadsNowhere) {
  EXPECT_EQ(treasure.TreasureID(), kArea);
  // The count changes behind the manager's back, with no event and no new assignment of BagGid.
  map->num = 0;
  EXPECT_EQ(treasure.TreasureID(), 0);
  // Standing on the right spot rules out distance as the reason for the missing prompt.
  StandAt(kOldWell);
  EXPECT_FALSE(treasure.UpdateTreasure());
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kDigButton));
}

TEST_F(TreasureRules, TheRadiusCountsFlatAndItsEdgeIsInside) {
  StandAt(kOldWell + Vec3(kRadius, 0, 0));
  EXPECT_TRUE(treasure.VerifyTreasure());
  // ShowMainTreasure gives the same verdict as VerifyTreasure but also acts on it: inside it
  // leaves the prompt queued, outside the prompt is gone.
  EXPECT_TRUE(treasure.ShowMainTreasure());
  EXPECT_TRUE(MainTipsMgr::Inst().IsQueued(kDigButton));
  EXPECT_THAT(player.Alert(), HasSubstr("buried here"));
  StandAt(kOldWell + Vec3(kRadius + 0.5f, 0, 0));
  EXPECT_FALSE(treasure.VerifyTreasure());
  EXPECT_FALSE(treasure.ShowMainTreasure());
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kDigButton));
}

TEST_F(TreasureRules, AMissingPlacedAreaIsLoggedAndOffersNothing) {
  // The sum is 240101000, the id that the logged error must name below.
  map->areaid = 240100001 + 999;
  EXPECT_FALSE(treasure.UpdateTreasure());
  // The errors are taken before the check, so the expected one is examined here as a value.
  const auto errors = TakeErrors();
  EXPECT_THAT(errors, testing::Contains(HasSubstr("240101000")));
}

// The click and the break change the manager's state at once: both checks of IsTreasuring come
// before the server is given time to answer.
TEST_F(TreasureRules, BreakingTheDigAsksTheServerAndOffersTheDigAgain) {
  StandAt(kOldWell);
  treasure.MainBtnCallback(nullptr, MainBtnState::Click);
  EXPECT_TRUE(treasure.IsTreasuring());
  // The request names the map by its gid, the 7 given in the fixture.
  EXPECT_EQ(server.Expect<TreasureDigReq>().item_idx(), 7u);
  // Muted, so that no answer of the server mixes into the checks below. A muted message is still
  // recorded, as the Expect further down finds it.
  server.Mute<TreasureDigBreak>();
  treasure.MainBtnCallback(nullptr, MainBtnState::Break);
  EXPECT_FALSE(treasure.IsTreasuring());
  server.Expect<TreasureDigBreak>();
  // The player has not left the area, so ending the dig brings the prompt back.
  EXPECT_TRUE(MainTipsMgr::Inst().IsQueued(kDigButton));
}

// Takes a success and a failure code through the same steps, since the finished state alone
// decides that the map is used up.
TEST_F(TreasureRules, AFinishedNoticeClearsTheMapWhateverItsCode) {
  for (const int code : {0, 1926}) {
    // The notice of the pass before has cleared the map, so it has to be made active again.
    treasure.BagGid = map;
    // Leaving and coming back makes the second pass enter the area anew. The player would
    // otherwise already stand on the spot with the prompt closed by the first notice.
    StandAt(kOldWell + Vec3(10, 0, 0));
    StandAt(kOldWell);
    ASSERT_TRUE(MainTipsMgr::Inst().IsQueued(kDigButton)) << code;
    TreasureDigNotice notice;
    notice.set_state(TreasureMgr::kDigFinished);
    notice.set_retcode(code);
    server.Push(notice);
    EXPECT_FALSE(treasure.BagGid) << code;
    EXPECT_EQ(treasure.TreasureID(), 0) << code;
    EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kDigButton)) << code << ": no map is left to dig for";
  }
}

// Gives the manager three things to drop at once: a running dig, an open window and an active map.
// Reconnect must clear them without a word from the server.
TEST_F(TreasureRules, AReconnectionClosesTheWindowAndEndsADig) {
  treasure.MainBtnCallback(nullptr, MainBtnState::Click);
  // Discards the dig request of the click, which this test does not look at.
  server.ForgetRequests();
  auto param = New<TreasureWinParm>();
  param->treasureID = kArea;
  param->gid = map;
  player.Open(WinID::Treasure, param);
  ASSERT_TRUE(player.Shows(WinID::Treasure));
  treasure.Reconnect();
  EXPECT_FALSE(player.Shows(WinID::Treasure));
  EXPECT_FALSE(treasure.IsTreasuring()) << "a dig cut short would block the tips and the icon";
  EXPECT_FALSE(treasure.BagGid);
}

// Entering the world again with a map active shows the map's icon, and no dig bar until a dig runs.
TEST_F(TreasureRules, AMapActiveAtEntryShowsItsIconAndNoDigBar) {
  ItemProtoInfo record;
  record.set_item_id(kMap);
  record.set_item_num(1);
  record.set_areaid(kArea);
  // This flag on the record is what marks the map as active. Nothing in the test sets BagGid, so
  // finding it set after entry shows that the flag was read.
  record.set_active(1);
  SandboxBag::Of(server).Gain(server, record);
  server.Settle();
  // The record has to be in the bag before this entry, because the entry is what must find it.
  EnterAgainAs(Role());
  RunFrames(2);
  ASSERT_TRUE(treasure.BagGid) << "the bag's flag names the active map";
  EXPECT_TRUE(player.Find("TreasureMap"));
  const Ref<Node> dig = player.Find("TreasureDig");
  // The bar's node is there even when no dig runs. What is switched off is the part inside it that
  // the component calls show, so the check has to look there.
  ASSERT_TRUE(dig);
  EXPECT_FALSE(dig->GetComponent<TreasureItem>()->show->IsActiveSelf());
}

// The main screen's icon reopens the map in its own scene, names the scene of another, and waits out a dig.
TEST_F(TreasureRules, TheIconOpensTheMapInItsSceneAndNamesAnotherScene) {
  // 20 units off is outside the area, the case in which the icon stands on the main screen.
  StandAt(kOldWell + Vec3(20, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return bool(player.Find("TreasureMap")); }, 2)) << "a map is active, its area is away";
  player.Tap("TreasureMap");
  ASSERT_TRUE(player.Shows(WinID::Treasure));
  // The window receives the map object itself and not only the id of its area.
  EXPECT_EQ(player.Window<TreasureUI>(WinID::Treasure)->treasurePram->gid, map);
  player.Close(WinID::Treasure);

  // Left unanswered, the dig goes on. A refusal from the server could end it before the tap that
  // must wait for it.
  server.Mute<TreasureDigReq>();
  treasure.MainBtnCallback(nullptr, MainBtnState::Click);
  player.Tap("TreasureMap");
  EXPECT_FALSE(player.Shows(WinID::Treasure)) << "not while digging";

  // The table's row is edited in place, so the next tap already reads the other scene.
  ConfigMgr::GetAreaAreaCfg(kArea)->belongToSceneID = 100002;
  // Nothing above has ended the dig, and still the tap names the other scene. The scene therefore
  // has its say even while digging.
  player.Tap("TreasureMap");
  EXPECT_FALSE(player.Shows(WinID::Treasure));
  EXPECT_THAT(player.Alert(), HasSubstr("The treasure lies in Boarwood Vale"));
}

// No item of the bag has the place 4242. The request still goes out, and the refusal must leave
// the earlier map followed.
TEST_F(TreasureRules, ActivatingWhatIsNoMapIsRefused) {
  treasure.TreasureActiveRequest(4242);
  server.Expect<TreasureActiveReq>();
  server.Settle();
  // The alert is checked for what it must not say, so the wording of the refusal stays free.
  EXPECT_THAT(player.Alert(), testing::Not(HasSubstr("The map is active")));
  EXPECT_EQ(treasure.BagGid, map) << "the map that was active stays so";
}

// The distance grows by 6 with each step of quality from 1 to 3: 18, 24, 30. Given an item, the
// quality is first looked up in its compose row, so the map of quality 2 also comes to 24.
TEST_F(TreasureRules, ThePreviewsDistanceFollowsTheMapsQuality) {
  EXPECT_EQ(TreasureMgr::GetCameraDistanceByGid(1), 18);
  EXPECT_EQ(TreasureMgr::GetCameraDistanceByGid(2), 24);
  EXPECT_EQ(TreasureMgr::GetCameraDistanceByGid(3), 30);
  EXPECT_EQ(TreasureMgr::GetCameraDistanceByGid(map), 24) << "the map's compose row is of quality 2";
  // The typed empty pointer selects the overload for an item, which answers 0 when there is none.
  EXPECT_EQ(TreasureMgr::GetCameraDistanceByGid(Ptr<BagItem>()), 0);
}

// The player stays in the town while the treasure is in the field. A picture that lit the player's
// own map would therefore light the wrong cell.
TEST_F(TreasureRules, TheWorldPictureLightsTheMapOfTheTreasureNotThePlayers) {
  constexpr int kFieldArea = 240100090, kTown = 100001, kField = 100002;
  AreaAreaConfig field;
  field.id = kFieldArea;
  field.belongToSceneID = kField;
  field.treaDesc = "Under the split oak.";
  // The row exists only in the table and has no placed area to match, so the window opens and logs
  // the lack.
  ConfigMgr::Inst().AreaArea.Put(field);
  auto param = New<TreasureWinParm>();
  param->treasureID = kFieldArea;
  player.Open(WinID::Treasure, param);
  ASSERT_TRUE(player.Shows(WinID::Treasure));
  EXPECT_TRUE(Logged("The map places no area")) << "the field has no placed area of that id";
  const auto window = player.Window<TreasureUI>(WinID::Treasure);
  EXPECT_FALSE(window->treasure->GetNode()->IsActiveSelf()) << "a map's own window shows its area";

  // The same open window switches from the map's own view to the world picture: the picture
  // appears and the description goes.
  window->SetState(TreasureType::Send);
  RunFrames(2);
  ASSERT_TRUE(window->treasure->GetNode()->IsActiveInHierarchy());
  EXPECT_FALSE(window->desc->GetNode()->IsActiveSelf());
  const auto& maps = window->treasure->MapList();
  ASSERT_EQ(maps.Count(), 2);
  for (const Ptr<WorldMapItem>& map : maps) {
    EXPECT_FALSE(map->mapClickBtn->IsClickable())
        << map->mapConfig->mapId << ": the picture only shows where the map lies";
  }
  // Tells whether a cell is lit by counting what hangs under its glow. Cells are taken by index,
  // so their order has to be that of MapList. A missing cell counts as unlit.
  const auto glowsIn = [&](int index) {
    const Ref<Node> cells = Utility::FindSub(window->treasure->GetNode(), "Cells");
    const Ref<Node> cell = cells->Child(index);
    // The effect stands under the cell's glow.
    return cell && cell->RequireChild("Glow")->ChildCount() > 0;
  };
  // Fixes which entry is the town, so that index 0 and index 1 below stand for the right maps.
  EXPECT_EQ(maps[0]->mapConfig->mapId, kTown);
  EXPECT_FALSE(glowsIn(0)) << "the player stands in the town, but the treasure lies in the field";
  EXPECT_TRUE(glowsIn(1));
}

// There is no click before the notice, so the server's word alone has to set both the manager's
// flag and the figure's state.
TEST_F(TreasureRules, TheServersRunningNoticeMarksTheDig) {
  // A dig begun from the skill button has no prompt to mark it.
  TreasureDigNotice running;
  running.set_state(TreasureMgr::kDigRunning);
  server.Push(running);
  EXPECT_TRUE(treasure.IsTreasuring());
  EXPECT_EQ(GameData::player()->GetCurrentState(), enumActorState::DIG) << "the player is seen digging";
}

// The coordinates are those of the well, so the scene is the one thing that does not fit.
TEST_F(TreasureRules, AnAreaOfAnotherSceneOffersNoDigHere) {
  const auto row = ConfigMgr::GetAreaAreaCfg(kArea);
  ASSERT_TRUE(row);
  // Changed before the player moves, so the check that the move sets off already sees the other
  // scene.
  row->belongToSceneID = 100002;
  StandAt(kOldWell);
  EXPECT_FALSE(treasure.UpdateTreasure());
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kDigButton));
}

// Pushes both replies by hand after one click. The accepted one comes first, to show that it
// leaves the alert alone before the refusal replaces it.
TEST_F(TreasureRules, ARefusedDigShowsTheServersReasonAndAnAcceptedOneNothing) {
  StandAt(kOldWell);
  ASSERT_TRUE(MainTipsMgr::Inst().IsQueued(kDigButton));
  // Keeps the sandbox from answering the click, so the two pushed replies are the only ones.
  server.Mute<TreasureDigReq>();
  treasure.MainBtnCallback(nullptr, MainBtnState::Click);
  // The prompt has put up an alert of its own, so the replies are judged by whether this text
  // changes and not by whether it is empty.
  const std::string before = player.Alert();
  TreasureDigRsp accepted;
  accepted.set_retcode(0);
  server.Push(accepted);
  EXPECT_EQ(player.Alert(), before);
  TreasureDigRsp refused;
  refused.set_retcode(static_cast<int32_t>(ERetCode::RET_LEVEL_LACK));
  server.Push(refused);
  EXPECT_NE(player.Alert(), before) << "the server's reason is shown";
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kDigButton)) << "and the dig's prompt closes";
  EXPECT_EQ(GameData::player()->GetCurrentState(), enumActorState::IDLE);
}

// The server digs only in the map's own area: not at the same place of another scene, nor for an area it does not know.
TEST_F(TreasureRules, TheServerDigsNoMapOfAnotherSceneNorOfAnUnknownArea) {
  // kFieldPond gets a row in another scene just below, while kNowhere is given none: the two
  // reasons for a refusal.
  constexpr int kFieldPond = 240100005, kNowhere = 240100999;
  AreaAreaConfig pond;
  pond.id = kFieldPond;
  pond.belongToSceneID = 100002;
  pond.treaDesc = "By the pond in the field.";
  ConfigMgr::Inst().AreaArea.Put(pond);
  // In the town, at the place where the pond lies in the field.
  StandAt({33, 0, 53});
  SandboxBag& bag = SandboxBag::Of(server);
  for (const int area : {kFieldPond, kNowhere}) {
    ItemProtoInfo record;
    record.set_item_id(kMap);
    record.set_item_num(1);
    record.set_areaid(static_cast<uint32_t>(area));
    // The map is marked active, as the server refuses a map that is not. The area is then what the
    // refusal is about.
    record.set_active(1);
    bag.Gain(server, record);
    server.Settle();
    // The bag is keyed by place, so the record is searched by item and area. std::cmp_equal
    // compares the int with the record's unsigned field without a sign conversion.
    const auto found = std::ranges::find_if(bag.items, [&](const auto& entry) {
      return entry.second.item_id() == static_cast<uint32_t>(kMap) && std::cmp_equal(entry.second.areaid(), area);
    });
    ASSERT_NE(found, bag.items.end());
    const int place = found->first;
    const std::string before = player.Alert();
    // Asks the server directly and so goes around the client's prompt and area check, which would
    // not have offered this dig.
    treasure.TreasureDigRequest(static_cast<uint32_t>(place));
    server.Settle();
    EXPECT_NE(player.Alert(), before) << area << ": the server's refusal";
    EXPECT_FALSE(treasure.IsTreasuring()) << area;
    // Gives a wrongly started dig time to run out, so that the map's disappearance would show
    // below.
    RunSeconds(4);
    server.Settle();
    EXPECT_TRUE(bag.items.contains(place)) << area << ": nothing is dug up";
    // The next pass then starts without this map and its active flag.
    bag.Empty(server, place);
  }
}

// While the preview shows, the scene camera films the area alone on the left of the screen; closed, all is as before.
TEST_F(TreasureRules, ThePreviewFilmsTheAreaAloneAndGivesTheCameraBack) {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  ASSERT_TRUE(camera);
  // A low performance setting shortens how far the scene camera sees.
  layerCullDistances::SetViewDistScale(0.35f);
  // Read before the window opens, since the preview puts its own mask on this same camera.
  const uint32_t mask = camera->cullingMask;
  auto param = New<TreasureWinParm>();
  param->treasureID = kArea;
  param->gid = map;
  player.Open(WinID::Treasure, param);
  ASSERT_TRUE(player.Shows(WinID::Treasure));
  EXPECT_EQ(layerCullDistances::GetViewDistScale(), 1) << "the area is seen as far as its map lets anyone see";
  EXPECT_EQ(camera->cullingMask, TreasureArea::kCullingMask);
  EXPECT_FLOAT_EQ(camera->viewport.width, 0.77f);
  // The whole stage is moved far away while the preview lasts and comes back to 0 on closing.
  EXPECT_EQ(Stage::inst()->pos(), Vec3(99999)) << "no actor stays in view";
  // The camera stands the map's distance back from the area's point, looking at it along the area's angles.
  const auto placed = SceneJsonMgr::Inst().GetArea(kArea);
  // The chain guards the First() below, which needs a point to be there.
  ASSERT_TRUE(placed && placed->data && !placed->data->point.IsEmpty());
  const Vec3 point = sjo::asVector3(placed->data->point.First());
  const Ref<Node> lens = camera->GetNode();
  EXPECT_NEAR(glm::distance(lens->Position(), point), 24, 0.01f) << "a map of quality 2";
  // The dot product of two unit vectors is 1 when they point the same way, so this shows the lens
  // aimed at the point.
  EXPECT_NEAR(glm::dot(glm::normalize(point - lens->Position()), lens->Forward()), 1, 1e-4f);
  // 35 and 200 are the pitch and yaw that the area's row gives, not values set by this test.
  EXPECT_NEAR(lens->Euler().x, 35, 0.01f);
  EXPECT_NEAR(lens->Euler().y, 200, 0.01f);
  player.Close(WinID::Treasure);
  EXPECT_FLOAT_EQ(layerCullDistances::GetViewDistScale(), 0.35f);
  EXPECT_EQ(camera->cullingMask, mask);
  EXPECT_EQ(camera->viewport.width, 1);
  EXPECT_EQ(Stage::inst()->pos(), Vec3(0));
  // Without a map the preview looks along the angles it is given, not those of the area shown before.
  param->gid = nullptr;
  // The same parameter is opened again with its map taken out, so angles left from the first
  // opening, 35 and 200, would show up here.
  param->treasureVector = Vec3(20, 90, 0);
  player.Open(WinID::Treasure, param);
  EXPECT_NEAR(lens->Euler().x, 20, 0.01f);
  EXPECT_NEAR(lens->Euler().y, 90, 0.01f);
  player.Close(WinID::Treasure);
  // The scale belongs to no object of this test, so it is put back for whatever runs next.
  layerCullDistances::SetViewDistScale(1);
}

// Both starting values are needed: opening with fog on and then with fog off shows that the second
// close does not bring back what the first opening had stored.
TEST_F(TreasureRules, ClosingTheWindowGivesBackTheFogAsEachOpeningFoundIt) {
  auto param = New<TreasureWinParm>();
  param->treasureID = kArea;
  param->gid = map;
  for (const bool fog : {true, false}) {
    Environment::Current().fog = fog;
    player.Open(WinID::Treasure, param);
    ASSERT_TRUE(player.Shows(WinID::Treasure));
    EXPECT_FALSE(Environment::Current().fog) << "the preview films without fog";
    player.Close(WinID::Treasure);
    EXPECT_EQ(Environment::Current().fog, fog);
  }
}

// A map of the server's bag, activated from its window; stopping it there puts it away, and the window offers it again.
TEST_F(TreasureRules, StoppingTheHuntFromTheWindowPutsTheMapAway) {
  // The server must know the map here, because both activating and stopping are decided by its
  // answer.
  const auto held = MapOfTheServersBag();
  ASSERT_TRUE(held);
  auto param = New<TreasureWinParm>();
  param->treasureID = kArea;
  param->gid = held;
  player.Open(WinID::Treasure, param);
  const auto window = player.Window<TreasureUI>(WinID::Treasure);
  player.Tap("Activate");
  server.Settle();
  ASSERT_EQ(treasure.BagGid, held);
  // The window has two faces: active, which offers the activation, and actived, which stands while
  // the map is followed. Stopping swaps them back.
  EXPECT_FALSE(window->active->GetNode()->IsActiveSelf());
  StandAt(kOldWell);
  ASSERT_TRUE(MainTipsMgr::Inst().IsQueued(kDigButton));

  player.Tap("Stop");
  // Looked for before settling, so the request is seen to come from the tap itself.
  server.Expect<TreasureUnActiveReq>();
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("The map is put away"));
  EXPECT_FALSE(treasure.BagGid);
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kDigButton)) << "no map is followed any more";
  EXPECT_TRUE(window->active->GetNode()->IsActiveSelf());
  EXPECT_FALSE(window->actived->GetNode()->IsActiveSelf());
  // The client's view is checked above. This looks at the server's own records, where no flag may
  // remain that would name the map at the next entry.
  const auto& bag = SandboxBag::Of(server).items;
  EXPECT_TRUE(std::ranges::none_of(bag, [](const auto& entry) { return entry.second.active() == 1; }));
}

// Activated from elsewhere (the map's tips), the map's own window opens on it; the server may also name the map alone.
TEST_F(TreasureRules, AnActivationFromElsewhereOpensTheMapsWindow) {
  const auto held = MapOfTheServersBag();
  ASSERT_TRUE(held);
  // The request is made on the manager with no window open, so the window must come from the
  // server's answer.
  treasure.TreasureActiveRequest(held->gid);
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::Treasure));
  const auto window = player.Window<TreasureUI>(WinID::Treasure);
  EXPECT_EQ(window->treasurePram->gid, held);
  EXPECT_EQ(window->treasurePram->treasureID, kArea);
  EXPECT_TRUE(window->actived->GetNode()->IsActiveSelf());
  player.Close(WinID::Treasure);

  // Forgets the activation, so that the notices below start from no map and have to find it by its
  // place alone.
  treasure.Reset();
  TreasureItemIdxNotify unknown;
  unknown.set_item_idx(4242);
  // A place that is not in the bag leaves the manager without a map and does not pick another.
  server.Push(unknown);
  EXPECT_FALSE(treasure.BagGid) << "no map of the bag has that place";
  TreasureItemIdxNotify named;
  named.set_item_idx(held->gid);
  server.Push(named);
  EXPECT_EQ(treasure.BagGid, held);
  EXPECT_TRUE(treasure.IsTreasure(held->gid));
  EXPECT_FALSE(treasure.IsTreasure(held->gid + 1));

  // At entry the common bag's flag names it too.
  treasure.Reset();
  // Two maps of the same item differ by gid and flag. The one without the flag stands first in the
  // list, so taking the first map found would fail.
  const auto idle = MakeBagItem<BagCommonItem>(kMap, 1, 21), followed = MakeBagItem<BagCommonItem>(kMap, 1, 22);
  followed->Actived = true;
  // Both go straight into the client's list, and the request below has to find the flag there.
  BagMgr::Inst().BagCommonLibrary()->mList.Add(idle);
  BagMgr::Inst().BagCommonLibrary()->mList.Add(followed);
  treasure.TreasureActiveInfoRequest();
  EXPECT_EQ(treasure.BagGid, followed);
}

// How a dig ends on the server's word: stopped, interrupted or refused, the prompt closes and the figure stands; only
// an interruption and a refusal say so.
TEST_F(TreasureRules, TheServersEndOfADigClosesThePromptAndSaysWhy) {
  // The bar's component is fetched once, and its fill is then read in each case to see the dig
  // advance and fall back.
  const Ref<TreasureItem> bar = player.Find("TreasureDig")->GetComponent<TreasureItem>();
  const struct {
    int state;
    int code;
    // Three meanings: an empty text expects the alert unchanged, "?" expects some new text, and
    // anything else is the exact alert.
    const char* says;
  } cases[] = {{TreasureMgr::kDigStopped, 0, ""},
               {TreasureMgr::kDigStopped, 1926, "The dig was interrupted."},
               {TreasureMgr::kDigRunning, 1928, "?"},
               {TreasureMgr::kDigStopped, 7, ""}};
  server.Mute<TreasureDigReq>();
  for (const auto& each : cases) {
    // Each case has closed the prompt, so leaving and entering again is what queues it for the
    // next.
    StandAt(kOldWell + Vec3(10, 0, 0));
    StandAt(kOldWell);
    ASSERT_TRUE(MainTipsMgr::Inst().IsQueued(kDigButton)) << each.code;
    treasure.MainBtnCallback(nullptr, MainBtnState::Click);
    TreasureDigNotice running;
    running.set_state(TreasureMgr::kDigRunning);
    server.Push(running);
    // A second of digging fills part of the bar. Without it the later check for 0 would prove
    // nothing.
    RunSeconds(1);
    ASSERT_GT(bar->progress->FillAmount(), 0) << each.code;
    const std::string before = player.Alert();
    TreasureDigNotice notice;
    notice.set_state(each.state);
    notice.set_retcode(each.code);
    server.Push(notice);
    if (std::string(each.says) == "?") {
      EXPECT_NE(player.Alert(), before) << "the server's reason";
    } else {
      EXPECT_EQ(player.Alert(), *each.says ? std::string(each.says) : before) << each.code;
    }
    EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kDigButton)) << each.code;
    EXPECT_EQ(GameData::player()->GetCurrentState(), enumActorState::IDLE) << each.code;
    // The refused case arrives with the running state, so the flag and the bar are checked for the
    // stopped ones alone.
    if (each.state == TreasureMgr::kDigStopped) {
      EXPECT_FALSE(treasure.IsTreasuring()) << each.code;
      EXPECT_EQ(bar->progress->FillAmount(), 0) << each.code;
    }
    // Unlike a finished notice, these ends keep the map, and the loop relies on it: BagGid is not
    // set again between cases.
    EXPECT_EQ(treasure.BagGid, map) << "the map stays active";
  }
}

// The dig bar's own button digs only in the area.
TEST_F(TreasureRules, TheDigBarsButtonDigsOnlyInTheArea) {
  const Ref<TreasureItem> bar = player.Find("TreasureDig")->GetComponent<TreasureItem>();
  // The bar is driven by this event: type Show with a bool in obj, true to bring it up and false
  // to hide it.
  auto shown = New<TreasureMgr::TreasureRetnObj>();
  shown->type = TreasureMgr::TreasureRetnType::Show;
  shown->obj = true;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Treasure, shown);
  ASSERT_TRUE(bar->show->IsActiveSelf());
  server.Mute<TreasureDigReq>();
  // The bar is forced to show here, so the tap outside the area reaches the button and it is the
  // area check that must hold it back.
  StandAt(kOldWell + Vec3(10, 0, 0));
  player.Tap("Dig");
  EXPECT_EQ(server.Unexpected<TreasureDigReq>(), 0);
  StandAt(kOldWell);
  player.Tap("Dig");
  EXPECT_EQ(server.Expect<TreasureDigReq>().item_idx(), 7u);
  shown->obj = false;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Treasure, shown);
  EXPECT_FALSE(bar->show->IsActiveSelf());
}

// The area id has no row, so the window cannot fill itself. It must be closed after Open, with the
// id in the log.
TEST_F(TreasureRules, AMapOfAnAreaWithoutARowClosesItsWindow) {
  auto param = New<TreasureWinParm>();
  param->treasureID = 240100999;
  param->gid = map;
  player.Open(WinID::Treasure, param);
  EXPECT_FALSE(player.Shows(WinID::Treasure));
  EXPECT_TRUE(Logged("240100999"));
}

// The server composes only enough fragments, keeps one map active at a time, digs only with the active map, and a
// broken dig gives nothing.
TEST_F(TreasureRules, TheServerComposesFollowsAndDigsByItsRules) {
  constexpr int kFragment = 181630001, kPurse = 181630003;
  treasure.Reset();
  SandboxBag& bag = SandboxBag::Of(server);
  // Adds a stack and settles, so the next step sees it. The area defaults to 0 for items that are
  // not maps.
  const auto give = [&](int id, int count, uint32_t area = 0) {
    ItemProtoInfo item;
    item.set_item_id(static_cast<uint32_t>(id));
    item.set_item_num(count);
    item.set_areaid(area);
    bag.Gain(server, item);
    server.Settle();
  };
  // Finds the first place that holds the item, or -1. It cannot tell two maps apart, which is why
  // their places are gathered in a list further down.
  const auto placeOf = [&](int id) {
    for (const auto& [place, stack] : bag.items) {
      if (stack.item_id() == static_cast<uint32_t>(id)) return place;
    }
    return -1;
  };
  give(kFragment, 4);
  // Four fragments are one short of the five a map takes, so nothing may be used up and no map
  // made.
  treasure.TreasureComposeRequest(static_cast<uint32_t>(placeOf(kFragment)));
  server.Settle();
  EXPECT_EQ(bag.Held(kFragment), 4) << "five make a map";
  EXPECT_EQ(bag.Held(kMap), 0);
  give(kPurse, 1);
  treasure.TreasureComposeRequest(static_cast<uint32_t>(placeOf(kPurse)));
  server.Settle();
  EXPECT_EQ(bag.Held(kPurse), 1) << "a purse is no fragment";

  give(kMap, 1, kArea);
  give(kMap, 1, kArea);
  List<int> maps;
  for (const auto& [place, stack] : bag.items) {
    if (stack.item_id() == static_cast<uint32_t>(kMap)) maps.Add(place);
  }
  // Two maps of the same area stay in separate places. Switching from one to the other could not
  // be tested if they merged.
  ASSERT_EQ(maps.Count(), 2);
  StandAt(kOldWell);
  // The player stands at the well, so the missing activation is the reason for the refusal.
  treasure.TreasureDigRequest(static_cast<uint32_t>(maps[0]));
  server.Settle();
  EXPECT_FALSE(treasure.IsTreasuring()) << "a map not active is not dug for";
  treasure.TreasureActiveRequest(static_cast<uint32_t>(maps[0]));
  server.Settle();
  treasure.TreasureActiveRequest(static_cast<uint32_t>(maps[1]));
  server.Settle();
  // Activating the second map takes the flag from the first without a request to stop it.
  EXPECT_EQ(bag.items.at(maps[0]).active(), 0) << "one map is followed at a time";
  EXPECT_EQ(bag.items.at(maps[1]).active(), 1);
  // An activation opens the map's window, which is put away here before the dig.
  UIMgr::Inst().Close(WinID::Treasure);

  treasure.TreasureDigRequest(static_cast<uint32_t>(maps[1]));
  server.Settle();
  ASSERT_TRUE(treasure.IsTreasuring());
  treasure.TreasureBreak();
  server.Settle();
  EXPECT_FALSE(treasure.IsTreasuring()) << "the server says the dig stopped";
  // Longer than the wait used above for a dig to run out, so a reward still on its way would have
  // arrived.
  RunSeconds(5);
  server.Settle();
  // This is the purse given earlier in the test. One more from the dig would make it two.
  EXPECT_EQ(bag.Held(kPurse), 1) << "a broken dig gives nothing";
  EXPECT_TRUE(bag.items.contains(maps[1]));
}

// A map's area whose camera angles are not three numbers is logged, and the preview keeps the angles it had.
TEST_F(TreasureRules, BadCameraAnglesOfAnAreaAreLogged) {
  // One number and one word where three numbers are needed. The fault costs only the angles: the
  // window stays open, unlike for an area without a row.
  ConfigMgr::GetAreaAreaCfg(kArea)->treaRotation = "35,x";
  auto param = New<TreasureWinParm>();
  param->treasureID = kArea;
  param->gid = map;
  player.Open(WinID::Treasure, param);
  ASSERT_TRUE(player.Shows(WinID::Treasure));
  EXPECT_TRUE(Logged("Area 240100009 has a bad camera angle for its treasure"));
}

}  // namespace
}  // namespace kelm
