/*
 * Checks the client's handling of instances by handing server replies straight to the instance
 * manager's handlers. A test puts its own rows in the config tables, builds a reply, passes it to
 * the handler, and then reads the outcome from the manager's libraries, the events raised, the
 * alert on screen or the requests that reach the sandbox server. The manager, the tables and the
 * player's data are singletons, so a test picks ids of its own and puts back what it changes in
 * the player or the team. The link parser at the end is a plain function and needs no world.
 */
#include "features/instances/InstanceMgr.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Activity.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Item.h"
#include "config/tables/Msg.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "features/bag/BagItem.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceDropLib.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/InstanceResultData.h"
#include "features/instances/InstanceSceneDataLibrary.h"
#include "features/instances/UIGlobalEventLsn.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/UITeamMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Activities.h"
#include "protocol/Attributes.h"
#include "protocol/Instances.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/InstanceRows.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

ConfigMgr& Tables() { return ConfigMgr::Inst(); }

// The sandbox's Spire: floors 7200211 (bottom) to 7200214 (top).
constexpr int kFloors[] = {7200211, 7200212, 7200213, 7200214};

class Instances : public InWorld {
 protected:
  InstanceMgr& instances = InstanceMgr::Inst();

  // Records every code of the event Instance.
  List<InstanceMgr::InstanceRetnType> codes;
  // The listener hears nothing raised before this call, so a test that reads codes calls it before
  // its first reply; in the other tests codes stays empty.
  void Listen() {
    GameEvent::Inst().AddEventListener(enumGameEvent::Instance, [this](const Any& change) { Heard(change); });
  }
  void Heard(const Any& change) {
    // A payload of another type casts to null and is passed over, so codes holds instance events
    // alone.
    if (const auto notice = As<InstanceMgr::InstanceRetnObj>(change)) codes.Add(notice->type);
  }

  // The second argument is the number of entries already used, not those left. The third is the
  // time of the last refresh in server seconds: the present time keeps the count, a time long past
  // makes a refresh due.
  static DuplicateSingleProto Single(int id, int entered, uint64_t fresh) {
    DuplicateSingleProto single;
    single.set_dupliate_id(id);
    single.set_enter_num(entered);
    single.set_last_fresh(fresh);
    return single;
  }
};

TEST_F(Instances, EntriesLeftFollowTheLimitAndADueRefreshResetsThem) {
  // A dupTimes of -1 means no limit, so nine entries used still leave -1. With a limit of 3 and
  // two used, 3 - 2 leaves 1.
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299001, .groupID = 7200301, .dupTimes = -1});
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299002, .groupID = 7200301, .dupTimes = 3});
  const uint32_t now = ServerClock::CurTime();
  Duplicate_InfoRsp info;
  info.set_retcode(0);
  info.info().Add(Single(7299001, 9, now));
  info.info().Add(Single(7299002, 2, now));
  info.info().Add(Single(7200201, 1, 1));  // refreshed long ago
  instances.InstanceInfoRetn(info);
  EXPECT_EQ(instances.GetInstanceByID(7299001)->leftTimes(), -1) << "no limit, whatever is used";
  EXPECT_EQ(instances.GetInstanceByID(7299002)->leftTimes(), 1);
  const auto stale = instances.GetInstanceByID(7200201);
  // One entry was reported as used, which would leave one of the two; a 2 here can come only from
  // the reset.
  EXPECT_EQ(stale->leftTimes(), 2) << "a due refresh gives the full count";
  EXPECT_EQ(stale->enterNum, 0);
  // The reset stamps the present time as well as clearing the count. Without the stamp the refresh
  // would still be due, and the check below would fail.
  EXPECT_EQ(stale->lastRefreshTime, ServerClock::CurTime());
  EXPECT_FALSE(stale->isNextRefresh());
}

// An instance that a reply gives with its counts and also among those newly opened is the server's fault: it is
// logged, and the instance keeps the counts it came with.
TEST_F(Instances, AnInstanceBothListedAndOpenedIsLoggedAndKeepsItsCounts) {
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299031, .groupID = 7200301, .dupTimes = 3});
  const uint32_t now = ServerClock::CurTime();
  Duplicate_InfoRsp info;
  info.info().Add(Single(7299031, 2, now));
  info.open_list().Add(7299031);
  instances.InstanceInfoRetn(info);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Instance 7299031 is both open and listed")));
  // Two of three entries used leaves 1. Had the opened list replaced the record with a new one,
  // all 3 would be left.
  EXPECT_EQ(instances.GetInstanceByID(7299031)->leftTimes(), 1);

  Duplicate_UpdateRsp update;
  // The count differs from the first reply's on purpose: 3 - 1 leaves 2, which shows that the
  // update's own count is taken although the same reply also raises the error.
  update.info().Add(Single(7299031, 1, now));
  update.open_list().Add(7299031);
  instances.InstanceInfoUpdate(update);
  EXPECT_THAT(TakeErrors(),
              testing::Contains(testing::HasSubstr("An update lists instance 7299031 as both open and listed")));
  EXPECT_EQ(instances.GetInstanceByID(7299031)->leftTimes(), 2);
}

TEST_F(Instances, OpeningWaitsForLevelPreviousWinAndTheRacesTask) {
  // A single task id is no list by race: only the level and the instance before decide.
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299011, .levelLimit = 1, .unlockTask = "930104"});
  const auto lone = instances.GetInstanceByID(7299011);
  EXPECT_EQ(lone->OpenLevel(), 0);
  EXPECT_FALSE(lone->isOpen()) << "a task is named, and the server has not opened it";
  Duplicate_UpdateRsp opened;
  opened.open_list().Add(7299011);
  instances.InstanceInfoUpdate(opened);
  EXPECT_TRUE(instances.GetInstanceByID(7299011)->isOpen()) << "the server's list of opened instances";
  Duplicate_InfoRsp info;
  info.open_list().Add(7299011);
  instances.InstanceInfoRetn(info);
  EXPECT_TRUE(instances.GetInstanceByID(7299011)->isOpen()) << "also at the entry's list";
  // A list by race, with a race the list does not reach: no opening task rather than a fault.
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299012, .levelLimit = 1, .unlockTask = "930104,930105"});
  // Races count from 1, so race 7 asks for index 6 of a list of two, and race 0 further down asks
  // for index -1. Both must give level 0 instead of reading outside the list.
  GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_RACE, 7);
  EXPECT_EQ(instances.GetInstanceByID(7299012)->OpenLevel(), 0);
  GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_RACE, 0);
  EXPECT_EQ(instances.GetInstanceByID(7299012)->OpenLevel(), 0);
  // A task the table lacks is logged.
  GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_RACE, 1);
  // Race 1 picks the first id, task 1. The log quotes the whole list from the row, not the one id
  // that was looked for.
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299013, .levelLimit = 1, .unlockTask = "1,2"});
  EXPECT_EQ(instances.GetInstanceByID(7299013)->OpenLevel(), 0);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("No unlocking task 1,2")));
  // The task of the player's race, counted from 1, sets the level, told as the story's.
  for (const auto& [task, level] : {std::pair{930104, 30}, std::pair{930105, 40}}) {
    // The first task gets level 30 and the second 40, in the order of the ids in 7299012's list,
    // so race 1 must wait for 30 and race 2 for 40.
    TaskDataConfig row;
    row.id = task;
    row.name = "The story so far";
    row.truelv = level;
    row.subtype = 3;
    Tables().Task.Put(row)->parseComplete();
  }
  // An instance that names a task stays shut until the server lists it, whatever the level.
  // Listing it first leaves the level as the one thing that decides in the loop below.
  Duplicate_UpdateRsp raceOpened;
  raceOpened.open_list().Add(7299012);
  instances.InstanceInfoUpdate(raceOpened);
  const uint32_t ownLevel = GameData::playerProperty()->level();
  for (const auto& [race, level] : {std::pair{1, 30}, std::pair{2, 40}}) {
    GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_RACE, race);
    const auto raced = instances.GetInstanceByID(7299012);
    EXPECT_EQ(raced->OpenDesc(), "Opens once you reach level " + std::to_string(level) + " by the story.") << race;
    // The limit is inclusive: for race 1, level 29 keeps the instance shut and level 30 opens it.
    GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_LEVEL, level - 1);
    EXPECT_FALSE(raced->isOpen()) << race;
    GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_LEVEL, level);
    EXPECT_TRUE(raced->isOpen()) << race;
  }
  GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_LEVEL, ownLevel);
  GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_RACE, 1);
  // An instance waits for the one before it to be won.
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299014, .levelLimit = 5, .linkDuplicateRequest = 7299011});
  const auto next = instances.GetInstanceByID(7299014);
  EXPECT_FALSE(next->isPreInstanceWin());
  EXPECT_EQ(next->OpenDesc(), "Opens at level 5.");
}

TEST_F(Instances, LibrariesFindIndexAndOrder) {
  // A library of the test's own, so that the indices count from the three items added below and
  // not from the sandbox's instances.
  const auto library = New<InstanceLibrary>();
  EXPECT_EQ(library->openLastIndex(), 0) << "empty";
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299021, .levelLimit = 1});
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299022, .levelLimit = 1});
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299023, .levelLimit = 999});
  for (const int id : {7299021, 7299022, 7299023}) library->NewItemToEnd()->InitToNew(id, true);
  EXPECT_EQ(library->openLastIndex(), 1) << "open, open, closed";
  EXPECT_EQ(library->GetInstanceIndex(7299023), 2);
  // An absent id gives the same 0 as the first item, so the result alone does not tell a caller
  // whether the instance is there.
  EXPECT_EQ(library->GetInstanceIndex(1), 0) << "absent";
  // Putting a row under a known id replaces it. The items are not made again, yet the answer moves
  // from 1 to 2, so whether an instance is open is worked out from the table when asked.
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299023, .levelLimit = 1});
  EXPECT_EQ(library->openLastIndex(), 2) << "all open";
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299021, .levelLimit = 999});
  // The second and third are still open, but the count runs from the start and stops at the first
  // closed instance.
  EXPECT_EQ(library->openLastIndex(), 0) << "the first is closed";

  // The rows go in out of order, at levels 20, 10 and 20. Sorting by level and then by id must
  // give 7299102, 7299100, 7299101.
  Tables().DuplicateGroup.Put({.id = 7299101, .unlockLevel = 20, .uiEnterType = 9});
  Tables().DuplicateGroup.Put({.id = 7299102, .unlockLevel = 10, .uiEnterType = 9});
  Tables().DuplicateGroup.Put({.id = 7299100, .unlockLevel = 20, .uiEnterType = 9});
  const auto groups = instances.InstanceGroupLibrary()->getInstanceGroupList(9);
  ASSERT_EQ(groups->GetItemCount(), 3);
  EXPECT_EQ(groups->GetItemAtIndex(0)->id, 7299102) << "the lower level first";
  EXPECT_EQ(groups->GetItemAtIndex(1)->id, 7299100) << "then by id";
  // The list is built once for each way of entering and then kept, which is why a test that adds
  // groups needs a uiEnterType that no earlier call has asked for.
  EXPECT_EQ(instances.InstanceGroupLibrary()->getInstanceGroupList(9), groups) << "the same list each time";
}

// The instance's own group decides, not the first group offered the same way.
TEST_F(Instances, EntriesAreJudgedByTheInstancesOwnGroup) {
  // Both groups allow one entry and share a way in. This one comes first by level and its entry is
  // spent below, so judging by the first group of that way would wrongly refuse.
  Tables().DuplicateGroup.Put({.id = 7299201, .unlockLevel = 1, .uiEnterType = 8, .groupTimes = 1});
  Tables().DuplicateGroup.Put({.id = 7299202, .unlockLevel = 2, .uiEnterType = 8, .groupTimes = 1});
  // With no limit on the instance itself, the group's count alone decides.
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299203, .groupID = 7299202, .dupTimes = -1});
  const uint32_t now = ServerClock::CurTime();
  Duplicate_UpdateRsp update;
  DuplicateGroupProto spent;
  spent.set_group_id(7299201);
  spent.set_enter_num(1);
  spent.set_last_fresh(now);
  update.group().Add(spent);
  // No enter_num is set, so it stays at 0 and the group's one entry is still free.
  DuplicateGroupProto fresh;
  fresh.set_group_id(7299202);
  fresh.set_last_fresh(now);
  update.group().Add(fresh);
  instances.InstanceInfoUpdate(update);
  EXPECT_TRUE(instances.hasTimes(instances.GetInstanceByID(7299203)));
  // hasTimes does more than answer: when it refuses, it also tells the player why. A yes must
  // therefore leave the screen silent.
  EXPECT_EQ(player.Alert(), "");
  // An instance whose group is in no table has only its own entries to judge by.
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299204, .groupID = 7299299, .dupTimes = -1});
  EXPECT_TRUE(instances.hasTimes(instances.GetInstanceByID(7299204)));
}

// With no entry left, an entry item that the bag lacks sends the player to the mall page that sells it, and says
// nothing more; with no item needed, or one the mall does not sell, it says that nothing is left.
TEST_F(Instances, NoEntryLeftAsksForTheMallsEnterItemOrSaysSo) {
  constexpr int kCoinPouch = 180100903;  // sold in the mall
  constexpr int kBoneKey = 7299391;      // sold nowhere
  Tables().ItemItem.Put({.id = kBoneKey, .name = "Bone key", .itemType = 2, .stackLimit = 1});
  const uint32_t now = ServerClock::CurTime();
  const std::pair<int, std::string> cases[] = {{kCoinPouch, "Look for one in the shop?"},
                                               {0, "No entries are left today."},
                                               {kBoneKey, "No entries are left today."}};
  // Each case uses a group id and, 50 above it, an instance id: group 7299301 with instance
  // 7299351, then 7299302 with 7299352, and so on.
  int id = 7299301;
  for (const auto& [item, said] : cases) {
    // Each its own way in, as the groups offered one way are listed once.
    Tables().DuplicateGroup.Put({.id = id, .unlockLevel = 1, .uiEnterType = id, .groupTimes = 1, .enterItemID = item});
    Tables().DuplicateDuplicate.Put({.duplicateID = id + 50, .groupID = id, .dupTimes = -1});
    Duplicate_UpdateRsp update;
    DuplicateGroupProto spent;
    spent.set_group_id(id);
    spent.set_enter_num(1);
    spent.set_last_fresh(now);
    update.group().Add(spent);
    instances.InstanceInfoUpdate(update);
    EXPECT_FALSE(instances.hasTimes(instances.GetInstanceByID(id + 50))) << item;
    EXPECT_THAT(player.Alert(), testing::HasSubstr(said)) << item;
    if (item == kCoinPouch) {
      // Looked at before Cancel is tapped, while the question is still up, so that a message shown
      // together with it would be seen.
      EXPECT_THAT(player.Texts(WinID::Msg), testing::IsEmpty()) << "the mall's question alone";
      player.Tap("Cancel");
    } else {
      RunSeconds(2);  // the message fades
    }
    ++id;
  }
  // Holding the entry item, the spent entries do not stop the player, and nothing is said.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "additem", {std::to_string(kCoinPouch), "1"}), 0u);
  // The item is given on the server's side, so it has to arrive in the player's bag before
  // hasTimes looks for it there.
  server.Settle();
  RunSeconds(2);  // the last message is gone
  // This is the first case's instance, 7299301 + 50, whose group asks for the coin pouch. Its
  // entry is still spent, so the yes comes from the item.
  EXPECT_TRUE(instances.hasTimes(instances.GetInstanceByID(7299351)));
  EXPECT_EQ(player.Alert(), "");
}

// Outside an instance a usable monster offers his button only to a player whose task names him.
TEST_F(Instances, OutsideAnInstanceAUsableMonsterOffersNothingWithoutATaskOfHis) {
  constexpr int kMiner = 7200503;
  SandboxWorld& world = SandboxWorld::Of(server);
  // The miner stands a metre and a half from the player, so that the missing button is due to the
  // missing task and not to the distance.
  const uint64_t miner = world.AddMonster(kMiner, world.PlayerPosition() + Vec3(1.5f, 0, 0))->id;
  // The monster is added on the server and must reach the client's actors first; otherwise the
  // empty list below would prove nothing.
  Await("the miner", [miner] { return bool(ActorMgr::Inst().FindActor(miner)); });
  instances.UpdatePlayerPos();
  EXPECT_TRUE(instances.MonsterEnterList().IsEmpty());
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(570130003));
}

TEST_F(Instances, TheTowerWindowShowsThreeFloorsAroundTheCurrentOne) {
  Listen();
  // Makes the given floor the current one and returns the ids that the window then shows, from the
  // top down, with 0 for an empty place.
  const auto ladder = [&](int floor) {
    Duplicate_LadderUpdate update;
    update.mutable_ladder_update().mutable_dup() = Single(floor, 0, ServerClock::CurTime());
    update.mutable_ladder_update().set_history_layer(2);
    instances.InstanceTowerUpdate(update);
    List<int> shown;
    for (const auto& item : instances.towerGroup()->TowerList()) shown.Add(item ? item->id : 0);
    return shown;
  };
  // The full list runs from the bottom floor up, while the window's list runs from the top down.
  ASSERT_EQ(instances.TowerList(), List<int>({kFloors[0], kFloors[1], kFloors[2], kFloors[3]}));
  EXPECT_EQ(ladder(kFloors[1]), List<int>({kFloors[2], kFloors[1], kFloors[0]}));
  List<int> again;
  for (const auto& item : instances.towerGroup()->TowerList()) again.Add(item ? item->id : 0);
  EXPECT_EQ(again, List<int>({kFloors[2], kFloors[1], kFloors[0]})) << "the same floor looked at again";
  EXPECT_EQ(instances.InstanceLibrary()->GetItemById(kFloors[1])->id, kFloors[1]) << "the current floor is kept whole";
  const auto window = instances.towerGroup()->TowerList();
  EXPECT_TRUE(window[0]->isUnlock && window[2]->isUnlock) << "the current floor is not the top";
  // At the top floor there is nothing above, so the first place is kept empty to hold the current
  // floor in the middle. At the bottom floor, further down, the list just ends after two.
  EXPECT_EQ(ladder(kFloors[3]), List<int>({0, kFloors[3], kFloors[2]}));
  // With the second floor current, the floors above and below it both had isUnlock set; with the
  // top floor current, the one below it does not.
  EXPECT_FALSE(instances.towerGroup()->TowerList()[2]->isUnlock);
  EXPECT_EQ(ladder(kFloors[0]), List<int>({kFloors[1], kFloors[0]}));
  // Floor 0 means that none is left to climb. The window then looks as it does at the top floor,
  // and isAllAttack tells the two apart.
  EXPECT_EQ(ladder(0), List<int>({0, kFloors[3], kFloors[2]})) << "cleared: the top floor stands";
  EXPECT_TRUE(instances.towerGroup()->isAllAttack);
  // Four calls of ladder raised four events; reading the window's list in between raised none.
  EXPECT_EQ(codes.Count(), 4);
  EXPECT_TRUE(codes.Exists([](auto code) { return code == InstanceMgr::InstanceRetnType::TowerUpdate; }));
  EXPECT_EQ(instances.CurTowerLayer(), 3);
}

TEST_F(Instances, AnEnterReplyFillsTheRunAndAResultCountsFromIt) {
  Listen();
  Duplicate_EnterRsp enter;
  enter.set_retcode(0);
  enter.set_duplicate_id(7200201);
  // Only the current hit points are sent, so they must serve as the maximum too.
  enter.set_tower_hp(500);
  enter.set_dup_sec(300);
  enter.set_relive_num(1);
  enter.animation().Add(4);
  DupFightDataProto fight;
  // Nobody with this id is in the team's list, so the damage row has to do with an empty name and
  // vocation 1 instead of being dropped.
  fight.set_cid(77);
  fight.set_atk(900);
  enter.fight_data().Add(fight);
  instances.InstanceEnterRetn(enter);
  EXPECT_EQ(instances.CurInstanceData()->towerMaxHp, 500) << "no maximum: the hit points are it";
  EXPECT_EQ(instances.reliveNum, 1);
  EXPECT_FALSE(instances.ResultData());
  const auto hurt = instances.SceneDataLib()->GetItemByID(77);
  ASSERT_TRUE(hurt);
  EXPECT_EQ(hurt->name(), "") << "no member record";
  EXPECT_EQ(hurt->vocation(), 1);
  ASSERT_FALSE(codes.IsEmpty());
  EXPECT_EQ(codes[0], InstanceMgr::InstanceRetnType::EnterRetn);

  // Only the animations that the instance announced are reported.
  server.ForgetRequests();
  instances.RequestAnimation(5);
  instances.RequestAnimation(4);
  EXPECT_EQ(server.Expect<Duplicate_AnimationReq>().animation_id(), 4);
  EXPECT_EQ(server.Unexpected<Duplicate_AnimationReq>(), 0);

  Duplicate_ResultRsp lost;
  // A result of 1 is a loss, as the check of iswin shows.
  lost.set_result(1);
  lost.set_duplicate_id(7200201);
  instances.InstanceResultRetn(lost);
  ASSERT_TRUE(instances.ResultData());
  EXPECT_FALSE(instances.ResultData()->iswin());
  EXPECT_EQ(instances.ResultData()->leftFailTime(), 10);
  RunSeconds(3);
  // Both counts run from the moment of the result: after three seconds, ten for the loss leaves 7
  // and the row's fifteen leaves 12.
  EXPECT_EQ(instances.ResultData()->leftFailTime(), 7);
  EXPECT_EQ(instances.ResultData()->leftTime(), 12) << "the row's fifteen seconds";
  EXPECT_EQ(codes.Last(), InstanceMgr::InstanceRetnType::InstanceResult) << "a loss raises the result too";
}

TEST_F(Instances, DropsMergeStacksAndAddTheTeamsOthers) {
  Tables().ItemItem.Put({.id = 7299301, .name = "Rat tail", .itemType = 2, .stackLimit = 99});
  Tables().ItemItem.Put({.id = 7299302, .name = "Bone", .itemType = 2, .stackLimit = 99});
  Tables().ItemItem.Put({.id = 7299303, .name = "Ring", .itemType = 2, .stackLimit = 1});
  const auto picked = [](uint32_t id, int count) {
    ItemProtoInfo item;
    item.set_item_id(id);
    item.set_item_num(count);
    return item;
  };
  Duplicate_DropRsp reply;
  DupSingleDropProto& mine = reply.mutable_info().drop_info().Emplace();
  mine.set_charid(5);
  // The length is given so that the string holds exactly three bytes. The byte 0xff never occurs
  // in UTF-8, so the name cannot be kept as it came.
  mine.set_name(std::string("Al\xff", 3));  // not UTF-8
  for (const auto& item :
       {picked(7299301, 2), picked(7299302, 1), picked(7299301, 3), picked(7299303, 1), picked(7299303, 1)}) {
    mine.pick().Add(item);
  }
  // The reply names only character 5, so this member, number 6, can get into the drops from the
  // team list alone.
  const auto member = New<InstanceCharInfoItem>();
  member->cid = 6;
  member->name = "Ada Brook";
  UITeamMgr::Inst().TeamInfoLib()->AddItem(member);
  instances.InstanceDropDataRetn(reply);
  const auto drops = instances.DropLib();
  ASSERT_EQ(drops->GetItemCount(), 2) << "the team's other member follows with nothing";
  const auto first = drops->GetItemAtIndex(0);
  EXPECT_TRUE(IsValidUtf8(first->name));
  List<std::pair<int, int>> items;
  for (const auto& item : first->list) items.Add({item->id(), item->num});
  // The two lots of tails, 2 and 3, become one stack of 5 in the first one's place. Rings stack to
  // 1, so each keeps a row of its own.
  EXPECT_EQ(items, (List<std::pair<int, int>>{{7299301, 5}, {7299302, 1}, {7299303, 1}, {7299303, 1}}));
  EXPECT_EQ(first->sortList().Count(), 3);
  EXPECT_EQ(drops->GetItemAtIndex(1)->name, "Ada Brook");
  EXPECT_TRUE(drops->GetItemAtIndex(1)->list.IsEmpty());
  // The team list belongs to a singleton, so the member is taken out again.
  UITeamMgr::Inst().TeamInfoLib()->ClearAll();
}

// At an instance's door without a team: a closed one says when it opens; a team instance that one may enter alone
// asks first, and one that wants more players offers to go in alone or to find a team.
TEST_F(Instances, ADoorWithoutATeamAsksHowToGoIn) {
  constexpr int kTeamGroup = 7299302;
  Tables().DuplicateGroup.Put(
      {.id = kTeamGroup, .name = "Two Halls", .groupType = 2, .uiEnterType = 1, .groupTimes = -1});
  Tables().DuplicateDuplicate.Put(
      {.duplicateID = 7299211, .duplicateName = "Far Hall", .groupID = kTeamGroup, .levelLimit = 99, .dupTimes = -1});
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299212,
                                   .duplicateName = "Near Hall",
                                   .groupID = kTeamGroup,
                                   .playerAmountLowerLimit = 1,
                                   .dupTimes = -1});
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299213,
                                   .duplicateName = "Wide Hall",
                                   .groupID = kTeamGroup,
                                   .playerAmountLowerLimit = 3,
                                   .TeamObjectID = 350100113,
                                   .dupTimes = -1});
  KnowInstanceGroups({kTeamGroup});
  server.Mute<Duplicate_EnterReq>();

  // The second argument is the area of the door and goes out as area_id; 0 stands for the instance
  // window, where no door was crossed.
  instances.EnterInstanceFromArea(7299211, 5);
  EXPECT_EQ(player.Alert(), "Opens at level 99.");
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);

  // Groups of types 2, 31 and 64 are for teams. Another type asks as well, since the walk that crossed its door may
  // have been on its way elsewhere; Cancel keeps the player out.
  for (const int type : {2, 31, 64, 1}) {
    // Replaces the group's row, so that the same door is tried under each type in turn.
    Tables().DuplicateGroup.Put(
        {.id = kTeamGroup, .name = "Two Halls", .groupType = type, .uiEnterType = 1, .groupTimes = -1});
    instances.EnterInstanceFromArea(7299212, 5);
    EXPECT_EQ(player.Alert(), "Enter Near Hall alone?") << type;
    EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0) << "not before the answer";
    player.Tap("OK");
    const auto alone = server.Expect<Duplicate_EnterReq>();
    EXPECT_EQ(alone.duplicate_id(), 7299212u);
    EXPECT_EQ(alone.area_id(), 5u);
  }
  instances.EnterInstanceFromArea(7299212, 5);
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);
  // The instance window's own Enter was the choice already.
  instances.EnterInstanceFromArea(7299212, 0);
  EXPECT_EQ(server.Expect<Duplicate_EnterReq>().area_id(), 0u);
  // The loop left the group at type 1; the questions below are those of a team's group.
  Tables().DuplicateGroup.Put(
      {.id = kTeamGroup, .name = "Two Halls", .groupType = 2, .uiEnterType = 1, .groupTimes = -1});

  // The question ends a walk that was taking the player there, and the quest it was for.
  PlayerAction::Start_task();
  PlayerAction::Start_mapfind();
  instances.EnterInstanceFromArea(7299213, 5);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_task));
  // The 3 is the row's playerAmountLowerLimit; Near Hall has 1 there and was asked about
  // differently.
  EXPECT_EQ(player.Alert(), "Wide Hall needs 3 players. Find a team?");
  player.Tap("Enter alone");
  EXPECT_EQ(server.Expect<Duplicate_EnterReq>().duplicate_id(), 7299213u);
  EXPECT_FALSE(player.Shows(WinID::FindTeam));
  instances.EnterInstanceFromArea(7299213, 5);
  player.Tap("Find a team");
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::FindTeam));
  // Closed so that the window's absence after Later, further down, speaks for that answer and not
  // for this one.
  player.Close(WinID::FindTeam);

  // A door for teams only offers what its question asks: a team, or not now.
  Tables().DuplicateGroup.Put(
      {.id = kTeamGroup, .name = "Two Halls", .groupType = 2, .uiEnterType = 3, .groupTimes = -1});
  // The same instance as before; only the group's uiEnterType went from 1 to 3, and that alone
  // takes away the choice to go in alone.
  instances.EnterInstanceFromArea(7299213, 5);
  EXPECT_EQ(player.Alert(), "Wide Hall needs 3 players. Find a team?");
  EXPECT_FALSE(player.CanTap("Enter alone"));
  player.Tap("Later");
  EXPECT_FALSE(player.Shows(WinID::Alert));
  EXPECT_FALSE(player.Shows(WinID::FindTeam));
  instances.EnterInstanceFromArea(7299213, 5);
  player.Tap("Find a team");
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::FindTeam));
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);
}

// An instance whose group belongs to an activity is entered through the activity.
TEST_F(Instances, AnActivitysInstanceIsEnteredThroughTheActivity) {
  Tables().DuplicateDuplicate.Put({.duplicateID = 7299221, .duplicateName = "Festival Hall", .groupID = 7299321});
  // The activity's typeArgs holds the instance's groupID, and through that number the instance is
  // known to belong to the activity.
  Tables().ActivityDaily.Put({.activeId = 7299401, .activeName = "Festival", .typeArgs = 7299321});
  server.Mute<EnterActivityReq>();
  instances.RequestEnterInstance(7299221, 0, 0);
  const auto entered = server.Expect<EnterActivityReq>();
  EXPECT_EQ(entered.activityId(), 7299401u);
  // The activity's request names the instance as well, and no plain enter request goes out beside
  // it.
  EXPECT_EQ(entered.dup_id(), 7299221);
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);
}

TEST_F(Instances, AFailedMemberIsNamedByTheReason) {
  Duplicate_RepyFailedReasonRsp reply;
  reply.set_char_name("Tomas Reed");
  reply.set_resason(748);
  instances.InstanceReplyFailedRsp(reply);
  EXPECT_EQ(player.Alert(), "Tomas Reed cannot enter from where they stand.");
  // Reason 0 must not touch the screen, so the alert of the reason before is still the one that
  // shows.
  reply.set_resason(0);
  instances.InstanceReplyFailedRsp(reply);
  EXPECT_EQ(player.Alert(), "Tomas Reed cannot enter from where they stand.") << "0 says nothing";
  reply.set_resason(710);
  instances.InstanceReplyFailedRsp(reply);
  EXPECT_EQ(player.Alert(), "Tomas Reed has no entries left today.");
  // The xxx in a row's text marks where the member's name goes.
  Tables().MsgError.Put({.id = -41, .content = "xxx is too far away"});
  reply.set_resason(-41);
  instances.InstanceReplyFailedRsp(reply);
  EXPECT_EQ(player.Alert(), "Tomas Reed is too far away") << "any other reason as the server's text, with the name";
}

// A room link is text that any player can post: only decimal int32 fields start a walk.
TEST(RoomLinks, FieldsParseStrictly) {
  struct Case {
    std::string_view link;
    bool parsed;
    List<int32_t> digits;
  };
  // A link is an instance, a room and then any number of digits, parted by semicolons; the first
  // two are required. 2147483648 is one more than an int32 holds, and -1 cannot be a room, which
  // is unsigned. Spaces and hexadecimal are refused too.
  const Case cases[] = {
      {"2001;15;1;2;3;4", true, {1, 2, 3, 4}},
      {"2001;15", true, {}},
      {"2001", false, {}},
      {"", false, {}},
      {"2001;15;x", false, {}},
      {"2001;15;2147483648", false, {}},
      {"2001; 15", false, {}},
      {"2001;-1", false, {}},
      {"0x10;15", false, {}},
  };
  for (const Case& c : cases) {
    int32_t duplicate = 0;
    uint32_t room = 0;
    // Starts with a stray 99, so that the link without digits passes only if the parser empties
    // the list first.
    List<int32_t> digits{99};
    EXPECT_EQ(UIGlobalEventLsn::ParseRoomLink(c.link, duplicate, room, digits), c.parsed) << c.link;
    // After a refusal the outputs are not looked at, so a caller should not count on what they
    // hold.
    if (!c.parsed) continue;
    EXPECT_EQ(duplicate, 2001);
    EXPECT_EQ(room, 15u);
    EXPECT_EQ(digits, c.digits) << c.link;
  }
}

}  // namespace
}  // namespace kelm
