// The life skills from a player's side: gathering moonpetals in the town until herbalism reaches its next level, with
// the announcement, the picture and the chat line; learning a formula from a scroll, once; making and forging from
// the bag's materials; and the guild practice on the character window's refinement page, with its refusals, its
// two pages and the shortcut.
#include <gmock/gmock.h>

#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/sheet/BagUI.h"
#include "features/bag/windows/BagShowUI.h"
#include "features/bag/windows/BindPlayerBagData.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/chat/ChannelType.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/ManufacturingButtonItemUI.h"
#include "features/lifeskills/windows/ManufacturingCommonFightInfo.h"
#include "features/lifeskills/windows/ManufacturingSkillUI.h"
#include "features/lifeskills/windows/ManufacturinghighFightInfo.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/Player.h"
#include "world/actors/things/CollectSkillType.h"
#include "world/actors/things/NormalThings.h"
#include "world/actors/things/ThingsResourceMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// Drives the client's life-skill features against a sandbox server that the test can reach
// directly, and checks both ends. Bag stock, guild state and attributes are set on the server's
// side, while results are read from the client's managers, windows and alerts. After an action the
// server is settled first and the client second, so that the answer has come back before it is
// checked. Expect takes a request from those the server has received and Unexpected counts the
// ones left, so a request must be taken before a later check that nothing was sent.
constexpr uint32_t kMoonpetal = 180102002;
constexpr uint32_t kIngot = 180160002;
constexpr uint32_t kSmeltingNotes = 180160003;
constexpr uint32_t kBladeReel = 180160004;
constexpr uint32_t kBlade = 190160001;
// Formula ids are a separate range from item ids: the scroll kSmeltingNotes teaches kIngotFormula,
// and making by that formula puts kIngot in the bag.
constexpr int kIngotFormula = 430300003;
constexpr int kBladeFormula = 430300004;
// Practice types as CurrentType() reports them: the first entry of the common page, and the one
// that the high page opens on.
constexpr int kMight = 1;
constexpr int kKeenEdge = 15;

class LifeSkillTrip : public InWorld {
 protected:
  void Give(uint32_t item, int count) {
    BagRows::Stock(server, item, count);
    player.Settle();
  }
  // Runs a game master's verb on the server itself, without the client's command window. Both
  // sides are settled, so the client already knows the new state when this returns.
  void Gm(const std::string& verb, const List<std::string>& args) {
    GmVerbs::Run(server, *server.Peer(), verb, args);
    server.Settle();
    player.Settle();
  }
  int Held(uint32_t item) { return BagMgr::Inst().GetBagItemCount(static_cast<int>(item)); }
  // The texts of the system channel, gathered anew at each call. A list kept from before an action
  // would lack the lines that the action added.
  List<std::string> SystemLines() {
    List<std::string> lines;
    for (const auto& item : ChatMgr::Inst().SystemLibrary()->GetChatItemsByChannelType(ChannelType::System)) {
      lines.Add(item->text);
    }
    return lines;
  }

  SandboxWorld& world = SandboxWorld::Of(server);
  ActorMoveMgr& moves = ActorMoveMgr::Inst();
  Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
  ThingsResourceMgr& things = ThingsResourceMgr::Inst();
  LifeSkillMgr& skills = LifeSkillMgr::Inst();
};

// Three gatherings are exactly what the first level asks for. Each adds one point, so the third
// brings level 2 and sets the proficiency back to 0. The role must therefore start at level 1,
// which the first assertion makes sure of.
JOURNEY(LifeSkillTrip, LifeSkillGatheringMoonpetalsRaisesHerbalism) {
  ASSERT_EQ(skills.GetCollectSkillLevel(CollectSkillType::Medicinal), 1);
  const int petals = Held(kMoonpetal);
  for (const Vec3& herb : {Vec3(39.5f, 0, 62), Vec3(36.5f, 0, 70), Vec3(30.5f, 0, 66)}) {
    // The test walks to a place and does not name the plant: normalTempID below is set by the
    // client, not here, so these coordinates must bring the hero to a moonpetal.
    ASSERT_TRUE(moves.Map_Search(herb, hero));
    Await("the end of the walk", [&] { return !moves.GetMove(hero); });
    server.Settle();
    const Ref<NormalThings> found = things.FindNormalThings(things.normalTempID);
    ASSERT_TRUE(found);
    things.MainBtnCallback({}, MainBtnState::Click);
    // Compared while the plant still exists, because found is empty once it has been gathered.
    EXPECT_EQ(server.Expect<CollectOperateReq>().collect_cid(), found->serverID);
    // Nothing assigns found again. The reference turns false by itself when the object behind it
    // goes away, and that ends the wait.
    Await("the moonpetal to be gathered", [&] { return !found; });
    server.Settle();
    player.Settle();
  }
  EXPECT_EQ(Held(kMoonpetal), petals + 3);
  EXPECT_EQ(skills.GetCollectSkillLevel(CollectSkillType::Medicinal), 2);
  EXPECT_EQ(skills.CollectSkill()[1]->proficiency, 0) << "the new level starts from nothing";
  EXPECT_THAT(SystemLines(), testing::Contains("Herbalism proficiency +1"));
  EXPECT_THAT(player.Alert(), HasSubstr("Your Herbalism has reached level 2."));
  // Checked and pictured before any more time is run, since the window closes without a tap.
  ASSERT_TRUE(player.Shows(WinID::ByworkUpEffect));
  player.Shot("lifeskill-level-up");
  EXPECT_THAT(SystemLines(), testing::Contains("Your Herbalism has reached level 2."));
  // The picture fades out by itself in about a second.
  RunSeconds(1.3f);
  EXPECT_FALSE(player.Shows(WinID::ByworkUpEffect));
  EXPECT_EQ(skills.SkillCountList()[5].countNum, 3) << "the share window counts three gatherings";
}

JOURNEY(LifeSkillTrip, LifeSkillFormulaScrollTeachesOnceAndTheBagMakesAndForges) {
  // Two scrolls, so that one is left after the learning. The second tap needs it, and so does the
  // lookup of the gid just after the first.
  Give(kSmeltingNotes, 2);
  Give(BagRows::kIronOre, 6);
  // Counted after the gift, so it includes ore that the role may have had already. Two ingots at
  // three ore each then leave ore - 6.
  const int ore = Held(BagRows::kIronOre);
  player.Open(WinID::Package);
  RunFrames(2);
  player.Settle();
  auto& cells = *player.Window<BagShowUI>(WinID::BagShow)->GetComponent<BindPlayerBagData>()->m_Container;
  const auto tapScroll = [&] {
    // Searched at each tap, as using a scroll changes the bag. Cells whose data is not a BagItem
    // are passed over.
    const int index = cells.m_ItemDatas.FindIndex([&](const Any& data) {
      return As<BagItem>(data) && As<BagItem>(data)->id() == static_cast<int>(kSmeltingNotes);
    });
    // ASSERT leaves only this lambda, not the journey: after a failure here the checks below still
    // run and may fail as well.
    ASSERT_GE(index, 0);
    player.Tap(cells.getBaseItem(index)->GetNode()).Tap("Activate");
    server.Settle();
    player.Settle();
  };
  tapScroll();
  // The request names the stack by its gid, not by the item's id. One scroll is still in the bag,
  // so the stack can be looked up after the use.
  EXPECT_EQ(server.Expect<Deputy_ActiveFormulaReq>().index(),
            static_cast<int>(BagMgr::Inst().GetBagItemFromID(kSmeltingNotes, ItemBindType::All)->gid));
  EXPECT_THAT(player.Alert(), HasSubstr("You have learned to make Iron Ingot."));
  EXPECT_TRUE(skills.FindFormula(kIngotFormula));
  EXPECT_EQ(Held(kSmeltingNotes), 1);
  tapScroll();
  EXPECT_THAT(player.Alert(), HasSubstr("You know this formula already."));
  // The first request was taken by Expect above, so zero here means that the second tap was
  // refused without a word to the server.
  EXPECT_EQ(server.Unexpected<Deputy_ActiveFormulaReq>(), 0);
  player.Close(WinID::Package);

  // Two ingots from the ore, then a blade from the ingots and its reel.
  const uint32_t gold = world.PlayerAttribute(PlayerAttr::P_GOLD);
  // The arguments are the formula, how many to make and the reel. Ingots need no reel, hence the
  // 0; the blade below passes its reel's item id.
  skills.RequestMakeSkill(kIngotFormula, 2, 0, false);
  server.Settle();
  player.Settle();
  EXPECT_EQ(Held(kIngot), 2);
  EXPECT_EQ(Held(BagRows::kIronOre), ore - 6);
  // Ten gold for each of the two ingots.
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), gold - 20);
  // Two ingots from one request count as one making.
  EXPECT_EQ(skills.SkillCountList()[2].countNum, 1);
  EXPECT_EQ(skills.MakeSkill()[3]->proficiency, 4);

  Give(kBladeReel, 1);
  skills.RequestMakeSkill(kBladeFormula, 1, static_cast<int>(kBladeReel), false);
  server.Settle();
  player.Settle();
  EXPECT_EQ(Held(kBlade), 1);
  EXPECT_EQ(Held(kBladeReel), 0);
  EXPECT_EQ(skills.SkillCountList()[0].countNum, 0) << "a forged piece is offered for sharing, not counted";
  // With the ingots gone the server refuses, and the client shows why.
  skills.RequestMakeSkill(kBladeFormula, 1, static_cast<int>(kBladeReel), false);
  server.Settle();
  player.Settle();
  // Only the presence of an alert is checked, not its words. The reel was used up with the first
  // blade too, so more than one thing is missing.
  EXPECT_FALSE(player.Alert().empty());
  EXPECT_EQ(Held(kBlade), 1);
}

class PracticeTrip : public LifeSkillTrip {
 protected:
  // Guild, contribution and level are all in place before the sheet opens, so the practice page is
  // built from them. The 12 contribution pays for the one upgrade that succeeds, at 5, and leaves
  // 7.
  PracticeTrip() {
    Gm("guildlead", {"Riverwatch"});
    Gm("guildcontri", {"12"});
    // The college's practice opens at the level at which a role may join a guild.
    world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 10);
    const auto page = New<WinBagParam>();
    page->m_Type = WinBagParam::ModuleType::SillUp;
    player.Open(WinID::Bag, page);
    server.Settle();
    player.Settle();
  }
  // Finds the page afresh at each call and gives null when the sheet is closed or has no such
  // page. Button() and the journey use the result unchecked, so the journey asserts it once at the
  // start.
  Ref<ManufacturingSkillUI> Practice() {
    const Ref<BagUI> sheet = player.Window<BagUI>(WinID::Bag);
    const Ref<Node> page = sheet ? sheet->GetNode()->FindInTree("Practice") : nullptr;
    return page ? page->GetComponent<ManufacturingSkillUI>() : nullptr;
  }
  Ref<ManufacturingButtonItemUI> Button(int index) {
    return Practice()->container->CellAt<ManufacturingButtonItemUI>(index);
  }
  // A missing part gives "no" and its path instead of stopping the test, so the failed comparison
  // names what was not found.
  std::string Text(const Ref<Node>& panel, std::string_view part) {
    const Ref<Node> node = panel->FindChild(part);
    if (!node) return "no " + std::string(part);
    return node->GetComponent<sp2dUILabel>()->GetText();
  }
  void Act(std::string_view what) {
    player.Tap(what);
    server.Settle();
    player.Settle();
  }
};

JOURNEY(PracticeTrip, LifeSkillPracticeTrainsItsPagesWithTheirRefusalsAndTheShortcut) {
  ASSERT_TRUE(Practice());
  EXPECT_EQ(Practice()->Page(), 1);
  EXPECT_FALSE(Practice()->closeBtn->GetNode()->IsActiveSelf()) << "as a page, the sheet closes it";
  // Kept for the whole journey: after the change of page this same node is used to show that the
  // common panel is hidden.
  const Ref<Node> common = Practice()->commonInfo->GetNode();
  ASSERT_TRUE(common->IsActiveInHierarchy());
  EXPECT_EQ(Practice()->container->m_ItemDatas.Count(), 2);
  EXPECT_EQ(Practice()->CurrentType(), kMight);
  EXPECT_EQ(Text(common, "Fields/Name"), "Might");
  EXPECT_EQ(Text(common, "Fields/Levels/Level"), "Lv 0");
  EXPECT_EQ(Text(common, "Fields/Levels/MaxLevel"), "Lv 2");
  EXPECT_EQ(Text(common, "Fields/College"), "College level 0");
  EXPECT_EQ(Text(common, "Fields/Practices/Count"), "0/40");
  EXPECT_THAT(Text(common, "Fields/Gain"), HasSubstr("Might: 0 now, 10 at the next level"));
  player.Shot("lifeskill-practice-common");

  // The second button, then an upgrade: it goes out, the level rises and the same button stays chosen.
  const auto chosen = [&](int index) {
    // Four parts change together with the choice, so a button left half switched counts as not
    // chosen.
    const Ref<ManufacturingButtonItemUI> cell = Button(index);
    return cell->sel->GetNode()->IsActiveSelf() && cell->selItemIcon->GetNode()->IsActiveSelf() &&
           cell->selItemName->GetNode()->IsActiveSelf() && !cell->unselItemName->GetNode()->IsActiveSelf();
  };
  EXPECT_TRUE(chosen(0));
  EXPECT_FALSE(chosen(1));
  player.Tap(Button(1)->GetNode());
  EXPECT_EQ(Practice()->CurrentType(), 2);
  EXPECT_TRUE(chosen(1));
  EXPECT_FALSE(chosen(0));
  const auto usable = [&] { return Practice()->commonInfo->otherown->otherTxt->GetText(); };
  EXPECT_EQ(usable(), "12");
  Act("Upgrade");
  const Deputy_FightUpgradeReq upgrade = server.Expect<Deputy_FightUpgradeReq>();
  // This is the request of a plain upgrade on the common page: operate 1, main_type 1. The
  // shortcut on the high page sends 0 and 3 instead.
  EXPECT_EQ(upgrade.type(), 2);
  EXPECT_EQ(upgrade.operate(), 1);
  EXPECT_EQ(upgrade.main_type(), 1);
  EXPECT_EQ(Practice()->CurrentType(), 2);
  EXPECT_EQ(Text(common, "Fields/Levels/Level"), "Lv 1");
  EXPECT_EQ(usable(), "7") << "the level's 5 contribution taken";
  EXPECT_EQ(Text(Button(1)->GetNode(), "Level"), "Lv 1");
  // The next level asks for a player of level 11.
  Act("Upgrade");
  EXPECT_THAT(player.Alert(), HasSubstr("Your level allows level 1; the next level needs a player of level 11."));
  // The role is level 10 and the client knows the limit, so it refuses by itself. The upgrade that
  // went out before has been taken already.
  EXPECT_EQ(server.Unexpected<Deputy_FightUpgradeReq>(), 0);

  // The high page: the practice of a warrior, the tonic short in red, and three trainings paid in gold.
  player.Tap("High");
  server.Settle();
  player.Settle();
  EXPECT_EQ(Practice()->Page(), 2);
  EXPECT_EQ(Practice()->CurrentType(), kKeenEdge);
  const Ref<Node> high = Practice()->highInfo->GetNode();
  ASSERT_TRUE(high->IsActiveInHierarchy());
  EXPECT_FALSE(common->IsActiveInHierarchy());
  // Only the end of the text is compared, because colour codes surround the number held. The next
  // check relies on those codes to tell a short count from a plain "0/3".
  EXPECT_THAT(Text(high, "Tonic/TonicCount"), HasSubstr("/3"));
  EXPECT_NE(Text(high, "Tonic/TonicCount"), "0/3") << "the count is coloured when short";
  EXPECT_THAT(Text(high, "Fields/Gain"), HasSubstr("0% now, 5% at the next level"));
  for (int i = 0; i < 3; ++i) Act("Train");
  EXPECT_EQ(Text(high, "Fields/Practices/Count"), "3/4");
  player.Shot("lifeskill-practice-high");

  // Gold for one practice more finishes the level at once.
  Act("Shortcut");
  List<Deputy_FightUpgradeReq> sent;
  // The number waiting is read once, and each Expect takes the oldest of them, so the list ends
  // with the shortcut's request.
  for (int left = server.Unexpected<Deputy_FightUpgradeReq>(); left > 0; --left) {
    sent.Add(server.Expect<Deputy_FightUpgradeReq>());
  }
  // Three trainings and one shortcut. An assertion, as Last() below must be the shortcut's request
  // and not a training.
  ASSERT_EQ(sent.Count(), 4);
  EXPECT_EQ(sent.Last().operate(), 0);
  EXPECT_EQ(sent.Last().main_type(), 3);
  // Three trainings and the one bought make 4 of 4, which completes the level.
  EXPECT_EQ(skills.GetGuildRefineInfo(kKeenEdge, 2)->level, 1);
  // With gold for two of the next level's four, the shortcut asks first.
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 450);
  // Raised along with the gold, so that the role's level does not stand in the way and the gold
  // alone decides how many practices can be paid for.
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  server.Settle();
  player.Settle();
  player.Tap("Shortcut");
  EXPECT_THAT(player.Alert(), HasSubstr("Gold and tonic pay for 2 practices. Train them?"));
  // The question alone sends nothing. The loop above emptied the list, so a request sent by this
  // tap would be counted here.
  EXPECT_EQ(server.Unexpected<Deputy_FightUpgradeReq>(), 0);
}

}  // namespace
}  // namespace kelm
