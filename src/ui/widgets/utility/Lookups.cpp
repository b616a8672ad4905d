/*
 * Answers small questions about professions, equipment, currencies, pets and rankings from the
 * configuration tables. Names kept as consecutive messages are found through a MessageRun, which
 * checks the value and works out the message's id. Other answers come from a row fetched by key,
 * or from a walk through a whole table that stops at the first match. Several functions rely on
 * the numeric order of the protocol's enums, so those values must stay in step with the tables.
 */
#include "ui/widgets/utility/Lookups.h"

#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Constant.h"
#include "config/tables/Msg.h"
#include "config/tables/Ranking.h"
#include "config/tables/Role.h"
#include "core/utility/Attributes.h"
#include "core/utility/Texts.h"
#include "protocol/Enums.h"
#include "ui/framework/tips/ItemTipsParam.h"

namespace kelm {
namespace {

// Messages that follow one another, for the values from 1 to `count`.
struct MessageRun {
  int first;
  int count;

  bool Covers(int value) const { return value >= 1 && value <= count; }
  // Values count from 1, so part 3 of a run that starts at 100069 is message 100071. Ask Covers
  // first: a value outside the run would give the id of some unrelated message.
  int IdOf(int value) const { return first + value - 1; }
};

constexpr MessageRun kMsgEquipParts{100069, 10};
constexpr MessageRun kMsgCurrencies{100140, 4};
constexpr MessageRun kMsgPetQualities{100300, 5};

constexpr int kMale = 1;
constexpr int kFemale = 2;

std::string StoredContent(MessageRun run, int value) {
  if (!run.Covers(value)) return "";
  const auto message = ConfigMgr::GetMsgMsgCfg(run.IdOf(value));
  return message ? message->content : "";
}

// The second ring and the second bracer are named as the first.
EEquipPos FirstOfPair(EEquipPos position) {
  if (position == EEquipPos::EEquipPos_ring_ex) return EEquipPos::EEquipPos_ring;
  return position == EEquipPos::EEquipPos_bracer_ex ? EEquipPos::EEquipPos_bracer : position;
}

}  // namespace

std::string UIUtility::GetHeadStringByVocation(RoleVocation vocation, int sex, bool isSquare) {
  // The comparison makes a bool, which selects the other overload. Any sex but 1 is looked up as
  // female.
  return GetHeadStringByVocation(vocation, sex == kMale, isSquare);
}

std::string UIUtility::GetHeadStringByVocation(RoleVocation vocation, bool isMale, bool /*isSquare*/) {
  for (const auto& born : ConfigMgr::Inst().RoleBorn.configs()) {
    if (born->professionID == static_cast<int>(vocation) && born->gender == (isMale ? kMale : kFemale))
      return born->icons;
  }
  return "";
}

std::string UIUtility::GetProfName(uint32_t profession) {
  for (const auto& born : ConfigMgr::Inst().RoleBorn.configs()) {
    // Compares signed with unsigned by value, so a negative id in the table can't match a large
    // profession number. The first row of the profession is enough, whichever sex it is for.
    if (std::cmp_equal(born->professionID, profession)) return born->professionName;
  }
  return "";
}

int UIUtility::GetCurLevelFullExp(uint32_t level) {
  const auto row = ConfigMgr::GetRoleExpCfg(static_cast<int>(level));
  return row ? row->exp : 0;
}

std::string UIUtility::GetEquipPartNameByType(int position) {
  // The second of a pair is mapped to the first before the range check, so the run needs no
  // messages for the second ring or bracer.
  const int part = static_cast<int>(FirstOfPair(static_cast<EEquipPos>(position)));
  if (!kMsgEquipParts.Covers(part)) return "";
  return Utility::changeEnterString(Utility::getMsgContentFromId(kMsgEquipParts.IdOf(part)));
}

std::string UIUtility::GetAttrNameById(PlayerAttr attribute) {
  // The attribute's number goes through two conversions before it is a key of the attribute table,
  // and the order of the two matters.
  const int key = Utility::GetAttrIdByConfigId(Utility::GetAttrIdById(static_cast<int>(attribute)));
  const auto row = ConfigMgr::GetAttributeAttributeCfg(key);
  return row ? row->name : "";
}

std::string UIUtility::GetNameBySpecialID(EItemSpecialId id) {
  return StoredContent(kMsgCurrencies, static_cast<int>(id));
}

enumTipsType UIUtility::GetTipsTypeByItemType(EPackageLabel label) {
  return label == EPackageLabel::EPackageLabel_equip ? enumTipsType::EquipTips : enumTipsType::ItemTips;
}

int UIUtility::GetMallConstantConfig(int id) {
  const int value = ConfigMgr::GetConstantConstantCfg(id)->constantdata;
  // A stored 0 becomes 1, which keeps a caller's division valid.
  return value != 0 ? value : 1;
}

std::string UIUtility::GetPetQualityName(int quality) { return StoredContent(kMsgPetQualities, quality); }

int UIUtility::GetPetConstant(int petEat) {
  // 81 to 100 gives 100, 51 to 80 gives 70, and every other value gives 50.
  if (petEat > 80 && petEat <= 100) return 100;
  return petEat > 50 && petEat <= 80 ? 70 : 50;
}

int UIUtility::GetRankingTypeID(enRankingListType type) {
  for (const auto& ranking : ConfigMgr::Inst().RankingRanking.configs()) {
    if (ranking->enumID == static_cast<int>(type)) return ranking->rankingID;
  }
  return 0;
}

bool UIUtility::RankingContainProf(enRankingListType type) {
  // This holds as long as the professions' rankings stand next to each other in the enum, with
  // these two as the ends.
  return type >= enRankingListType::enRankingListType_WarriorFight &&
         type <= enRankingListType::enRankingListType_ArcgerFight;
}

// The professions' rankings are in the order of the professions.
bool UIUtility::isShowRankingByMyData(enRankingListType type, uint32_t profession) {
  if (!RankingContainProf(type)) return true;
  // Places count from 0 and professions from 1: the first of these rankings has place 0 and
  // belongs to profession 1, the third has place 2 and belongs to profession 3.
  const int place = static_cast<int>(type) - static_cast<int>(enRankingListType::enRankingListType_WarriorFight);
  return std::cmp_equal(place + 1, profession);
}

}  // namespace kelm
