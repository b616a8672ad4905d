// A new player's road through the game, by the main screen's buttons, the quest tracker and the NPCs alone, with no
// game master's word: the login and a new hero, the story from Edda to the keeper of each feature and level 20, a
// camp, a guild from the list, a dungeon in a room that someone looking for a group joins, a sale at the auction house
// that a buyer takes and whose money buys a mount in the mall, the mount ridden, and the festival's page. Each stop
// checks what the player sees and what the server was asked.
#include <gmock/gmock.h>

#include <set>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Link.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/BagShowUI.h"
#include "features/bag/windows/BindPlayerBagData.h"
#include "features/camp/CampMgr.h"
#include "features/guides/Unlocks.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/GuildHall.h"
#include "features/guild/windows/UIGuild.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/instances/rooms/RoomMemberItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/mounts/RideMgr.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/trade/auction/AuctionHouseUI.h"
#include "features/trade/auction/AuctionSellView.h"
#include "features/trade/auction/AuctionShelvesPanel.h"
#include "features/welfare/FestivalMgr.h"
#include "hud/tracker/MainTaskItemInfo.h"
#include "login/LoginMgr.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "protocol/Character.h"
#include "protocol/Festivals.h"
#include "protocol/Guild.h"
#include "protocol/Instances.h"
#include "protocol/Login.h"
#include "protocol/Missions.h"
#include "protocol/Trade.h"
#include "sandbox/server/SandboxAuction.h"
#include "sandbox/server/SandboxRooms.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/Property.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kOre = 180102001;
constexpr int kGreyPalfrey = 8600002;
constexpr int kLantern = 700100001;
constexpr int kRoomKeeper = 240150136;
constexpr int kGatekeeper = 140100005;
constexpr int kUnionSteward = 240189901;
constexpr int kSmith = 140100003;
constexpr int kArenaMaster = 240150190;
constexpr int kMarketKeeper = 140100002;
constexpr int kHerald = 240150180;
constexpr int kFirstOfTheStory = 910001;
constexpr int kBackToEdda = 910004;
constexpr int kLastOfTheStory = 910014;
constexpr uint32_t kPlayerKillingLevel = 20;
constexpr const char* kTalkButtons[] = {"Submit", "Accept", "Bar", "Skip"};
constexpr int kIdleSteps = 40;

class NewPlayer : public LoggingIn {
 protected:
  // As in the sandbox program, people who look for a group take a place in an open room, and the role knows nobody.
  NewPlayer() {
    SandboxRooms::Of(server).strangersJoin = true;
    server.State<Accounts>().newRolesHaveAcquaintances = false;
  }
  void Answered() {
    server.Settle();
    player.Settle();
  }
  void TapWhenReady(std::string_view what) {
    Await(what, [&] { return player.CanTap(what); });
    player.Tap(what);
  }
  void FromTheCharacterMenu(std::string_view entry) {
    if (!player.Find("CharacterMenu")) TapWhenReady("Portrait");
    player.Tap(entry);
    Answered();
  }
  uint32_t Attribute(PlayerAttr attribute) { return SandboxWorld::Of(server).PlayerAttribute(attribute); }

  void ANewHero() {
    Await("the news", [&] { return player.Sees("Its gates are open"); });
    player.Tap("Close");
    player.Type("Account", "newcomer");
    player.Tap("Log in");
    Await("a server", [&] { return player.Sees("Kelmford"); });
    TapWhenReady("Play");
    Await("role creation", [&] { return player.Sees("Choose your calling"); });
    player.Tap("Warrior").Tap("Man");
    TapWhenReady("Next");
    Await("the name step", [&] { return player.CanTap("Dice"); });
    player.Type("Name", "Brannock");
    player.Tap("Begin the journey");
    EXPECT_EQ(server.Expect<ProtoBuf::ClientCreateCharacterReq>().name(), "Brannock");
    Await("the world", IsInWorld);
    EXPECT_FALSE(player.Shows(WinID::UILogin));
    EXPECT_EQ(GameData::playerProperty()->name, "Brannock");
    EXPECT_EQ(GameData::playerProperty()->level(), 1u);
    player.Shot("new-player-1-world");
  }

  // The story's first entry in the tracker, held or on offer.
  Ref<MainTaskItemInfo> StoryEntry() {
    const Ref<Node> list = player.Find("Tracker/m_ContentTask");
    if (!list) return {};
    for (const Ref<BaseItem>& cell : list->GetComponent<ListItemContainer>()->GetAllShow()) {
      const auto entry = As<MainTaskItemInfo>(cell);
      if (entry && entry->getID() >= kFirstOfTheStory && entry->getID() <= kLastOfTheStory) return entry;
    }
    return {};
  }
  bool StoryDone() {
    return GameData::playerProperty()->level() >= kPlayerKillingLevel &&
           !SandboxTasks::Of(server).Playing(server).Find(kLastOfTheStory) && !StoryEntry();
  }
  // Each task of the story from its entry in the tracker: the hero walks there, talks, and fights on his own where
  // the task wants a kill.
  void FollowTheStory() {
    int tapped = 0;
    int idle = 0;  // steps with no talk, no walk and no fight
    for (int step = 0; step < 4000 && !StoryDone(); ++step) {
      // A talk goes on by its bar; its last page takes or hands in the task.
      const auto talking =
          std::ranges::find_if(kTalkButtons, [&](const char* button) { return player.CanTap(button); });
      if (talking != std::end(kTalkButtons)) {
        idle = 0;
        player.Tap(*talking);
        LetTimePass(0.25f);
        continue;
      }
      const Ref<MainTaskItemInfo> entry = StoryEntry();
      const std::string name = entry ? ConfigMgr::Inst().Task.GetData(entry->getID())->name : std::string();
      const bool reachable = entry && player.CanTap(name);
      if (reachable && entry->getID() != tapped) {
        tapped = entry->getID();
        player.Tap(name);
        idle = 0;
      } else if (reachable && ++idle > kIdleSteps) {
        // The run stopped short (a fight, a map change): the entry sets it going again.
        idle = 0;
        player.Tap(name);
      }
      if (ActorMgr::Inst().GetPlayerMain()->IsMove() || PlayerAction::Has(PlayerAction::enum_mapfind)) idle = 0;
      LetTimePass(0.25f);
    }
    if (!StoryDone()) player.Shot("new-player-story-stopped");
    ASSERT_TRUE(StoryDone()) << "the story stopped at " << tapped;
  }

  void ACamp() {
    FromTheCharacterMenu("Camp");
    ASSERT_TRUE(player.Shows(WinID::CampSelect));
    player.Tap("Dawn");
    EXPECT_TRUE(player.Sees("Join the camp of the dawn?"));
    player.Tap("Join");
    EXPECT_EQ(server.Expect<Camp_JoinReq>().type(), 1);
    Answered();
    ASSERT_TRUE(player.Shows(WinID::Camp));
    EXPECT_EQ(CampMgr::Inst().CampID(), 1);
    player.Close(WinID::Camp);
  }

  void AGuild() {
    FromTheCharacterMenu("Guild");
    ASSERT_TRUE(player.Shows(WinID::Guild));
    EXPECT_TRUE(player.Sees("Greenhollow"));
    player.Tap("Greenhollow");
    player.Tap("Apply");
    server.Expect<Union_JoinReq>();
    Answered();
    const Ref<GuildHall> hall = player.Window<UIGuild>(WinID::Guild)->VGuildHall;
    ASSERT_TRUE(hall->IsShown());
    EXPECT_EQ(hall->LGuildName->GetText(), "Greenhollow");
    EXPECT_TRUE(GuildData::Inst().IsInGuild());
    player.Shot("new-player-2-guild");
    player.Close(WinID::Guild);
    if (player.Find("CharacterMenu")) player.Tap("CharacterMenu/Close");
  }

  void ATeamDungeon() {
    // The main screen's Dungeons opens on the instances to go into alone; the Room Keeper leads to the rooms.
    TalkTo(kRoomKeeper);
    EXPECT_TRUE(player.Sees("Going down together? Make a room, or join one that has a place for you."));
    player.Tap("Rooms for going down together");
    Answered();
    ASSERT_TRUE(player.Shows(WinID::Instance));
    player.Tap("Sunken Crypt");
    player.Tap("Rooms");
    server.Expect<ProtoBuf::Room_ListReq>();
    Answered();
    player.Tap("Make a room");
    player.Tap("No");  // no password
    server.Expect<ProtoBuf::Room_CreateReq>();
    Answered();
    ASSERT_TRUE(RoomMgr::Inst().isInRoom());
    // Someone looking for a group takes the room's free place.
    const auto stranger = [] {
      return RoomMgr::Inst().CurRoom()->memLib->mList.Find([](const Ptr<RoomMemberItem>& slot) {
        return !slot->IsEmpty() && slot->playerid != GameData::playerProperty()->id;
      });
    };
    Await("someone looking for a group", [&] { return bool(stranger()); });
    player.Settle();
    EXPECT_TRUE(player.Sees(stranger()->name));
    player.Shot("new-player-3-room");
    player.Tap("Begin");
    server.Expect<ProtoBuf::Duplicate_EnterReq>();
    Answered();
    Await("the crypt", [] { return IsInWorld() && SceneMgr::Inst().IsDuplicate(); });
    // The loading picture fades after the map is in.
    Await("the crypt's leave button", [&] { return player.CanTap("LeaveInstance"); });
    player.Shot("new-player-4-crypt");
    player.Tap("LeaveInstance");
    EXPECT_EQ(player.Alert(), "Leave this instance?");
    player.Tap("Exit");
    server.Expect<ProtoBuf::Duplicate_LeaveReq>();
    Await("the field", [] { return IsInWorld() && !SceneMgr::Inst().IsDuplicate(); });
  }

  // Ore from the bag goes on sale; a bot buys it, and the diamonds come in.
  void ASale() {
    const uint32_t diamonds = Attribute(PlayerAttr::P_DIAMOND);
    TapWhenReady("Bag");
    ASSERT_TRUE(player.Shows(WinID::Package));
    RunFrames(2);
    player.Settle();
    ListItemContainer& cells =
        *player.Window<BagShowUI>(WinID::BagShow)->GetComponent<BindPlayerBagData>()->m_Container;
    const int index = cells.m_ItemDatas.FindIndex([](const Any& data) { return As<BagItem>(data)->id() == kOre; });
    ASSERT_GE(index, 0);
    player.Tap(cells.getBaseItem(index)->GetNode());
    if (!player.CanTap("Consign")) player.Tap("More");
    player.Tap("Consign");
    Answered();
    const Ref<AuctionHouseUI> house = player.Window<AuctionHouseUI>(WinID::AuctionHouse);
    ASSERT_TRUE(house);
    const Ref<AuctionShelvesPanel> panel = house->SellViewInst->ShelvesPanel;
    ASSERT_TRUE(panel->IsActiveSelf());
    player.Tap("BtnMax").Tap("BtnShelves");
    const auto listed = server.Expect<ProtoBuf::AuctioneerSaleItemReq>();
    Answered();
    EXPECT_THAT(player.Alert(), testing::StartsWith("On sale: Iron Ore"));
    EXPECT_EQ(house->SellViewInst->LTitle->GetText(), "On sale 1/30");
    const uint64_t total = static_cast<uint64_t>(panel->FinalPrice) * listed.itemnum();
    player.Shot("new-player-5-sale");
    // Another player buys the ore at the price that the house suggests, after a while.
    EXPECT_EQ(panel->FinalPrice, SandboxAuction::RuleOf(kOre, 0).sellPrice);
    LetTimePass(SandboxAuction::kBotBuysAfter + 1);
    Answered();
    EXPECT_EQ(Attribute(PlayerAttr::P_DIAMOND), diamonds + SandboxAuction::Proceeds(total));
    player.Close(WinID::AuctionHouse);
    player.Close(WinID::Package);
  }

  void AMount() {
    player.Tap("Mall");
    player.Tap("Mounts");
    Answered();
    player.Tap("Grey Palfrey");
    player.Tap("Buy");
    ASSERT_THAT(player.Alert(), HasSubstr("Grey Palfrey (seven days)"));
    const uint32_t diamonds = Attribute(PlayerAttr::P_DIAMOND);
    player.Tap("Pay");
    server.Expect<ProtoBuf::Mall_BuyReq>();
    Answered();
    EXPECT_EQ(Attribute(PlayerAttr::P_DIAMOND), diamonds - 60) << "paid with the auction's diamonds";
    EXPECT_EQ(RideMgr::Inst().GetRieInfo(kGreyPalfrey)->unlockState, 1);
    ASSERT_TRUE(player.Shows(WinID::Surface));
    Await("the bought mount in Looks", [&] { return player.CanTap("Ride"); });
    player.Shot("new-player-6-mount");
    // Two taps on Ride: the answer to the first closes Looks, and the second, just after it, comes to nothing rather
    // than land on the Mall's Buy that Looks covered.
    const Vec2 ride = ScreenPointOf(*player.Find("Ride"));
    TapAt(ride);
    EXPECT_EQ(server.Expect<ProtoBuf::PlayerMountHorseReq>().horse_id(), static_cast<uint32_t>(kGreyPalfrey));
    server.Settle();
    ASSERT_FALSE(player.Shows(WinID::Surface));
    TapAt(ride);
    Answered();
    EXPECT_FALSE(player.Shows(WinID::Alert)) << player.Alert();
    EXPECT_EQ(RideMgr::Inst().idUse(), kGreyPalfrey);
    EXPECT_EQ(GameData::player()->GetProperty()->resRide, "Model/mount/horse_grey");
    player.Close(WinID::Mall);
    player.Shot("new-player-6-ridden");
  }

  void AFestival() {
    const auto icon = FestivalMgr::Inst().FestivalDict.Find(kLantern);
    ASSERT_TRUE(icon) << "the festival's icon on the main screen";
    server.ForgetRequests();
    player.Tap(*icon);
    EXPECT_EQ(server.Expect<ProtoBuf::FestivalInfoReq>().festival_id(), static_cast<uint32_t>(kLantern));
    Answered();
    ASSERT_TRUE(player.Shows(WinID::Festival));
    EXPECT_TRUE(player.Sees("Log in on each day of the festival."));
    player.Shot("new-player-7-festival");
  }
};

JOURNEY(NewPlayer, NewPlayerFromTheLoginToAGuildADungeonASaleAMountAndAFestival) {
  ANewHero();
  FollowTheStory();
  player.Shot("new-player-story-done");
  ACamp();
  AGuild();
  ATeamDungeon();
  ASale();
  AMount();
  AFestival();
}

// The story's tasks, handed in one after the other as a player would: at every level that they bring, each function
// whose level the role has is open, and at the story's end only what waits for a level past it is still locked.
// Each feature's keeper stands where a task of the story leads, and offers his feature.
JOURNEY(InWorld, TheStoryOpensEveryFunctionAtItsLevelAndLeadsToTheKeeperOfEachFeature) {
  std::set<int> handedIn;
  // A row that names a task waits for its hand-in besides the level.
  const auto lockedAtTheirLevel = [&] {
    const uint32_t level = GameData::playerProperty()->level();
    List<std::string> locked;
    for (const auto& row : ConfigMgr::Inst().FunctionunlockFunctionUnlock.configs()) {
      const std::optional<int> task = ParseInt(Trim(row->taskid));
      if (task && !handedIn.contains(*task)) continue;
      if (std::cmp_less_equal(row->unlockLevel, level) &&
          !Utility::IsOpenSystem(FunctionUnlock_ID_TYPE(row->functionId), false)) {
        locked.Add(Format("{0} at level {1}", row->functionName, level));
      }
    }
    return locked;
  };
  SandboxTasks::Role& tasks = SandboxTasks::Of(server).Playing(server);
  uint32_t reached = 1;
  for (int id = kFirstOfTheStory; id <= kLastOfTheStory; ++id) {
    const auto row = ConfigMgr::Inst().Task.GetData(id);
    ASSERT_TRUE(row) << id;
    if (!tasks.Find(static_cast<uint32_t>(id))) tasks.Accept(server, static_cast<uint32_t>(id));
    // Its steps done, as the server counts them.
    tasks.Advance(server, [](const CItemInfo&) { return true; }, 1'000);
    Await(row->name, [&] {
      const Ptr<TaskItemData> held = TaskMgr::Inst().GetTask(id);
      return held && held->status() == enumTaskStatus::Complete;
    });
    TaskNet::TrySubmit(id, 0);
    server.Settle();
    player.Settle();
    EXPECT_FALSE(tasks.Find(static_cast<uint32_t>(id))) << "handed in: " << row->name;
    handedIn.insert(id);
    if (id == kBackToEdda) EXPECT_THAT(lockedAtTheirLevel(), testing::IsEmpty()) << "what waited for Edda";
    if (GameData::playerProperty()->level() == reached) continue;
    reached = GameData::playerProperty()->level();
    EXPECT_THAT(lockedAtTheirLevel(), testing::IsEmpty());
  }
  EXPECT_EQ(reached, kPlayerKillingLevel) << "the story brings the level of the last entry of the main screen";
  List<std::string> later;
  for (const auto& row : ConfigMgr::Inst().FunctionunlockFunctionUnlock.configs()) {
    if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE(row->functionId), false)) later.Add(row->functionName);
  }
  EXPECT_THAT(later, testing::ElementsAre("High emblems")) << "the emblems' last grade waits for level 30";

  // The keeper of each feature, whom a task of the story names, and what he offers.
  struct Keeper {
    const char* feature;
    int npc;
  };
  constexpr Keeper kKeepers[] = {{"camp", kGatekeeper},       {"guild", kUnionSteward},         {"crafts", kSmith},
                                 {"arena", kArenaMaster},     {"auction house", kMarketKeeper}, {"rooms", kRoomKeeper},
                                 {"herald's events", kHerald}};
  for (const Keeper& keeper : kKeepers) {
    bool named = false;
    for (int id = kFirstOfTheStory; id <= kLastOfTheStory; ++id) {
      named = named || ConfigMgr::Inst().Task.GetData(id)->subnpc == keeper.npc;
    }
    EXPECT_TRUE(named) << "no task of the story leads to the " << keeper.feature;
    bool offers = false;
    for (const auto& link : ConfigMgr::Inst().LinkLink.configs()) {
      offers = offers || (link->linkNPC == std::to_string(keeper.npc) && link->functionType != 0);
    }
    EXPECT_TRUE(offers) << "the keeper of the " << keeper.feature << " offers nothing";
  }
}

}  // namespace
}  // namespace kelm
