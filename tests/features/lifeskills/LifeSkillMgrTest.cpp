// The life-skill manager's rules, fed replies directly: the skills, the counts kept per role, making and formulas,
// gathering notices, and the guild practice, against the sandbox's life-skill rows.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Avocation.h"
#include "config/tables/Guild.h"
#include "config/tables/Guildescort.h"
#include "config/tables/Thing.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Preferences.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChannelType.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillConfigInfo.h"
#include "features/lifeskills/LifeSkillConfigMgr.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/MakeSkillInfo.h"
#include "features/lifeskills/windows/ByworkUpEffectUIMgr.h"
#include "features/lifeskills/windows/LifeSkillForingMainUI.h"
#include "features/lifeskills/windows/LifeSkillForingUI.h"
#include "features/lifeskills/windows/LifeSkillMakeDetailsUI.h"
#include "features/lifeskills/windows/LifeSkillMakeSkillUI.h"
#include "features/lifeskills/windows/LifeSkillUI.h"
#include "protocol/Attributes.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "tests/support/Errors.h"
#include "tests/support/InterfaceTest.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/things/CollectSkillType.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Formula ids and item ids are separate: kBlade is the forging, kBladeItem the item it makes. The
// tests rely on the sandbox rows behind these numbers, so a changed row can break expectations far
// from here.
constexpr int kHealingDraught = 430300001;  // an alchemy formula for every profession
constexpr int kIngot = 430300003;           // a smelting that a scroll teaches
constexpr int kBlade = 430300004;           // a forging for warriors
constexpr int kBladeItem = 190160001;
constexpr int kMoonpetal = 180102002;
constexpr int kDewdrop = 180160005;
constexpr int kSunroot = 180160007;
constexpr int kIronOre = 180102001;
// Types of the guild practice. The last two exclude each other by profession: profession 1 sees
// kKeenEdge, professions 2 and 5 see kSharpMind.
constexpr int kMight = 1;
constexpr int kKeenEdge = 15;
constexpr int kSharpMind = 16;

// Serves gatherings and makings alike, since both replies carry the same entry. The type counts
// from 1 within its own kind, so type 3 can mean two different skills depending on the reply it is
// put into.
SingleDeputyDBData Skill(int type, int level, int proficiency, std::initializer_list<uint32_t> formulas = {}) {
  SingleDeputyDBData entry;
  entry.set_type(type);
  entry.set_skill_lvl(level);
  entry.set_lvl_val(proficiency);
  for (const uint32_t formula : formulas) entry.formula_list().Add(formula);
  return entry;
}

// A mastery of 0 stands for no mastered skill.
Deputy_CollectSkillInfoRsp CollectInfo(std::initializer_list<SingleDeputyDBData> skills, int mastery) {
  Deputy_CollectSkillInfoRsp reply;
  for (const auto& skill : skills) reply.mutable_data().data().Add(skill);
  reply.mutable_data().set_master_type(mastery);
  return reply;
}

// Deputy 1 is a gathering and 2 a making. The energy becomes the skill's new proficiency, while
// the last three numbers feed the chat lines alone. Mind their order: plain gain, rare find, good
// find, whereas the chat shows rare, good, plain. A 0 gives no line.
Deputy_CollectEnergyUpdate Energy(int deputy, int type, int energy, int level, int add = 0, int top = 0, int mid = 0) {
  Deputy_CollectEnergyUpdate notice;
  notice.set_deputy_type(deputy);
  notice.set_collect_type(type);
  notice.set_energy(energy);
  notice.set_level(level);
  notice.set_add_energy(add);
  notice.set_add_top_energy(top);
  notice.set_add_mid_energy(mid);
  return notice;
}

// The page travels as the main type, and the count ends up as the entry's proficiency. A code
// other than 0 makes the reply a refusal, with its level and count still filled in.
Deputy_FightUpgradeRsp Upgrade(int type, int page, int level, int count, int code = 0) {
  Deputy_FightUpgradeRsp reply;
  reply.set_retcode(code);
  reply.set_type(type);
  reply.set_main_type(page);
  reply.set_level(level);
  reply.set_count(count);
  return reply;
}

// Listens to the manager's three events from the start, so a test can check what the windows would
// be told as well as what the manager stores. The counters run through the whole test, and later
// expectations include the events of earlier steps.
class LifeSkills : public InterfaceTest {
 protected:
  LifeSkills() {
    // An argument of another type is written down as -1 rather than skipped, so a wrong payload
    // fails the comparison of the list.
    GameEvent::Inst().AddEventListener(enumGameEvent::CollectSkillUpgrade, [this](const Any& argument) {
      const auto retn = As<LifeSkillMgr::LifeSkillRetnObj>(argument);
      collectEvents.Add(retn ? static_cast<int>(retn->m_Type) : -1);
    });
    GameEvent::Inst().AddEventListener(enumGameEvent::MakeSkillUpgrade, [this](const Any&) { ++makeEvents; });
    GameEvent::Inst().AddEventListener(enumGameEvent::MakeInfoNotify,
                                       [this](const Any& argument) { made.Add(As<int>(argument).value_or(-1)); });
    // The role's id is part of the key under which the counts are stored, here LifeSkillCount501,
    // so tests of the counts set an id of their own.
    me->id = 501;
  }

  // Gives the texts in the order the chat library holds them, which lets a test check the order of
  // the lines too.
  List<std::string> SystemLines() const {
    List<std::string> lines;
    for (const auto& item : ChatMgr::Inst().SystemLibrary()->GetChatItemsByChannelType(ChannelType::System)) {
      lines.Add(item->text);
    }
    return lines;
  }

  LifeSkillMgr& skills = LifeSkillMgr::Inst();
  Ptr<PlayerProperty> me = GameData::playerProperty();
  List<int> collectEvents;
  int makeEvents = 0;
  List<int> made;
};

TEST_F(LifeSkills, ACollectInfoKeepsTheTypesItLeavesOutAndAMakeInfoListsEachFormulaOnce) {
  // Type 1 is in both replies and goes from 2 to 3. Types 2 and 4 are in the first alone and keep
  // levels 1 and 3. The mastery, in contrast, is overwritten by each reply.
  skills.ResponseCollectSkillInfo(CollectInfo({Skill(1, 2, 1), Skill(2, 1, 0), Skill(4, 3, 0)}, 2));
  skills.ResponseCollectSkillInfo(CollectInfo({Skill(1, 3, 0), Skill(3, 1, 2)}, 3));
  EXPECT_EQ(skills.GetCollectSkillLevel(CollectSkillType::Medicinal), 3);
  EXPECT_EQ(skills.GetCollectSkillLevel(CollectSkillType::Mining), 1) << "left out, so kept";
  EXPECT_EQ(skills.GetCollectSkillLevel(CollectSkillType::Peeling), 3);
  // Count is the enum's end marker and no skill the player holds, so its level reads as 0.
  EXPECT_EQ(skills.GetCollectSkillLevel(CollectSkillType::Count), 0);
  EXPECT_EQ(skills.Mastery(), 3);

  Deputy_MakeSkillInfoRsp make;
  // The ingot stands under two makings, yet the list holds it once, at the place where it came
  // first.
  make.data().Add(Skill(3, 2, 5, {kIngot, 7}));
  make.data().Add(Skill(5, 1, 0, {kIngot}));
  EXPECT_FALSE(skills.FindFormula(kIngot));
  skills.ResponseMakeSkillInfo(make);
  EXPECT_EQ(skills.FormulaList(), (List<int>{kIngot, 7}));
  EXPECT_EQ(skills.GetMakeSkillLevel(3), 2);
  EXPECT_EQ(skills.GetMakeSkillLevel(0), 0);
  // The next reply replaces the list whole.
  Deputy_MakeSkillInfoRsp again;
  again.data().Add(Skill(3, 2, 5, {kHealingDraught}));
  skills.ResponseMakeSkillInfo(again);
  EXPECT_EQ(skills.FormulaList(), (List<int>{kHealingDraught}));
  // Neither kind of full info reply raises the collect event; that is left to upgrades, resets and
  // notices.
  EXPECT_TRUE(collectEvents.IsEmpty());
}

TEST_F(LifeSkills, LevelRepliesSetTheLevelAndTellWhetherItRose) {
  // The skill starts at level 2 with proficiency 4, and the reply names level 2 again, so nothing
  // rises.
  skills.ResponseCollectSkillInfo(CollectInfo({Skill(2, 2, 4)}, 0));
  Deputy_UpgradeCollectSkillRsp same;
  same.set_collect_type(2);
  same.set_level(2);
  same.set_master_type(2);
  skills.ResponseUpgradeCollectSkill(same);
  EXPECT_FALSE(skills.isUpgrade);
  // The proficiency is cleared from 4 to 0 although the level stayed the same: a gathering's
  // upgrade reply does this whether or not the level rose.
  EXPECT_EQ(skills.CollectSkill()[2]->proficiency, 0);
  EXPECT_EQ(skills.Mastery(), 2);
  EXPECT_EQ(collectEvents, List<int>{static_cast<int>(LifeSkillMgr::LifeSkillRetnType::Upgrade)});
  // A type the player does not hold changes nothing, and tells nobody.
  same.set_collect_type(4);
  skills.ResponseUpgradeCollectSkill(same);
  EXPECT_EQ(collectEvents.Count(), 1);

  Deputy_MakeSkillInfoRsp make;
  // The making goes from level 1 to 2, so isUpgrade, left false by the gathering above, must turn
  // true again.
  make.data().Add(Skill(4, 1, 3));
  skills.ResponseMakeSkillInfo(make);
  Deputy_RefineMakeSkillRsp refine;
  refine.set_make_type(4);
  refine.set_level(2);
  refine.set_exp(7);
  skills.ResponseUpgradeMakeSkill(refine);
  EXPECT_TRUE(skills.isUpgrade);
  EXPECT_EQ(skills.MakeSkill()[4]->proficiency, 7) << "a making keeps the proficiency the reply carries";
  EXPECT_EQ(makeEvents, 1);

  // The mastery reset clears the mastered skill's proficiency; with no mastery it does nothing.
  skills.CollectSkill()[2]->proficiency = 5;
  skills.ResetMasteryResponse(Deputy_ResetMasterSkillRsp());
  EXPECT_EQ(skills.Mastery(), 0);
  EXPECT_EQ(skills.CollectSkill()[2]->proficiency, 0);
  skills.ResetMasteryResponse(Deputy_ResetMasterSkillRsp());
  // One event is from the upgrade and one from the first reset. The second reset found mastery 0
  // and stayed silent.
  EXPECT_EQ(collectEvents.Count(), 2);

  // A refused reply changes nothing, and a making the player does not hold tells nobody.
  same.set_collect_type(2);
  // Level 3 differs from the held level 2, so a refused reply that was applied after all would
  // show.
  same.set_level(3);
  same.set_retcode(1);
  skills.ResponseUpgradeCollectSkill(same);
  EXPECT_EQ(skills.GetCollectSkillLevel(CollectSkillType::Mining), 2);
  refine.set_level(3);
  refine.set_retcode(1);
  skills.ResponseUpgradeMakeSkill(refine);
  EXPECT_EQ(skills.GetMakeSkillLevel(4), 2);
  // The code goes back to 0 so that the missing making, and not a refusal, is what keeps the event
  // from firing.
  refine.set_retcode(0);
  refine.set_make_type(1);
  skills.ResponseUpgradeMakeSkill(refine);
  EXPECT_EQ(makeEvents, 1);
  skills.CollectSkill()[2]->proficiency = 5;
  // An empty skill list leaves the held skills alone and sets the mastery back to 2, so the
  // refused reset has both a mastery and a proficiency it could wrongly clear.
  skills.ResponseCollectSkillInfo(CollectInfo({}, 2));
  Deputy_ResetMasterSkillRsp refused;
  refused.set_retcode(1);
  skills.ResetMasteryResponse(refused);
  EXPECT_EQ(skills.Mastery(), 2);
  EXPECT_EQ(skills.CollectSkill()[2]->proficiency, 5);
  EXPECT_EQ(collectEvents.Count(), 2);
}

TEST_F(LifeSkills, AGatheringLevelUpAnnouncesItselfAndLinesUpItsProficiency) {
  // The player must hold the skill first, at a level below the notice's, or there is no rise to
  // announce.
  skills.ResponseCollectSkillInfo(CollectInfo({Skill(1, 1, 2)}, 0));
  // Level 1 becomes 2, with a plain gain of 3, a rare find of 5 and no good find.
  skills.NotifyCollectUpdate(Energy(1, 1, 1, 2, 3, 5));
  EXPECT_TRUE(skills.isUpgrade);
  EXPECT_EQ(skills.GetCollectSkillLevel(CollectSkillType::Medicinal), 2);
  EXPECT_THAT(player.Alert(), HasSubstr("Your Herbalism has reached level 2."));
  ASSERT_TRUE(player.Shows(WinID::ByworkUpEffect));
  EXPECT_EQ(player.Window<ByworkUpEffectUIMgr>(WinID::ByworkUpEffect)->m_ByworkEffect->SpriteName(), "texiao_caiy");
  EXPECT_THAT(SystemLines(), testing::Contains("Your Herbalism has reached level 2."));
  for (const auto& item : ChatMgr::Inst().SystemLibrary()->GetChatItemsByChannelType(ChannelType::System)) {
    if (item->text == "Your Herbalism has reached level 2.") EXPECT_TRUE(item->is_sys) << "the system speaks it";
  }
  // A rare find and a plain gain each have their line, in that order; a good find of 0 has none.
  EXPECT_THAT(SystemLines(), ElementsAre("Your Herbalism has reached level 2.", "A rare find: Herbalism proficiency +5",
                                         "Herbalism proficiency +3"));
  // The notice wrote three chat lines but raised a single event, of kind Notify rather than
  // Upgrade.
  EXPECT_EQ(collectEvents, List<int>{static_cast<int>(LifeSkillMgr::LifeSkillRetnType::Notify)});

  // Without a rise: the proficiency only, and the event says so. A good find has its line before the plain gain.
  skills.NotifyCollectUpdate(Energy(1, 1, 4, 2, 1, 0, 2));
  EXPECT_FALSE(skills.isUpgrade);
  EXPECT_EQ(skills.CollectSkill()[1]->proficiency, 4);
  EXPECT_EQ(collectEvents.Count(), 2);
  // The three wildcards stand for the lines of the first notice, which remain in the library.
  EXPECT_THAT(SystemLines(), ElementsAre(testing::_, testing::_, testing::_, "A good find: Herbalism proficiency +2",
                                         "Herbalism proficiency +1"));
  EXPECT_EQ(SystemLines().Count(), 5) << "a level kept is not announced";
}

TEST_F(LifeSkills, NoticesOfSkillsNotHeldOrOfAnotherKindFireNothing) {
  // No info reply has come in, so the player holds no skill. The first notice names a gathering,
  // the second a making, and the third a deputy type that is neither.
  skills.NotifyCollectUpdate(Energy(1, 3, 4, 2));
  skills.NotifyCollectUpdate(Energy(2, 5, 4, 2));
  skills.NotifyCollectUpdate(Energy(7, 1, 4, 2));
  EXPECT_TRUE(collectEvents.IsEmpty());
  EXPECT_FALSE(player.Shows(WinID::ByworkUpEffect));
}

TEST_F(LifeSkills, AMakingLevelUpNamesTheMakingAndATypeWithoutANameStillAnnounces) {
  Deputy_MakeSkillInfoRsp make;
  make.data().Add(Skill(3, 1, 0));
  skills.ResponseMakeSkillInfo(make);
  // Gathering type 6 has no name in the tables. It must be held all the same, because notices of
  // skills not held are dropped.
  skills.ResponseCollectSkillInfo(CollectInfo({Skill(6, 1, 0)}, 0));
  // Type 3 is held as a making, and deputy 2 sends the notice there. As a gathering, type 3 would
  // be another skill.
  skills.NotifyCollectUpdate(Energy(2, 3, 7, 2));
  EXPECT_THAT(player.Alert(), HasSubstr("Your Smelting has reached level 2."));
  EXPECT_EQ(player.Window<ByworkUpEffectUIMgr>(WinID::ByworkUpEffect)->m_ByworkEffect->SpriteName(), "texiao_yej");
  EXPECT_EQ(skills.MakeSkill()[3]->proficiency, 7);
  EXPECT_TRUE(skills.isUpgrade);
  // Without a rise the making only gains, and the windows hear of it.
  skills.NotifyCollectUpdate(Energy(2, 3, 9, 2));
  EXPECT_FALSE(skills.isUpgrade);
  EXPECT_EQ(skills.MakeSkill()[3]->proficiency, 9);
  EXPECT_EQ(skills.GetMakeSkillLevel(3), 2);
  // Notices of a making arrive through the collect event as well: once for the rise and once for
  // the plain gain.
  EXPECT_EQ(collectEvents, (List<int>{1, 1}));
  skills.NotifyCollectUpdate(Energy(1, 6, 0, 2));
  // The empty name leaves two spaces in the line.
  EXPECT_THAT(SystemLines(), testing::Contains("Your  has reached level 2."));
}

// The text holds pairs of type and count, parted by semicolons. The list has type 1 at index 0, so
// type 9 is at index 8.
struct StoredCounts {
  const char* text;
  List<int> counts;  // of the nine types
};

TEST_F(LifeSkills, ReadingTheCountsStopsAtTheFirstDamage) {
  uint64_t role = 600;
  // The first text is whole and fills types 1, 2 and 9. The next two break at a type outside 1 to
  // 9, then come a pair without a count and a count that is no number. In each damaged text the
  // last pair is sound but lies behind the damage, so it must read as 0.
  for (const StoredCounts& stored : {
           StoredCounts{"1,2;2,3;9,4", {2, 3, 0, 0, 0, 0, 0, 0, 4}},
           StoredCounts{"1,2;0,3;2,5", {2, 0, 0, 0, 0, 0, 0, 0, 0}},
           StoredCounts{"1,2;10,3;2,5", {2, 0, 0, 0, 0, 0, 0, 0, 0}},
           StoredCounts{"1,2;2;3,5", {2, 0, 0, 0, 0, 0, 0, 0, 0}},
           StoredCounts{"1,x;2,5", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
           StoredCounts{"", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
       }) {
    // A new role for each text means a new key, so counts read for the role before cannot answer
    // for this one.
    me->id = ++role;
    // The text has to be stored before the role's counts are first asked for.
    Preferences::SetString(Format("LifeSkillCount{0}", role), stored.text);
    List<int> counts;
    for (const LifeSkillCount& count : skills.SkillCountList()) counts.Add(count.countNum);
    EXPECT_EQ(counts, stored.counts) << stored.text;
  }
}

TEST_F(LifeSkills, CountsAreKeptPerRoleAndADamagedTextKeepsWhatCameBeforeTheDamage) {
  // Type 6 is read as 3, then the x at type 7 stops the reading, so type 8 stays 0 although its
  // own pair is sound.
  Preferences::SetString("LifeSkillCount501", "6,3;7,x;8,5");
  const List<LifeSkillCount> counts = skills.SkillCountList();
  ASSERT_EQ(counts.Count(), 9);
  EXPECT_EQ(counts[5].countNum, 3);
  EXPECT_EQ(counts[7].countNum, 0);
  // Types 1 to 5 are the makings and 6 to 9 the gatherings, so Herbalism, gathering type 1, sits
  // at index 5.
  EXPECT_EQ(counts[0].SkillName(), "Smithing");
  EXPECT_EQ(counts[5].SkillName(), "Herbalism");

  // Another role's entry reads its own counts and saves under its own key.
  me->id = 502;
  skills.AddSkillCount(1);
  // One added count writes out the whole list of nine, zeros included.
  EXPECT_EQ(Preferences::GetString("LifeSkillCount502"), "1,1;2,0;3,0;4,0;5,0;6,0;7,0;8,0;9,0");
  // Reading does not repair: the damaged text of role 501 stays as it was stored.
  EXPECT_EQ(Preferences::GetString("LifeSkillCount501"), "6,3;7,x;8,5");
  // 9 is the last valid type. 0 and 10 lie just outside and must change no count, nor reach past
  // the list.
  skills.AddSkillCount(9);
  skills.AddSkillCount(0);
  skills.AddSkillCount(10);
  EXPECT_EQ(skills.SkillCountList()[0].countNum, 1);
  EXPECT_EQ(skills.SkillCountList()[8].countNum, 1) << "the last type counts";
}

TEST_F(LifeSkills, AMadePieceIsOfferedForSharingAndAnythingElseIsCounted) {
  // Role 503 has nothing stored, so its counts begin at 0.
  me->id = 503;
  Deputy_MakeOperateRsp reply;
  // The blade is a piece of gear. Its forging would count under type 1, which is index 0 below.
  reply.set_make_id(kBlade);
  reply.set_item_id(kBladeItem);
  skills.ResponseMakeSkill(reply);
  reply.set_make_id(kHealingDraught);
  reply.set_item_id(180101001);
  skills.ResponseMakeSkill(reply);
  // A formula without a row counts nothing, and the windows still hear of it.
  reply.set_make_id(999);
  skills.ResponseMakeSkill(reply);
  const List<LifeSkillCount> counts = skills.SkillCountList();
  EXPECT_EQ(counts[0].countNum, 0) << "the blade was shared, not counted";
  // The draught is alchemy, making type 5, and so index 4.
  EXPECT_EQ(counts[4].countNum, 1);
  // The event carries the formula's id, not the item's.
  EXPECT_EQ(made, (List<int>{kBlade, kHealingDraught, 999}));
  // A refused making is not heard of.
  reply.set_retcode(1);
  reply.set_make_id(kHealingDraught);
  skills.ResponseMakeSkill(reply);
  EXPECT_EQ(made.Count(), 3);
  EXPECT_EQ(skills.SkillCountList()[4].countNum, 1);
  reply.set_retcode(0);

  // A gathering counts after the five makings.
  CollectOperateRsp gathered;
  // Gathering type 2 follows the five makings: 5 + 2 is type 7, at index 6.
  gathered.set_collect_type(2);
  skills.ResponseCollectSkill(gathered);
  EXPECT_EQ(skills.SkillCountList()[6].countNum, 1);
}

TEST_F(LifeSkills, AFormulaLearnedIsListedOnceAndNamesItsProduct) {
  Deputy_ActiveFormulaRsp reply;
  reply.set_formula_id(kIngot);
  // The same reply is sent twice to show that learning a known formula adds no second entry.
  skills.ActiveFormulaResponse(reply);
  skills.ActiveFormulaResponse(reply);
  EXPECT_EQ(skills.FormulaList(), List<int>{kIngot});
  EXPECT_THAT(player.Alert(), HasSubstr("You have learned to make Iron Ingot."));
  reply.set_retcode(1);
  reply.set_formula_id(kHealingDraught);
  skills.ActiveFormulaResponse(reply);
  EXPECT_FALSE(skills.FindFormula(kHealingDraught));
  // A formula without its row, or whose product has none, is listed all the same, and only logged.
  reply.set_retcode(0);
  reply.set_formula_id(999);
  skills.ActiveFormulaResponse(reply);
  EXPECT_TRUE(skills.FindFormula(999));
  // Without a formula row there is no product to name, so the log carries the formula's own id. In
  // the next case the row exists, and the log carries the id of its product, 123.
  EXPECT_TRUE(Logged("No item row 999"));
  ConfigMgr::Inst().AvocationCompose.Put({.id = 998, .linkId = 123});
  reply.set_formula_id(998);
  skills.ActiveFormulaResponse(reply);
  EXPECT_TRUE(skills.FindFormula(998));
  EXPECT_TRUE(Logged("No item row 123"));
  TakeErrors();

  // No table holds ten thousand formulas: a longer list is cut off there.
  Deputy_MakeSkillInfoRsp many;
  SingleDeputyDBData entry = Skill(1, 1, 0);
  // One id more than the limit is sent. Ids are taken in the order of the reply, so 10,000 is the
  // last one kept and 10,001 is dropped.
  for (uint32_t id = 1; id <= 10'001; ++id) entry.formula_list().Add(id);
  many.data().Add(entry);
  skills.ResponseMakeSkillInfo(many);
  EXPECT_EQ(skills.FormulaList().Count(), 10'000);
  EXPECT_TRUE(skills.FindFormula(10'000));
  EXPECT_FALSE(skills.FindFormula(10'001));
}

TEST_F(LifeSkills, AReelOrAMaterialOpensTheWindowOnlyWhereItHasAFormula) {
  // Profession 2 is the magician, while the reel below belongs to a warrior's forging.
  me->SetAttr(PlayerAttr::P_PROF, 2);
  skills.OpenLifeSkillByConsumeReel(180160004, false);
  // The petal is tried both as a reel and as a material. Neither may open the window, nor raise an
  // alert.
  skills.OpenLifeSkillByConsumeReel(kMoonpetal, false);
  skills.OpenLifeSkillComposeByMaterialID(kMoonpetal, false);
  EXPECT_EQ(player.Alert(), "") << "no formula for a magician, and none that the petal opens";
  EXPECT_FALSE(player.Shows(WinID::LifeSkill));
  me->SetAttr(PlayerAttr::P_PROF, 1);
  // The same reel succeeds once the profession is 1, so the profession alone decided the refusal
  // above. The second argument says whether the reel is bound.
  skills.OpenLifeSkillByConsumeReel(180160004, true);
  const Ref<LifeSkillUI> window = player.Window<LifeSkillUI>(WinID::LifeSkill);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Sel(), LifeSkillUI::kForingTab);
  EXPECT_TRUE(skills.isBind) << "a bound reel makes from bound materials";
  EXPECT_EQ(window->foringUI->foringUI->ComposeConfigID(), 430300004);
  EXPECT_EQ(window->foringUI->foringUI->SelReelID(), 180160004);
  // The window is open already and must move from the forge to the making tab. The false also has
  // to clear the bound flag that the reel left set.
  skills.OpenLifeSkillComposeByMaterialID(kIronOre, false);
  player.Settle();
  EXPECT_EQ(window->Sel(), LifeSkillUI::kMakeTab);
  EXPECT_FALSE(skills.isBind);
  EXPECT_EQ(window->makeskillUI->detailsUI->ComposeConfigID(), kIngot) << "the ore opens the ingot's recipe";
}

// Rows that the views leave out, or keep only once, when they are built.
TEST_F(LifeSkills, TheViewsLeaveOutTaskResourcesAndKeepTheFirstFormulaOfAReel) {
  // Type 1 at level 1 aims the row at the very list checked below, so its absence there shows that
  // it was left out.
  ConfigMgr::Inst().ThingCollect.Put({.id = -1, .masterType = 2, .type = 1, .needLevel = 1, .getItemId = 555});
  // The row claims the reel that kBlade already has, for the same profession, and its second reel
  // has the id 0, an empty slot that must not become a key.
  ConfigMgr::Inst().AvocationCompose.Put(
      {.id = -2, .type = 1, .sonType = 1, .jobList = 1, .consumeReel = {{.Id = 180160004}, {.Id = 0}}});
  ConfigMgr::Inst().AvocationCompose.Put({.id = -3, .type = 4, .sonType = 2, .needMaterial = {{.Id = 556}}});
  // The views are built in Init, so rows put into the tables afterwards show up only once the
  // manager has been put away and built again.
  skills.UnInit();
  skills.Init();
  EXPECT_FALSE(skills.CollectSkillConfig()[1].First()->showList.Exists([](const LifeSkillConfigInfo::ShowInfo& shown) {
    return shown.itemId == 555;
  })) << "a task's resource is no gathering";
  int level = -1;
  int type = -1;
  EXPECT_EQ(LifeSkillConfigMgr::VerifyItemInfoByID(555, level, type), LifeSkillConfigMgr::None);
  // The outer key is the reel and the inner one the profession, so one reel can lead each
  // profession to its own formula.
  EXPECT_EQ(skills.ResourceDict()[180160004][1], kBlade) << "the reel's first formula stays";
  EXPECT_FALSE(skills.ResourceDict().Contains(0));
  EXPECT_TRUE(Logged("Bad making row -2"));
  EXPECT_EQ(LifeSkillConfigMgr::GetComposeIDByMaterialID(556), 0) << "cooking opens nothing from a material";
  // Row -2 was logged as bad and lost the reel, yet the forge still lists it.
  EXPECT_EQ(skills.GetForingIDList(0, 1, 0).Last(), -2);
  TakeErrors();
}

// The forge lists by level, then by the place of the gear, then by profession.
TEST_F(LifeSkills, TheForgeSortsByLevelPlaceAndProfession) {
  const auto formula = [](int id) { return ConfigMgr::GetAvocationComposeCfg(id); };
  // A negative order puts the first formula before the second. The pairs go down the keys: place
  // decides where the level is equal, and profession where level and place are equal. The swapped
  // pair and the formula compared with itself check that the order is consistent, which a sort
  // depends on.
  const std::tuple<int, int, int> orders[] = {
      {kBlade, 430300011, -1},    // the blade before the helm, both of level 1
      {430300011, kBlade, 1},     //
      {kBlade, 430300015, -1},    // two blades: the warrior's first
      {430300012, 430300011, 1},  // level 2 after level 1
      {kBlade, kBlade, 0},
  };
  for (const auto& [x, y, order] : orders) {
    EXPECT_EQ(ForginConfigCmp::Compare(formula(x), formula(y)), order) << x << " " << y;
  }
  // Index 0 is the filter's entry for no restriction, so the real places start at 1. The place
  // argument of GetForingIDList counts the same way: 1 is the weapon and 2 the helm.
  const List<std::string>& places = skills.PositionName();
  EXPECT_EQ(places.First(), "All places");
  EXPECT_EQ(places[1], "Weapon");
  EXPECT_EQ(places.Last(), "Ring");
}

TEST_F(LifeSkills, EachShortageHasItsMessage) {
  const std::pair<MakeSkillMsgType, std::string> shortages[] = {
      {MakeSkillMsgType::Gold, Utility::getMsgContentFromId(100222)},
      {MakeSkillMsgType::MaterialCompose, Utility::getMsgContentFromId(100200)},
      {MakeSkillMsgType::MaterialMake, "A material is missing for this."},
      {MakeSkillMsgType::Energy, "You are too tired to gather."},
  };
  // The alert is compared whole, not by a part of it, so words left over from the shortage before
  // would fail.
  for (const auto& [shortage, message] : shortages) {
    skills.ShowMakeSkillMsg(shortage);
    EXPECT_EQ(player.Alert(), message) << static_cast<int>(shortage);
  }
}

// The skill type runs through both kinds: 1 to 5 for makings, 6 to 9 for gatherings, and 10, one
// past the last, where no origin is found.
struct Origin {
  int item;
  int kind;
  int level;
  int skillType;
};

TEST_F(LifeSkills, TheItemTipsLearnWhereAnItemComesFrom) {
  for (const Origin& origin : {
           Origin{kMoonpetal, LifeSkillConfigMgr::Item, 1, 6},
           Origin{kDewdrop, LifeSkillConfigMgr::Accompaniment, 1, 6},
           Origin{180101001, LifeSkillConfigMgr::Compose, 1, 5},  // made by a formula for everyone
           Origin{kBladeItem, LifeSkillConfigMgr::None, 0, 10},   // made only by warriors
           Origin{123, LifeSkillConfigMgr::None, 0, 10},
       }) {
    // Both start at -1, a value no case expects, so an output that is never written shows up, also
    // where nothing is found.
    int level = -1;
    int type = -1;
    EXPECT_EQ(LifeSkillConfigMgr::VerifyItemInfoByID(origin.item, level, type), origin.kind) << origin.item;
    EXPECT_EQ(level, origin.level) << origin.item;
    EXPECT_EQ(type, origin.skillType) << origin.item;
  }
  // Only forging, sewing and smelting formulas open from a material.
  EXPECT_EQ(LifeSkillConfigMgr::GetComposeIDByMaterialID(kIronOre), kIngot);
  // The petal goes into alchemy, which is not among the kinds that open from a material.
  EXPECT_EQ(LifeSkillConfigMgr::GetComposeIDByMaterialID(kMoonpetal), 0);
  EXPECT_EQ(LifeSkillConfigMgr::GetComposeIDByMaterialID(180160002), kBlade) << "an ingot opens the first forging";
  EXPECT_EQ(LifeSkillConfigMgr::GetComposeIDByMaterialID(180160001), 430300013) << "a hide the strap, not the broth";
  // This lookup does not mind the profession: it finds the blade's forging, while the tips above
  // report no origin for the same item.
  EXPECT_EQ(skills.GetComposeIDByProductID(kBladeItem), kBlade);
}

TEST_F(LifeSkills, TheTableViewsAnswerTheWindows) {
  // The arguments are level, profession and place, and 0 leaves that one open. Three zeros
  // therefore list the whole forge.
  EXPECT_EQ(skills.GetForingIDList(0, 0, 0), (List<int>{kBlade, 430300011, 430300012, 430300014, 430300015}));
  EXPECT_TRUE(skills.GetForingIDList(0, 2, 0).IsEmpty()) << "nothing is forged for magicians";
  EXPECT_EQ(skills.GetForingIDList(0, 0, 2), List<int>{430300011}) << "the helm";
  // With all three set, level 1, warrior and weapon, a single forging is left.
  EXPECT_EQ(skills.GetForingIDList(1, 1, 1), List<int>{kBlade});
  EXPECT_EQ(skills.ResourceDict().GetOr(180160004).GetOr(1), kBlade);
  EXPECT_EQ(skills.GetMakeSkillNameByType(4), "Cooking");
  // The makings end at 5. A type on either side of 1 to 5 gives an empty name, and the pictures
  // below keep the same bounds, with 4 as the last gathering.
  EXPECT_EQ(skills.GetMakeSkillNameByType(6), "");
  EXPECT_EQ(skills.GetMakeSkillNameByType(5), "Alchemy");
  EXPECT_EQ(skills.GetMakeSkillNameByType(1), "Smithing");
  EXPECT_EQ(skills.GetMakeSkillNameByType(0), "");
  EXPECT_EQ(LifeSkillUIConst::GetMakePicNameByType(0), "");
  EXPECT_EQ(LifeSkillUIConst::GetMakePicNameByType(5), "fuye_zhiyjxtb");
  EXPECT_EQ(LifeSkillUIConst::GetMakePicNameByType(6), "") << "past the last making";
  EXPECT_EQ(LifeSkillUIConst::GetCollectPicNameByType(0), "");
  EXPECT_EQ(LifeSkillUIConst::GetCollectPicNameByType(4), "fuye_baoptb");
  EXPECT_EQ(LifeSkillUIConst::GetCollectPicNameByType(5), "");
  // The first argument picks the kind as in the notices, 1 for a gathering and 2 for a making, so
  // type 2 gives two different pictures.
  EXPECT_EQ(LifeSkillUIConst::GetPicName(1, 2), "fuye_waktb");
  EXPECT_EQ(LifeSkillUIConst::GetPicName(2, 2), "fuye_fengrjxtb");
  EXPECT_EQ(skills.CollectSkillMax(), 3);
  EXPECT_EQ(skills.MakeSkillMax(), 3);
  EXPECT_EQ(skills.ResetConsume(), 1000);
  EXPECT_EQ(skills.qteCreateValue(), 5);
  ASSERT_TRUE(skills.QTEconfig());
  EXPECT_EQ(skills.QTEconfig()->qteId, 480300001);
  // That is the entry for all places plus eight real ones. The professions below are likewise one
  // entry for all and five real ones.
  EXPECT_EQ(skills.PositionName().Count(), 9);
  EXPECT_EQ(skills.ProfName.First(), "All classes");
  EXPECT_EQ(skills.ProfName.Count(), 6);
  // The recipe of each make level lists under it; a gathering level lists what it finds.
  const auto& alchemy = skills.MakeSkillConfig()[5];
  EXPECT_EQ(alchemy.First()->showList.Count(), 1);
  const auto& herbs = skills.CollectSkillConfig()[1].First()->showList;
  ASSERT_EQ(herbs.Count(), 3) << "the moonpetal of the field lists nothing twice";
  // The life skills' own rows come before the maps'.
  EXPECT_EQ(herbs[0].itemId, kSunroot);
  EXPECT_EQ(herbs[1].itemId, kMoonpetal);
  EXPECT_EQ(herbs[2].itemId, kDewdrop);
  // The arguments are type and level. Level 4 is beyond the top level of 3 and gives null, so a
  // caller has to check the result.
  ASSERT_TRUE(skills.GetMakeLifeSkillInfo(3, 2));
  EXPECT_EQ(skills.GetMakeLifeSkillInfo(3, 2)->config->skillName, "Smelting");
  EXPECT_FALSE(skills.GetMakeLifeSkillInfo(3, 4));
  EXPECT_EQ(skills.MakeLevelList().GetOr(1)->profConfigs.GetOr(1)->levelConfigs.GetOr(1).Count(), 2)
      << "the blade and the helm";
  ASSERT_EQ(skills.ResearchConfig().Count(), 2);
  EXPECT_EQ(skills.ResearchConfig().GetOr(2)->collegeLevel, 1);

  // Put away, the start-up views are empty; built again, they are whole.
  skills.UnInit();
  EXPECT_TRUE(skills.ProfName.IsEmpty());
  EXPECT_TRUE(skills.CollectSkillConfig().IsEmpty());
  EXPECT_TRUE(skills.MakeSkillConfig().IsEmpty());
  EXPECT_TRUE(skills.ResourceDict().IsEmpty());
  EXPECT_TRUE(skills.GetForingIDList(0, 0, 0).IsEmpty());
  EXPECT_TRUE(skills.Init());
  EXPECT_EQ(skills.ProfName.Count(), 6);
  EXPECT_EQ(skills.CollectSkillConfig()[1].First()->showList.Count(), 3);
  EXPECT_EQ(skills.GetForingIDList(0, 0, 0).Count(), 5);
}

TEST_F(LifeSkills, ALevelAsksForItsRowsExpAndTheTopLevelForNone) {
  // Level 1 has a next level, level 3 is the top, and level 7 is in no row. The last two both ask
  // for 0, so a 0 alone does not tell a finished skill from an unknown level.
  skills.ResponseCollectSkillInfo(CollectInfo({Skill(1, 1, 0), Skill(2, 3, 0), Skill(3, 7, 0)}, 0));
  EXPECT_EQ(skills.CollectSkill()[1]->exp(), 3);
  EXPECT_EQ(skills.CollectSkill()[2]->exp(), 0);
  EXPECT_EQ(skills.CollectSkill()[3]->exp(), 0) << "a level without a row asks for nothing";
}

TEST_F(LifeSkills, PracticeEntriesAreKeptByPageAndAnUpgradePatchesItsOwn) {
  Deputy_FightAttrInfoRsp info;
  // Level and count are derived from the page, 2 and 6 for page 2, so an entry filed under the
  // wrong page is noticed.
  for (const int page : {1, 2}) {
    FightDeputyDBData& entry = info.fight().Emplace();
    entry.set_type(kMight);
    entry.set_main_type(page);
    entry.set_level(page);
    entry.set_count(page * 3);
  }
  skills.ResponseFightAttrInfo(info);
  EXPECT_EQ(skills.GuildRefineInfos()[kMight].Count(), 2);
  EXPECT_EQ(skills.GetGuildRefineInfo(kMight, 2)->level, 2);
  EXPECT_EQ(skills.GetGuildRefineInfo(kMight, 2)->proficiency, 6);
  EXPECT_EQ(skills.GetGuildRefineInfo(kMight, 1)->refineType, kMight);
  // The info held pages 1 and 2, so the first upgrade creates the entry of page 3. The second
  // finds it there and changes its level from 1 to 2, which keeps the total at three.
  skills.ResponseFightUpgrade(Upgrade(kMight, 3, 1, 10));
  skills.ResponseFightUpgrade(Upgrade(kMight, 3, 2, 0));
  EXPECT_EQ(skills.GuildRefineInfos()[kMight].Count(), 3);
  EXPECT_EQ(skills.GetGuildRefineInfo(kMight, 3)->level, 2);
  // A refusal is shown, and what the server sent is kept all the same.
  skills.ResponseFightUpgrade(Upgrade(kKeenEdge, 2, 1, 20, static_cast<int>(ERetCode::RET_GOLD_LACK)));
  // No entry of this type existed before, so the refused reply has even created one.
  EXPECT_EQ(skills.GetGuildRefineInfo(kKeenEdge, 2)->proficiency, 20);
  EXPECT_FALSE(player.Alert().empty());
  EXPECT_EQ(makeEvents, 3);
}

// Pairs a profession with the practice type its page must show and the one it must leave out.
struct Profession {
  uint32_t prof;
  int shown;
  int hidden;
};

TEST_F(LifeSkills, ThePracticeButtonsOfAPageSuitTheProfession) {
  for (const Profession& profession : {Profession{1, kKeenEdge, kSharpMind}, Profession{2, kSharpMind, kKeenEdge},
                                       Profession{5, kSharpMind, kKeenEdge}}) {
    me->SetAttr(PlayerAttr::P_PROF, profession.prof);
    List<int> types;
    // The first argument chooses the set of buttons: 0 the makings, 1 their refinement, 2 the
    // practice. The second is the page, which matters for the practice alone.
    for (const auto& button : skills.GetButtonItemInfo(2, 2)) {
      types.Add(button->childType);
      EXPECT_EQ(button->isBase, 2);
    }
    EXPECT_TRUE(types.Contains(profession.shown)) << profession.prof;
    EXPECT_FALSE(types.Contains(profession.hidden)) << profession.prof;
  }
  // A page that does not exist keeps the groups of the page before.
  skills.GetButtonItemInfo(2, 1);
  EXPECT_EQ(skills.GetButtonItemInfo(2, 9).Count(), 2);
  EXPECT_TRUE(skills.GuildRefineTypeConfigs().Contains(kMight));
  // Outside a guild the college is at level 0, which allows the first two levels.
  EXPECT_EQ(skills.GetMagicLevel(), 0);
  EXPECT_EQ(skills.GetFightMaxLevel(kMight), 2);
  // An unknown type gives level 0 and, further down, a null info instead of failing.
  EXPECT_EQ(skills.GetFightMaxLevel(99), 0);
  EXPECT_EQ(skills.GetFightMaxLevelByPlayerLevel(99), 0);
  EXPECT_FALSE(skills.GetGuildRefinementInfo(99, 1));
  ASSERT_TRUE(skills.GetGuildRefinementInfo(kMight, 2));
  EXPECT_EQ(skills.GetGuildRefinementInfo(kMight, 2)->config->practiceTimes, 40);
  // The first level waits for a role old enough to join a guild.
  me->SetAttr(PlayerAttr::P_LEVEL, 1);
  EXPECT_EQ(skills.GetFightMaxLevelByPlayerLevel(kMight), 0);
  me->SetAttr(PlayerAttr::P_LEVEL, 10);
  EXPECT_EQ(skills.GetFightMaxLevelByPlayerLevel(kMight), 1);
  // The make buttons name the skill, or in the refinement its lore.
  EXPECT_EQ(skills.GetButtonItemInfo(0).First()->name, "Smithing");
  EXPECT_EQ(skills.GetButtonItemInfo(1).First()->name, "Smithing lore");
  EXPECT_EQ(skills.GetButtonItemInfo(2).Count(), 4);
  const auto making = skills.GetButtonItemInfo(0, 1);
  ASSERT_EQ(making.Count(), 5) << "outside the practice the page is not read";
  // The buttons follow the types from 1, so index 2 holds type 3.
  EXPECT_EQ(making[2]->name, "Smelting");
  EXPECT_EQ(making[2]->childType, 3);
  EXPECT_EQ(making[2]->icon, "fuye_yejjxtb");
}

TEST_F(LifeSkills, ResearchRepliesKeepTheGuildsResearchAndAlwaysTell) {
  skills.RequestLifeSkillRefinement();
  EXPECT_EQ(makeEvents, 1) << "without a guild there is nothing to ask";
  UnionResearchInfoRsp info;
  UnionResearchProto& research = info.mutable_info().research().Emplace();
  research.set_type(1);
  research.set_level(2);
  research.set_time(30);
  // State 1 means the research is running. The 2 given here must read as not running.
  research.set_state(2);
  skills.ResponseLifeSkillRefinement(info);
  EXPECT_FALSE(skills.RefineLevel()[1]->state);
  UnionStartResearchRsp start;
  // The start reply fills in just type and state, and the entry held for type 1 is switched on by
  // it.
  start.mutable_info().set_type(1);
  start.mutable_info().set_state(1);
  skills.ResponseStartResearch(start);
  EXPECT_TRUE(skills.RefineLevel()[1]->state);
  // Type 5 is not among the guild's research. The reply adds no entry for it, yet still raises the
  // event.
  start.mutable_info().set_type(5);
  skills.ResponseStartResearch(start);
  EXPECT_FALSE(skills.RefineLevel().Contains(5));
  UnionPauseResearchRsp pause;
  // A pause carries no state, only the type. It goes through the overload of the same name, which
  // switches the entry off.
  pause.set_type(1);
  skills.ResponseStartResearch(pause);
  EXPECT_FALSE(skills.RefineLevel()[1]->state);
  // The request without a guild, the info, the two starts and the pause make five.
  EXPECT_EQ(makeEvents, 5);
  // The argument is the college's level. The second of the two research rows asks for college
  // level 1, so level 0 allows 1, and level 5 still stops at 2, where the rows end.
  EXPECT_EQ(skills.GetResearchMaxLevel(0), 1);
  EXPECT_EQ(skills.GetResearchMaxLevel(5), 2);
}

}  // namespace
}  // namespace kelm
