#include "features/equipment/EquipItem.h"

#include "base/Format.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Skill.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Common.h"
#include "protocol/Records.h"
#include "tests/features/equipment/EquipmentRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Errors.h"
#include "tests/support/Tables.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using namespace EquipmentRows;

class Equipment : public EngineTest {
 protected:
  Equipment() {
    LoadSandboxTables();
    EquipmentRows::Put();
  }

  static Ptr<EquipItem> FromServer(int id, const ProtoBuf::ItemProtoInfo& info) {
    const Ptr<EquipItem> piece = New<EquipItem>();
    piece->InitNetData(info);
    EXPECT_EQ(piece->id(), id);
    return piece;
  }
};

// What trading, selling and giving may do with a piece comes from its row and its binding.
TEST_F(Equipment, TradeSaleAndGiftFollowTheRowAndTheBinding) {
  const auto row = ConfigMgr::Inst().EquipEquip.GetData(kWeapon);
  row->isGive = 3;
  row->giveCostType = 2;
  row->giveCostNum = 50;
  struct Case {
    int tradeControl, sellControl;
    bool bound, market, sale;
    int gift;
  };
  for (const Case& c : {Case{0, 0, false, true, true, 3}, Case{0, 0, true, false, true, 1},
                        Case{1, 1, false, false, false, 1}, Case{2, 2, false, true, true, 3}}) {
    SCOPED_TRACE(c.tradeControl);
    row->tradeControl = c.tradeControl;
    row->sellControl = c.sellControl;
    const Ptr<EquipItem> piece = FromServer(kWeapon, Record(kWeapon, 7));
    piece->bind = c.bound;
    EXPECT_EQ(piece->isMarket(), c.market);
    EXPECT_EQ(piece->isCanSell(), c.sale);
    EXPECT_EQ(piece->isGift(), c.gift);
  }
  const Ptr<EquipItem> piece = FromServer(kWeapon, Record(kWeapon, 7));
  EXPECT_EQ(piece->giveCostType(), 2);
  EXPECT_EQ(piece->giveCostNum(), 50);
  EXPECT_EQ(piece->sellprice(), 40);
}

TEST_F(Equipment, AnItemKnownByItsIdTakesItsTableValuesAndHasFourLockedHoles) {
  const Ptr<EquipItem> piece = MakeBagItem<EquipItem>(kWeapon, 1);
  ASSERT_EQ(piece->baseAttrList.Count(), 1);
  EXPECT_EQ(piece->baseAttrList[0].AttrNum(), 11u);
  EXPECT_EQ(piece->baseAttrList[0].Attrvalue(), 100u);
  ASSERT_EQ(piece->refineexList.Count(), 2);
  EXPECT_EQ(piece->refineexList[1].AttrNum(), 12u);
  EXPECT_EQ(piece->conAttrList.Count(), 2);
  EXPECT_TRUE(piece->identified);
  EXPECT_EQ(piece->strengthen, kStrengthenPerLevel);
  EXPECT_EQ(piece->openSlotNum(), 0);
  EXPECT_FALSE(piece->hasEmptySlot());
  const auto& holes = piece->slotList();
  ASSERT_EQ(holes.Count(), 4);
  for (const auto& hole : holes) EXPECT_TRUE(hole->lockstate);
}

TEST_F(Equipment, AServerItemHasFourOpenHolesAndItsGemsGiveTheirValues) {
  ProtoBuf::ItemProtoInfo info = Record(kWeapon, 7);
  info.inlay() = {kGem, 0, kHighGem};
  info.inlay_bind() = {1};
  const Ptr<EquipItem> piece = FromServer(kWeapon, info);
  EXPECT_EQ(piece->inlayList.Count(), 4);
  EXPECT_TRUE(piece->hasEmptySlot());
  EXPECT_EQ(piece->collectInlayLevel(), 0);
  const auto& holes = piece->slotList();
  EXPECT_FALSE(holes[3]->lockstate);
  EXPECT_TRUE(holes[0]->bind);
  EXPECT_FALSE(holes[2]->bind);
  // The low gem gives its 50; the high gem is two grades above the equipment's, so 60 hundredths of it.
  const auto& gems = piece->inalyAttriList();
  ASSERT_EQ(gems.Count(), 2);
  EXPECT_EQ(gems[0]->nowValue, 50);
  EXPECT_FALSE(gems[0]->isReduce);
  EXPECT_EQ(gems[1]->nowValue, 30);
  EXPECT_TRUE(gems[1]->isReduce);
}

TEST_F(Equipment, FourGemsMakeASetOfTheLowestLevel) {
  ProtoBuf::ItemProtoInfo info = Record(kWeapon, 7);
  info.inlay() = {kHighGem, kGem, kHighGem, kHighGem};
  EXPECT_EQ(FromServer(kWeapon, info)->collectInlayLevel(), 5);
}

// A full set of gems gives the bonus of its level's row for the piece's position and profession, and names the next
// level's; the total counts the bonus.
TEST_F(Equipment, AFullSetOfGemsGivesTheBonusOfItsLevel) {
  const Ptr<EquipItem> worn = Wear(kWeapon, 3);
  worn->inlayList = {kGem, kGem, kGem, kGem};
  const int withoutBonus = worn->total_comat();
  ConfigMgr& tables = ConfigMgr::Inst();
  tables.EquipStore.Put(
      {.collectId = 1, .profession = kWarrior, .collectNum = 5, .position = 1, .collect = {{.Count = 40, .Att = 9}}});
  tables.EquipStore.Put(
      {.collectId = 2, .profession = kWarrior, .collectNum = 6, .position = 1, .collect = {{.Count = 60, .Att = 10}}});
  // Rows of another level, position or profession give nothing.
  tables.EquipStore.Put(
      {.collectId = 3, .profession = kWarrior, .collectNum = 4, .position = 1, .collect = {{.Count = 1000, .Att = 9}}});
  tables.EquipStore.Put(
      {.collectId = 4, .profession = kWarrior, .collectNum = 5, .position = 6, .collect = {{.Count = 1000, .Att = 9}}});
  tables.EquipStore.Put(
      {.collectId = 5, .profession = 2, .collectNum = 5, .position = 1, .collect = {{.Count = 1000, .Att = 9}}});
  const auto& bonus = worn->inalyCollectAttriList();
  ASSERT_EQ(bonus.Count(), 1);
  EXPECT_EQ(bonus[0]->type, 11);
  EXPECT_EQ(bonus[0]->nowValue, 40);
  const auto& next = worn->inalyNextCollectAttriList();
  ASSERT_EQ(next.Count(), 1);
  EXPECT_EQ(next[0]->type, 12);
  EXPECT_EQ(next[0]->nowValue, 60);
  EXPECT_EQ(worn->total_comat(), withoutBonus + 40 * 2);

  // Three gems are no set.
  worn->inlayList = {kGem, kGem, kGem, 0};
  EXPECT_EQ(worn->collectInlayLevel(), 0);
  EXPECT_TRUE(worn->inalyCollectAttriList().IsEmpty());
}

TEST_F(Equipment, StrengthenRowsFollowTheSlotThatHoldsThePiece) {
  const Ptr<EquipItem> worn = Wear(kWeapon, 3);
  const auto& rows = worn->strengthenAttrList();
  ASSERT_EQ(rows.Count(), 1);
  EXPECT_EQ(rows[0]->nowValue, 116);  // 100 + 100 × 55 × 3 / 1000
  EXPECT_EQ(rows[0]->nextAddValue, 5);
  EXPECT_EQ(worn->strengthenNextLvAttrList()[0]->nowValue, 122);

  // The same piece in the bag has no slot, so no strengthen level.
  const Ptr<EquipItem> carried = FromServer(kWeapon, Record(kWeapon, 7));
  EXPECT_EQ(carried->strengthenlevel(), 0);
  EXPECT_EQ(carried->strengthenAttrList()[0]->nowValue, 100);
}

TEST_F(Equipment, RefineRowsBuildOnTheStrengthenedValueAndStopWhileABreakIsOwed) {
  const Ptr<EquipItem> worn = Wear(kWeapon, 3);
  worn->refinelev = 2;  // 10 %, and the next level 15 %
  const auto& rows = worn->refineAttrList();
  EXPECT_EQ(rows[0]->baseValue, 116);
  EXPECT_EQ(rows[0]->nowValue, 127);
  EXPECT_EQ(rows[0]->nextAddValue, 6);  // int(116 × 1.15) - 127: the next level is 15 % of the strengthened base
  EXPECT_EQ(rows[0]->slotValue, 10);
  EXPECT_FALSE(rows[0]->max);

  struct Case {
    int level, breaks;
    bool mayRefine;
  };
  for (const Case c : {Case{4, 0, true}, Case{10, 1, false}, Case{10, 2, true}, Case{15, 2, false}}) {
    worn->refinelev = c.level;
    worn->breakNum = c.breaks;
    EXPECT_EQ(worn->isRefineBreak(), c.mayRefine) << c.level << " with " << c.breaks;
    EXPECT_EQ(worn->refineAttrList()[0]->max, !c.mayRefine || c.level >= 15) << c.level;
  }
}

TEST_F(Equipment, FightValuesMatchTheFormulas) {
  // Naked: base 100 × 2, extras 20 × 0.5 and 30 × 1.
  const Ptr<EquipItem> carried = FromServer(kWeapon, Record(kWeapon, 7));
  EXPECT_EQ(carried->naked_comat(), 240);
  EXPECT_EQ(carried->score(), 240);
  EXPECT_EQ(carried->comat(), 240);

  // Worn at strengthen level 3: the base counts at 116.
  const Ptr<EquipItem> worn = Wear(kWeapon, 3);
  EXPECT_EQ(worn->total_comat(), 272);
  EXPECT_EQ(worn->comat(), 272);
  EXPECT_EQ(worn->str_comat(), 232);
  EXPECT_EQ(worn->total_comat_nextstrengthenlv(), 284);  // 122 × 2 + 40
  EXPECT_EQ(worn->comat_without_inaly(), 272);
  EXPECT_EQ(worn->GetTotalComat(true), 272);
  EXPECT_FALSE(worn->isContainPlayerSlotInfo);

  // Gems count in the total but not without them: 50 × 2, and the high gem's 30 × 2.
  worn->inlayList = {kGem, kHighGem, 0, 0};
  EXPECT_EQ(worn->total_comat(), 432);
  EXPECT_EQ(worn->comat_without_inaly(), 272);
  EXPECT_EQ(worn->GetComat(false, false, true), 160);
  // Refining counts in the fight power, and the tip's three parts add up to it: the strengthened base, what the
  // refine level adds to it with the extras, and the gems.
  struct Part {
    int refineLevel, total, base, refine, gems;
  };
  for (const Part p : {Part{0, 432, 232, 40, 160}, Part{2, 454, 232, 62, 160}}) {  // at 10 % 116 becomes 127
    worn->refinelev = p.refineLevel;
    EXPECT_EQ(worn->total_comat(), p.total) << p.refineLevel;
    EXPECT_EQ(worn->GetComat(true, false, false), p.base) << p.refineLevel;
    EXPECT_EQ(worn->GetComat(false, true, false), p.refine) << p.refineLevel;
    EXPECT_EQ(worn->GetComat(false, false, true), p.gems) << p.refineLevel;
    EXPECT_EQ(p.base + p.refine + p.gems, p.total);
  }
  // The refine page's next level offers what the power then gains: at 15 % 116 becomes 133, 12 more than 127.
  EXPECT_EQ(worn->total_comat_nextrefinelv() - worn->total_comat(), 12);

  // God equipment is worth its naked value, whatever its slot.
  EXPECT_EQ(Wear(kGodWeapon, 3)->comat(), 240);
}

// Worked by hand: the rune's skill gives 10 + 2.5 × 7 = 27.5, so 27, to the sums that count the rune. The next refine
// level (15 %) raises the strengthened 116 to int(116 + 17.4) = 133, so 133 × 2 + the extras' 40 = 306.
TEST_F(Equipment, ARuneAddsItsSkillsFightValueWhereTheRuneCounts) {
  constexpr int kRune = 180900001;
  constexpr int kRuneSkill = 990001;
  ConfigMgr::Inst().ItemItem.Put({.id = kRune, .functionValue = Format("{0},7", kRuneSkill)});
  ConfigMgr::Inst().SkillSkill.Put({.skillID = kRuneSkill, .fighting = "<1,(10,2.5)>"});
  const Ptr<EquipItem> worn = Wear(kWeapon, 3);
  worn->refinelev = 2;
  EXPECT_EQ(worn->total_comat_nextrefinelv(), 306);
  worn->holy = kRune;
  EXPECT_EQ(worn->total_comat(), 294 + 27);  // refined to 127: 127 × 2 + 40
  EXPECT_EQ(worn->str_comat(), 232 + 27);
  EXPECT_EQ(worn->nextstr_comat(), 244 + 27);
  EXPECT_EQ(worn->total_comat_nextrefinelv(), 306 + 27);
  EXPECT_EQ(worn->GetComat(false, false, true), 27);
  EXPECT_EQ(worn->comat_without_inaly(), 294) << "this sum leaves the rune out";
  EXPECT_EQ(worn->GetComat(true, false, false), 232) << "only the gems' part counts the rune";
  EXPECT_EQ(worn->naked_comat(), 240);

  // A rune whose skill has no fight text adds nothing.
  ConfigMgr::Inst().SkillSkill.Put({.skillID = kRuneSkill});
  EXPECT_EQ(worn->total_comat(), 294);
}

TEST_F(Equipment, ResetForgetsWhatOnlyTheLastPieceHad) {
  ProtoBuf::ItemProtoInfo info = Record(kGodWeapon, 7);
  info.set_end_tick(1800000000);
  info.set_add_by_deputy(true);
  info.set_refine_bless_val(12);
  const Ptr<EquipItem> piece = FromServer(kGodWeapon, info);
  ASSERT_TRUE(piece->limitGod);
  ASSERT_TRUE(piece->strengthenMake);

  piece->refinelev = 4;
  piece->holy = 9;
  piece->breakNum = 1;
  piece->creator = "Smith";
  piece->inlayList = {kGem, 0, 0, 0};
  piece->inlayBindList = {1, 0, 0, 0};
  piece->scrAttrList = piece->baseAttrList;
  piece->conAttrList = piece->baseAttrList;
  piece->Reset();
  EXPECT_TRUE(piece->baseAttrList.IsEmpty());
  EXPECT_TRUE(piece->scrAttrList.IsEmpty());
  EXPECT_TRUE(piece->conAttrList.IsEmpty());
  EXPECT_TRUE(piece->refineexList.IsEmpty());
  EXPECT_TRUE(piece->inlayList.IsEmpty());
  EXPECT_TRUE(piece->inlayBindList.IsEmpty());
  EXPECT_EQ(piece->refinelev, 0);
  EXPECT_EQ(piece->holy, 0);
  EXPECT_EQ(piece->breakNum, 0);
  EXPECT_FALSE(piece->identified);
  EXPECT_EQ(piece->creator, "");
  piece->set_id(kWeapon);
  EXPECT_FALSE(piece->limitGod);
  EXPECT_EQ(piece->limitGodTime, 0);
  EXPECT_FALSE(piece->strengthenMake);
  EXPECT_EQ(piece->blessvalue, 0);

  info.set_end_tick(-10000);
  EXPECT_FALSE(FromServer(kGodWeapon, info)->limitGod);
}

// A copy (the chat link's, the forge's material) keeps everything the server said of the piece, and no wearer.
TEST_F(Equipment, ACopyKeepsThePieceButNotItsWearer) {
  ProtoBuf::ItemProtoInfo info = Record(kGodWeapon, 1);
  const auto attribute = [](uint32_t number, uint32_t value) {
    ProtoBuf::Attr attr;
    attr.set_AttrNum(number);
    attr.set_Attrvalue(value);
    return attr;
  };
  info.scr_attr().Add(attribute(12, 4));
  info.con_attr().Add(attribute(11, 5));
  info.make_attr().Add(attribute(10, 6));
  info.set_maker("Brann");
  info.set_holy(180900001);
  info.set_refinelv(7);
  info.set_break_star(1);
  info.inlay() = {kGem, 0, kHighGem};
  info.inlay_bind() = {0, 0, 1};
  info.set_end_tick(1800000000);
  info.set_identify(false);
  const Ptr<EquipItem> worn = New<EquipItem>();
  worn->InitNetData(info, true, GameData::playerProperty()->equipSlotLib);
  worn->blessvalue = 9;

  const auto copy = As<EquipItem>(worn->Clone());
  ASSERT_TRUE(copy);
  for (const Ptr<EquipItem>& piece : {worn, copy}) {
    SCOPED_TRACE(piece == worn ? "read" : "copied");
    EXPECT_EQ(piece->id(), kGodWeapon);
    EXPECT_EQ(piece->baseAttrList.Count(), 1);
    EXPECT_EQ(piece->refineexList.Count(), 2);
    ASSERT_EQ(piece->scrAttrList.Count(), 1);
    EXPECT_EQ(piece->scrAttrList[0].Attrvalue(), 4u);
    ASSERT_EQ(piece->conAttrList.Count(), 1);
    EXPECT_EQ(piece->conAttrList[0].Attrvalue(), 5u);
    ASSERT_EQ(piece->makeAttrList.Count(), 1);
    EXPECT_EQ(piece->makeAttrList[0].Attrvalue(), 6u);
    EXPECT_EQ(piece->creator, "Brann");
    EXPECT_EQ(piece->holy, 180900001);
    EXPECT_EQ(piece->refinelev, 7);
    EXPECT_EQ(piece->breakNum, 1);
    EXPECT_EQ(piece->inlayList, (List<uint32_t>{kGem, 0, kHighGem, 0}));
    EXPECT_EQ(piece->inlayBindList, (List<int>{0, 0, 1, 0}));
    EXPECT_TRUE(piece->limitGod);
    EXPECT_EQ(piece->limitGodTime, 1800000000);
    EXPECT_FALSE(piece->identified);
  }
  EXPECT_TRUE(worn->isPlayerEquip);
  EXPECT_FALSE(copy->mSlotLib);
  EXPECT_FALSE(copy->isPlayerEquip);
  EXPECT_EQ(copy->blessvalue, 0);

  // A piece given back by decomposing keeps all but its break-throughs.
  const Ptr<EquipItem> recycled = New<EquipItem>();
  recycled->RecycleCopyFrom(*worn);
  EXPECT_EQ(recycled->refinelev, 7);
  EXPECT_EQ(recycled->breakNum, 0);
}

TEST_F(Equipment, AMissingAttributeRowIsLoggedAndSortsAsEqual) {
  ConfigMgr::Inst().EquipEquip.GetData(kWeapon)->attribute = {{.type = 250, .valueMax = 5}, {.type = 9, .valueMax = 1}};
  const Ptr<EquipItem> piece = MakeBagItem<EquipItem>(kWeapon, 1);
  const auto& rows = piece->comat_baseAttrList();
  EXPECT_EQ(rows.Count(), 2);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_FALSE(errors.empty());
  for (const std::string& error : errors) EXPECT_THAT(error, testing::HasSubstr("Bad attribute 252"));
}

}  // namespace
}  // namespace kelm
