// The guild's totems and its war from a player's side: lighting the ring and raising its level, praying, swapping a
// totem with a member and the day's end; signing the guild up at the marshal, entering the field, the battle's panel,
// the officers' commands, a death and its relive, and the outcome.
#include <gmock/gmock.h>

#include <algorithm>

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Guild.h"
#include "config/tables/Msg.h"
#include "config/tables/Role.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/totems/GuildTotemMgr.h"
#include "features/guild/totems/UIGuildTotem.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "features/guild/war/UIGuildCombatRank.h"
#include "features/guild/war/UIGuildCombatRelive.h"
#include "features/guild/war/UIGuildCombatResult.h"
#include "features/guild/war/UIGuildCombatSignUp.h"
#include "features/guild/windows/UIGuild.h"
#include "features/instances/InstanceMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/GuildAffairs.h"
#include "protocol/GuildWar.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGuildRoster.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/lists/NormalItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// Item ids the totem journey puts in the bag. Ten of kEmber are given, which is the count the
// power page shows for item1.
constexpr uint32_t kEmber = 180116202;
constexpr uint32_t kHeart = 180116203;
// The map the role starts on, and below it the NPC that the war journey talks to for signing up
// and for entering.
constexpr int kGuildhold = 210189001;
constexpr int kMarshal = 240189903;

// What the player reads of a refusal.
std::string Said(ERetCode code) {
  // A code without a row in the message table comes back as "error:" and its number, so a failed
  // comparison still names the code.
  const auto row = ConfigMgr::GetMsgErrorCfg(static_cast<int>(code));
  return row ? row->content : Format("error:{0}", static_cast<int>(code));
}

// Puts a levelled, funded role in the world at the head of the guild Riverwatch before a journey's
// body runs. The role's fields are written first, then the world is entered, and the guild comes
// last because Gm needs a connected peer to act for.
class GuildMember : public LoggingIn {
 protected:
  // The index is the count of points already lit in the totem ring. With 0 nothing is lit; with 11
  // the points 0 to 10 are, and itemList[11] is the next.
  explicit GuildMember(uint32_t index = 0) : LoggingIn(LoginScene::Skipped) {
    Role().JoinCamp(1);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 30);
    Role().SetAttribute(PlayerAttr::P_GOLD, 100'000);
    Role().info.set_tutenIndex(index);
    Role().info.set_mapId(kGuildhold);
    Role().info.set_posX(27);
    Role().info.set_posZ(25);
    EnterWorld();
    Gm("guildlead", {"Riverwatch"});
    // Requests sent during the login and the guild's founding are dropped here, so a later Expect
    // is met by what the journey itself does.
    server.ForgetRequests();
  }
  // Runs a verb straight in the sandbox for the connected peer, with no tap. The server settles
  // before the player, so that what the verb sends out has reached the client when this returns.
  void Gm(const std::string& verb, const List<std::string>& args) {
    GmVerbs::Run(server, *server.Peer(), verb, args);
    server.Settle();
    player.Settle();
  }
  void Give(uint32_t item, int count) {
    BagRows::Stock(server, item, count);
    player.Settle();
  }
  // One full round trip: the tap sends, the server answers, the client takes the answer in. An
  // expectation right after an Act therefore reads the state after the reply, and swapping the two
  // Settle calls would read it too early.
  void Act(const Ref<Node>& what) {
    player.Tap(what);
    server.Settle();
    player.Settle();
  }
  // The same round trip for a node given by name. A path such as "UIGuildCombatRank/Close" picks
  // one window's button where several windows have one of that name.
  void Act(std::string_view what) {
    player.Tap(what);
    server.Settle();
    player.Settle();
  }
  // The enum's value is the index into the window's pages. It goes through UIGuildTotem::inst, so
  // the totem window has to be open before this is called.
  template <class Page>
  static Ref<Page> PageOf(UITotemPage page) {
    return UIGuildTotem::inst->pages[static_cast<int>(page)]->GetComponent<Page>();
  }
};

// Starts one point short of a full ring, so a single lighting completes it and makes the upgrade
// available.
class TotemKeeper : public GuildMember {
 protected:
  TotemKeeper() : GuildMember(11) {}
};

// The steps build on each other: the ring is completed and raised, the prayer brings totems, these
// are offered in the swap, and their number picks the row on the reward page. The day's end comes
// last because it takes the totems away.
JOURNEY(TotemKeeper, GuildTotemsLitPrayedForAndSwapped) {
  Give(kEmber, 10);
  Give(kHeart, 3);
  // The hall's totem button.
  if (!player.Find("CharacterMenu")) player.Tap("Portrait");
  Act("Guild");
  ASSERT_TRUE(player.Shows(WinID::Guild));
  Act("Totems");
  ASSERT_TRUE(player.Shows(WinID::GuildTotem));
  // Opening the window is what asks the server for the totems; the labels checked below are filled
  // from the answer.
  server.Expect<UnionCharTotemInfoReq>();
  const auto power = PageOf<UITotemPower>(UITotemPage::Power);
  EXPECT_EQ(power->totemLevel->GetText(), "Lv 0");
  // The sprite tells a point's state: tuteng_daidl is the one to be lit next, tuteng_dl is lit,
  // and tuteng_bukdl cannot be lit yet.
  EXPECT_EQ(power->itemList[11]->icon->SpriteName(), "tuteng_daidl");
  // GetText gives the raw text with its colour markup, so the expected string carries it too. The
  // role's level of 30 meets this 1 for lighting and the 5 asked for the upgrade.
  EXPECT_EQ(power->requestLevel->GetText(), "[ffffff]1[-]");
  EXPECT_EQ(power->item1->numObj->GetText(), "10");
  player.Shot("guild-totems-ring");

  // The last point of the level, then the upgrade.
  Act(power->btnLight->GetNode());
  EXPECT_EQ(power->itemList[11]->icon->SpriteName(), "tuteng_dl");
  EXPECT_TRUE(power->lineRoot->Child(UITotemPower::kClosingLine)->IsActiveSelf());
  // An assert, since the journey cannot go on without the button that the completed ring brings
  // up.
  ASSERT_TRUE(power->btnUpgrade->IsShown());
  EXPECT_EQ(power->requestLevel->GetText(), "[ffffff]5[-]");
  Act(power->btnUpgrade->GetNode());
  // The upgrade plays an effect, and this flag is up while it runs. The 3.2 seconds that follow
  // have to outlast it.
  EXPECT_TRUE(power->efxing);
  LetTimePass(3.2f);
  player.Settle();
  EXPECT_FALSE(power->efxing);
  EXPECT_EQ(power->totemLevel->GetText(), "Lv 1");
  // The ring starts over at the new level: point 0 is the next to light and point 1 waits for it.
  EXPECT_EQ(power->itemList[0]->icon->SpriteName(), "tuteng_daidl");
  EXPECT_EQ(power->itemList[1]->icon->SpriteName(), "tuteng_bukdl");
  EXPECT_EQ(GuildTotemMgr::Inst().PowerLevel, 1U);

  // A normal prayer; the advanced one, without incense, offers the mall.
  UIGuildTotem::ShowPage(UITotemPage::Pray);
  player.Settle();
  const auto pray = PageOf<UITotemPray>(UITotemPage::Pray);
  Act(pray->btnNormal->GetNode());
  ASSERT_TRUE(pray->rewardPanel->IsActiveSelf());
  EXPECT_EQ(pray->rewardList->m_ItemDatas.Count(), 3);
  player.Shot("guild-totems-prayed");
  // The handler is called directly because the reward panel is still up. The second prayer of the
  // day must end in a refusal.
  pray->OnClickNormal();
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "You have prayed so today already.");
  // Hidden by hand, so that the advanced prayer's button can be tapped next.
  pray->rewardPanel->SetActive(false);
  Act(pray->btnAdvance->GetNode());
  EXPECT_TRUE(player.Sees("You have no Blessing Incense. Look for one in the shop?"));
  Act("Cancel");
  // Calls the result handler without a prayer, to have a result to close. Closing it leads on to
  // the exchange page, which is why no ShowPage comes before the check below.
  pray->UITotemPray_OnPrayResult();
  player.Settle();
  Act("Result/Close");
  const auto swap = PageOf<UITotemExchange>(UITotemPage::Exchange);
  ASSERT_TRUE(swap->IsShown());

  // The member rows: swap where both sides have something to give.
  ASSERT_GT(swap->memberList->m_ItemDatas.Count(), 0);
  // The player's own totems have no place among the members to swap with.
  EXPECT_FALSE(GuildTotemMgr::Inst().MemberTotem().Exists(
      [&](const ProtoBuf::UnionMemTotemProto& member) { return member.cid() == Role().info.playerId(); }));
  // Stays -1 until a row with a visible swap button turns up, and the loop stops at the first.
  // Rows without a cell are passed over.
  int row = -1;
  for (int i = 0; i < swap->memberList->m_ItemDatas.Count() && row < 0; ++i) {
    const auto cell = swap->memberList->CellAt<UIMemberTotemItem>(i);
    if (cell && cell->buttons[UIMemberTotemItem::kSwap]->IsActiveSelf()) row = i;
  }
  // Stops here if no row was found, as -1 would be used as an index below.
  ASSERT_GE(row, 0) << "no member to swap with";
  player.Shot("guild-totems-swap");
  const auto member = swap->memberList->CellAt<UIMemberTotemItem>(row);
  Act(member->buttons[UIMemberTotemItem::kSwap]->GetNode());
  ASSERT_TRUE(swap->exchangePanel->IsActiveSelf());
  player.Shot("guild-totems-swap-panel");
  // Gives the first cell of a list that may be chosen, or an empty Ref when there is none, which
  // the assert below catches.
  const auto pick = [](const Ref<NormalItemContainer>& list) {
    for (int i = 0; i < list->m_ItemDatas.Count(); ++i) {
      if (const auto cell = list->CellAt<UITotemItem>(i); cell && cell->canSelect) return cell;
    }
    // The empty Ref is spelled out with its type because the returns of a lambda must deduce to
    // the same one; nullptr would not compile.
    return Ref<UITotemItem>();
  };
  const auto mine = pick(swap->selfList);
  const auto theirs = pick(swap->otherList);
  ASSERT_TRUE(mine && theirs);
  // A swap takes one totem from each side, so both are picked before it is confirmed.
  Act(mine->GetNode());
  Act(theirs->GetNode());
  Act("Confirm");
  EXPECT_EQ(player.Alert(), "The totems have been swapped.");
  EXPECT_FALSE(swap->exchangePanel->IsActiveSelf());
  // The cell is asked for again by its row, so this reads what the list shows after the swap.
  EXPECT_TRUE(swap->memberList->CellAt<UIMemberTotemItem>(row)->buttons[UIMemberTotemItem::kDone]->IsActiveSelf());

  // The reward page lights the row of the collection.
  const int held = GuildTotemMgr::Inst().MyTotem().Count();
  // The count is taken after the swap and before the day ends, when the totems are still held.
  UIGuildTotem::ShowPage(UITotemPage::Reward);
  player.Settle();
  const auto reward = PageOf<UITotemReward>(UITotemPage::Reward);
  // Guards the index below. The rows begin at three totems: holding 3 lights row 0, holding 5
  // lights row 2.
  ASSERT_GE(held, 3);
  EXPECT_TRUE(reward->list->CellAt<UITotemRewardListItem>(held - 3)->select->IsActiveSelf());
  player.Shot("guild-totems-rewards");

  // The day ends: no totems, and the swap page is empty.
  UIGuildTotem::ShowPage(UITotemPage::Exchange);
  server.Settle();
  player.Settle();
  EXPECT_EQ(swap->pageInfo->GetText(), "1/2");
  // The next page holds the other members: each of the guild's once, the player never.
  List<uint64_t> listed;
  // MemberTotem holds one page at a time, so the first page's ids are kept before turning to the
  // next.
  for (const auto& mate : GuildTotemMgr::Inst().MemberTotem()) listed.Add(mate.cid());
  Act("Next");
  EXPECT_EQ(swap->pageInfo->GetText(), "2/2");
  // Each id is added after its check, so a member listed twice on this page is caught as well as
  // one carried over from the first.
  for (const auto& mate : GuildTotemMgr::Inst().MemberTotem()) {
    EXPECT_FALSE(listed.Contains(mate.cid())) << mate.name();
    listed.Add(mate.cid());
  }
  // Both pages together make up the roster less the player: a guild of 12 would list 11.
  EXPECT_EQ(listed.Count(), SandboxGuildRoster::OfPlayingRole(server)->members.Count() - 1);
  const auto guild = SandboxGuildRoster::OfPlayingRole(server);
  // The loop goes by index because entry i of the data and cell i of the list have to describe the
  // same mate.
  for (int i = 0; i < GuildTotemMgr::Inst().MemberTotem().Count(); ++i) {
    const auto& mate = GuildTotemMgr::Inst().MemberTotem()[i];
    const auto* roster = guild->Member(mate.cid());
    ASSERT_TRUE(roster);
    EXPECT_EQ(mate.name(), roster->name);
    // The row's picture is the mate's profession and sex.
    const auto born = ConfigMgrEx::GetBornConfig(roster->prof, roster->sex);
    ASSERT_TRUE(born);
    EXPECT_EQ(swap->memberList->CellAt<UIMemberTotemItem>(i)->icon->SpriteName(), born->icons);
  }
  EXPECT_FALSE(listed.Contains(Role().info.playerId()));
  // The window stays open on the exchange page, so the checks below also show that it refreshes by
  // itself. An empty list still counts as one page, "1/1".
  Gm("totemday", {});
  EXPECT_TRUE(GuildTotemMgr::Inst().MyTotem().IsEmpty());
  EXPECT_EQ(swap->pageInfo->GetText(), "1/1");
  EXPECT_TRUE(swap->btnWant->IsShown());
}

// Keeps the default index of 0, as the war does not touch the ring. The base constructor has
// finished by the time the clock is set, so the role is already in the world when the time jumps.
class WarOfficer : public GuildMember {
 protected:
  WarOfficer() {
    // Saturday afternoon: the sign-up is open.
    Clock::Simulate(DateTime(2026, 12, 26, 14, 0));
    player.Settle();
  }
};

// The simulated clock drives the phases: sign-up on Saturday, entry on Sunday at 11:50, battle
// from noon. Each jump is followed by a settle, a wait or a round trip before the new phase is
// checked.
JOURNEY(WarOfficer, GuildWarSignedUpForEnteredFoughtAndEnded) {
  TalkTo(kMarshal);
  EXPECT_TRUE(player.Sees("Sign up for the guild war"));
  EXPECT_FALSE(player.Sees("Enter the guild war"));
  Act("Sign up for the guild war");
  ASSERT_TRUE(player.Shows(WinID::GuildCombatSignup));
  const auto signup = player.Window<UIGuildCombatSignUp>(WinID::GuildCombatSignup);
  // Three guilds are signed up beforehand and the player's own row is hidden. Signing up makes it
  // four, with Riverwatch in fourth place.
  EXPECT_EQ(signup->list->m_ItemDatas.Count(), 3);
  EXPECT_FALSE(signup->selfInfo->IsActiveSelf());
  EXPECT_TRUE(signup->list->CellAt<UIGuildCombatSignUpItem>(0)->rankIcon->IsActiveSelf());
  Act("SignUp");
  server.Expect<UnionWarEnrollReq>();
  ASSERT_EQ(signup->list->m_ItemDatas.Count(), 4);
  ASSERT_TRUE(signup->selfInfo->IsActiveSelf());
  EXPECT_EQ(signup->selfInfo->guildName->GetText(), "Riverwatch");
  EXPECT_EQ(signup->selfInfo->rankNum->GetText(), "4");
  EXPECT_EQ(signup->selfInfo->leaderName->GetText(), "Aldric");
  const auto guild = SandboxGuildRoster::OfPlayingRole(server);
  ASSERT_TRUE(guild);
  EXPECT_EQ(signup->selfInfo->level->GetText(), ToText(guild->level));
  EXPECT_EQ(signup->selfInfo->members->GetText(), ToText(guild->members.Count()));
  // The points follow from the guild's level: a level 3 guild would show 1000 + 300 = 1300.
  EXPECT_EQ(signup->selfInfo->points->GetText(), ToText(1000 + 100 * guild->level));
  EXPECT_EQ(signup->selfInfo->fight->GetText(), ToText(SandboxGuildRoster::OfPlayingRole(server)->Fight()));
  player.Shot("guild-war-signup");
  // Once is enough: a second sign-up is refused and the list stays.
  server.ForgetRequests();
  Act("SignUp");
  EXPECT_EQ(player.Alert(), Said(ERetCode::RET_UNION_IN_UNION_WAR_ACT));
  EXPECT_EQ(server.Unexpected<UnionWarEnrollListReq>(), 0);
  EXPECT_EQ(signup->list->m_ItemDatas.Count(), 4);
  // The message goes first, then the sign-up, then the NPC's dialogue, so that the next talk opens
  // with the choices of the new hour.
  player.Close(WinID::Msg);
  Act("UIGuildCombatSignup/Close");
  EXPECT_FALSE(player.Shows(WinID::GuildCombatSignup));
  player.Close(WinID::NPC);

  // Sunday before noon: the field is open, and the battle begins at noon.
  Clock::Simulate(DateTime(2026, 12, 27, 11, 50));
  player.Settle();
  TalkTo(kMarshal);
  Act("Enter the guild war");
  ASSERT_TRUE(player.Shows(WinID::GuildCombatEnter));
  const auto enter = player.Window<UIGuildCombatEnter>(WinID::GuildCombatEnter);
  ASSERT_TRUE(enter->self->IsActiveSelf());
  EXPECT_EQ(enter->self->t1->GetText(), "Riverwatch");
  EXPECT_EQ(enter->self->t2->GetText(), "Stormcrows");
  // Four guilds make two pairings. The player's own is shown in self, which leaves one for the
  // list.
  EXPECT_EQ(enter->list->m_ItemDatas.Count(), 1);
  EXPECT_THAT(enter->desc->GetText(), testing::HasSubstr("Destroy the enemy base"));
  player.Shot("guild-war-enter");
  // Sets the client's flag without forming a team. It has to be cleared again below, or the second
  // Enter would be refused too.
  UITeamMgr::Inst().isHaveTeam = true;
  Act("Enter");
  EXPECT_EQ(player.Alert(), "Leave your team before you enter the guild war.");
  UITeamMgr::Inst().isHaveTeam = false;
  Act("Enter");
  // Changing maps takes longer than one settle, so this waits until the instance is the guild
  // war's and the role stands in it.
  Await("the guild war's field", [] { return InstanceMgr::Inst().IsGuildCombatInstance() && IsInWorld(); });
  Await("the field's panel", [&] { return player.CanTap("Sides"); });

  // The panel of the field: both guilds, their towers and bases, and the clock to the start.
  const auto tip = player.Find("UIGuildCombatTip")->GetComponent<UIGuildCombatTip>();
  ASSERT_TRUE(tip && tip->IsShown());
  // The panel can be there before its names are, so the wait is for the text itself before
  // anything is compared.
  Await("both sides on the panel", [&] { return !tip->bName->GetText().empty(); });
  player.Shot("guild-war-field");
  EXPECT_EQ(tip->bName->GetText(), "Riverwatch");
  EXPECT_EQ(tip->rName->GetText(), "Stormcrows");
  EXPECT_EQ(tip->bBase->GetText(), "100.00%");
  EXPECT_EQ(tip->bTowers->GetText(), "2");
  EXPECT_EQ(tip->gTimeDesc->GetText(), "Begins in");
  // From 11:50 to noon is ten minutes, or nine and some seconds once loading has used up a little.
  EXPECT_THAT(tip->gTime->GetText(), testing::ContainsRegex("(9|10) min"));
  Act("Sides");
  ASSERT_TRUE(player.Shows(WinID::GuildCombatRank));
  server.Settle();
  player.Settle();
  const auto rank = player.Window<UIGuildCombatRank>(WinID::GuildCombatRank);
  EXPECT_EQ(rank->left->gname->GetText(), "Riverwatch");
  EXPECT_TRUE(rank->left->btnRepair->IsShown());
  EXPECT_TRUE(rank->left->self->IsActiveSelf());
  // The own side is the mates on line, who are in the field; the enemy's is its whole guild.
  const auto own = SandboxGuildRoster::OfPlayingRole(server);
  ASSERT_TRUE(own);
  const int onLine = own->members.Where([](const SandboxGuildRoster::Mate& mate) { return mate.online; }).Count();
  // Someone must be off line, or the next check could not tell the mates on line from the whole
  // guild.
  ASSERT_LT(onLine, own->members.Count());
  EXPECT_EQ(rank->left->list->m_ItemDatas.Count(), onLine);
  EXPECT_EQ(rank->left->attends->GetText(), ToText(onLine));
  const auto enemy =
      SandboxGuildRoster::All(server).Find([](const SandboxGuildRoster& guild) { return guild.name == "Stormcrows"; });
  EXPECT_EQ(rank->right->list->m_ItemDatas.Count(), enemy.members.Count());
  // The side's totals are its fighters' own, and a fighter's row shows the mate's level.
  uint32_t enemyKills = 0, best = 0;
  // Kills add up over the side, while the combo is the best single run: fighters with 3 and 4
  // kills and runs of 2 and 3 give 7 and 3.
  for (const UnionWarMember& fighter : GuildCombatMgr::Inst().CurrentInfo->redSide().member()) {
    enemyKills += fighter.killNum();
    best = std::max(best, fighter.maxContinuousKill());
  }
  // Keeps the comparison of totals from passing on a side with nothing but zeros.
  EXPECT_GT(enemyKills, 0u);
  EXPECT_EQ(rank->right->kills->GetText(), ToText(enemyKills));
  EXPECT_EQ(rank->right->combos->GetText(), ToText(best));
  // The row's data has the fighter's id, and the level to compare with is looked up in the roster
  // by that id.
  const auto first = As<ProtoBuf::UnionWarMember>(rank->right->list->m_ItemDatas[0]);
  ASSERT_TRUE(first);
  const auto* mate = enemy.Member(first->charId());
  ASSERT_TRUE(mate);
  EXPECT_EQ(rank->right->list->CellAt<UIGuildCombatRankItem>(0)->rlevel->GetText(), ToText(mate->level));
  player.Shot("guild-war-rank");
  Act("Repair");
  EXPECT_EQ(player.Alert(), "The battle has not begun yet.");

  // After noon the commands ask first.
  Clock::Simulate(DateTime(2026, 12, 27, 12, 1));
  LetTimePass(1.2f);
  EXPECT_EQ(tip->gTimeDesc->GetText(), "Ends in");
  // The battle ends at 13:00, so a minute past noon leaves 59 minutes, or 58 once some seconds
  // have gone.
  EXPECT_THAT(tip->gTime->GetText(), testing::ContainsRegex("5[89] min"));
  // The command opens a question and takes effect on OK, hence the pairs of Acts from here on.
  Act("Raise");
  Act("OK");
  EXPECT_EQ(player.Alert(), "Morale rose to level 2.");
  EXPECT_EQ(rank->left->level->GetText(), "2");
  // At 100% there is nothing to mend. This try does not start the minute's wait either, since the
  // repair after the strike goes through.
  Act("Repair");
  Act("OK");
  EXPECT_EQ(player.Alert(), "The base is at full strength.");
  // Takes 30 points off the player's own base, 100 to 70; the repair then adds 20 and makes it 90.
  Gm("warstrike", {"30"});
  EXPECT_EQ(tip->bBase->GetText(), "70.00%");
  Act("Repair");
  Act("OK");
  EXPECT_EQ(player.Alert(), "The base has been repaired by 20%.");
  EXPECT_EQ(tip->bBase->GetText(), "90.00%");
  // The next repair waits out its minute, and costs nothing meanwhile.
  Act("Repair");
  Act("OK");
  EXPECT_EQ(player.Alert(), "The base can be repaired again in 60 s.");
  EXPECT_EQ(tip->bBase->GetText(), "90.00%");
  // Buildings is dereferenced below, so it has to be there first.
  ASSERT_TRUE(GuildCombatMgr::Inst().Buildings);
  EXPECT_EQ(GuildCombatMgr::Inst().Buildings->Count(), 8);
  // Each building stands in its own place: the bases face each other, the two towers flank.
  const auto& built = *GuildCombatMgr::Inst().Buildings;
  // Entries 0 and 4 are the two bases, set apart along z; entries 1 and 2 are a pair of towers,
  // set apart along x.
  EXPECT_NE(built[0].pos().z(), built[4].pos().z());
  EXPECT_NE(built[1].pos().x(), built[2].pos().x());
  // Soldiers down two roads take both of the enemy's towers, which the map then shows fallen, and each sending costs.
  const uint32_t stock = GuildCombatMgr::Inst().CurrentInfo->blueSude().resourceNum();
  Act("Upper road");
  Act("OK");
  // The soldiers gather for half a minute before the next sending.
  Act("Middle road");
  Act("OK");
  EXPECT_EQ(player.Alert(), "The soldiers are still gathering: 30 s.");
  // A minute's jump, from 12:01 to 12:02, is longer than the 30 seconds of gathering.
  Clock::Simulate(DateTime(2026, 12, 27, 12, 2));
  Act("Lower road");
  Act("OK");
  // Three sendings were tried and two are paid for, as the refused one costs nothing: a stock of
  // 1000 at 100 each would leave 800.
  EXPECT_EQ(rank->left->resources->GetText(),
            ToText(stock - 2 * static_cast<uint32_t>(GuildCombatMgr::Inst().Config()->soldierCostMaterial)));
  EXPECT_EQ(tip->rTowers->GetText(), "0");
  int fallen = 0;
  for (const UnionWarBuilding& building : *GuildCombatMgr::Inst().Buildings) {
    // The condition adds 1 for a tower that is down and 0 for anything else, so a fallen base
    // would not count.
    fallen += building.type() == UnionWarBuilding::BuildingType::Tower &&
              building.state() == UnionWarBuilding::BuildingState::Dead;
  }
  EXPECT_EQ(fallen, 2);
  Act("UIGuildCombatRank/Close");
  EXPECT_FALSE(player.Shows(WinID::GuildCombatRank));

  // A death: the relive counts down from its time, with the price of a relive at once.
  Gm("die", {});
  ASSERT_TRUE(player.Shows(WinID::GuildWarRelive));
  const auto relive = player.Window<UIGuildCombatRelive>(WinID::GuildWarRelive);
  // The wait and the price both read 10 here, so each is looked for in its own label.
  EXPECT_THAT(relive->tip->GetText(), testing::HasSubstr("10"));
  EXPECT_THAT(relive->diamond->GetText(), testing::HasSubstr("10"));
  player.Shot("guild-war-relive");
  // No time is let pass before the check, so the window closes because of the relive at once and
  // not because the countdown ran out.
  Act("Relive");
  EXPECT_FALSE(player.Shows(WinID::GuildWarRelive));

  // The outcome.
  Gm("warend", {"win"});
  ASSERT_TRUE(player.Shows(WinID::GuildCombatResult));
  const auto result = player.Window<UIGuildCombatResult>(WinID::GuildCombatResult);
  // The win and defeat pictures share an array and exactly one of the two may show.
  EXPECT_TRUE(result->result[UIGuildCombatResult::kWin]->IsActiveSelf());
  EXPECT_FALSE(result->result[UIGuildCombatResult::kDefeat]->IsActiveSelf());
  EXPECT_EQ(result->rewards->m_ItemDatas.Count(), 2);
  EXPECT_TRUE(result->selfInfo->IsActiveSelf());
  EXPECT_EQ(result->left->gname->GetText(), "Riverwatch");
  EXPECT_EQ(result->right->gname->GetText(), "Stormcrows");
  // Compared with the roster fetched before the battle, so level and strength are expected to come
  // through it unchanged.
  EXPECT_EQ(result->left->glevel->GetText(), ToText(own->level));
  EXPECT_EQ(result->left->gfight->GetText(), ToText(own->Fight()));
  // Every fighter of both sides, the most kills first.
  std::vector<uint32_t> kills;
  for (const Any& row : result->list->m_ItemDatas) kills.push_back(As<ProtoBuf::UnionWarMember>(row)->killNum());
  EXPECT_EQ(static_cast<int>(kills.size()), onLine + enemy.members.Count());
  // Read backwards the kills must rise, which means they fall down the list. Ties are fine: 5, 3,
  // 3, 0 reversed is 0, 3, 3, 5.
  EXPECT_TRUE(std::is_sorted(kills.rbegin(), kills.rend())) << testing::PrintToString(kills);
  player.Shot("guild-war-result");
  // With the battle over, the notice of leaving takes the place of the clock on the field's panel.
  EXPECT_TRUE(tip->leaveTip->IsActiveSelf());
  EXPECT_FALSE(tip->gTime->IsActiveSelf());
  EXPECT_EQ(tip->leaveTime->GetText(), "(15s)");
  Act("UIGuildCombatResult/Close");
  EXPECT_FALSE(player.Shows(WinID::GuildCombatResult));
  // Two seconds more than the 15 shown, so the countdown is sure to have run out.
  LetTimePass(17);
  // Having left the instance is not enough: the role must also be back in the world before the
  // journey ends.
  Await("the way out", [] { return !InstanceMgr::Inst().IsGuildCombatInstance() && IsInWorld(); });
}

}  // namespace
}  // namespace kelm
