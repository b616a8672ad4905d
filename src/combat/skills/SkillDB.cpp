/*
 * Builds the data of one skill from two config rows and answers questions about it. The
 * constructor reads the skill row first, because that row names the display row, then records
 * combo steps and derives the attack mode from the range type. Whole thousandths in the rows
 * become fractions on the way in, so 1500 is kept as 1.5.
 */
#include "combat/skills/SkillDB.h"

#include "base/Text.h"
#include "config/tables/Skill.h"
#include "core/utility/Texts.h"

namespace kelm {

namespace {

constexpr int kSexCount = 2;
constexpr int kComboSkillType = 1;

float FromThousandths(int value) { return static_cast<float>(value) / 1000; }

List<float> FromThousandths(const List<int>& values) {
  List<float> converted;
  for (const int value : values) converted.Add(FromThousandths(value));
  return converted;
}

// The fallback applies when the text yields no numbers. It keeps damagetimes and movedis from
// ending up empty, which IsDisplaced relies on when it reads the first entry.
List<float> ParseThousandths(const std::string& text, const List<float>& ifEmpty = {}) {
  const List<float> values = FromThousandths(Utility::SplitToInts(text));
  return values.IsEmpty() ? ifEmpty : values;
}

}  // namespace

SkillDB::SkillDB(int skillid) {
  if (const Row<SkillSkillConfig> row = ConfigMgr::GetSkillSkillCfg(skillid)) Read(*row);
  // displayid comes from the row read just above, so the two reads can't be swapped.
  if (const Row<SkillDisplayConfig> row = ConfigMgr::GetSkillDisplayCfg(displayid)) Read(*row);
  // Both ends of the link are recorded, because the last step has no relation of its own. If 101
  // leads to 102 and 102 to nothing, building 101 records both. Until then, isNormalAttack is
  // false for 102.
  if (skilltype <= kComboSkillType && relation > 0) {
    NormalAttackDict.Set(id, true);
    NormalAttackDict.Set(relation, true);
  }
  // Needs rangetype, so it follows the reads; without a skill row the range type is 0 and the mode
  // SELF_NL.
  AttackMode = GetSkillAttackMode();
}

void SkillDB::Read(const SkillSkillConfig& row) {
  id = row.skillID;
  relation = row.Relation;
  type = row.type;
  skilltype = row.skillType;
  releasetype = row.releaseType;
  processtype = row.processTypes;
  flyspeed = FromThousandths(row.flySpeed);
  move = row.move;
  moveCast = row.moveCast;
  warn = row.warn;
  preptime = FromThousandths(row.readyTime);
  attacktime = FromThousandths(row.attackTime);
  damagetimes = ParseThousandths(row.damageTime, {0});
  movetimes = ParseThousandths(row.displaceTime);
  movedis = ParseThousandths(row.displaceDistance, {0});
  scope = FromThousandths(row.attackDistance);
  attackMinDistance = FromThousandths(row.attackMinDistance);
  searchDistance = FromThousandths(row.searchDistance);
  rangetype = row.rangeType;
  rangetypevalues = ParseThousandths(row.rangeTypeValue);
  targetmaxnum = row.goalMaxNum;
  beforeHit = row.beforeHit;
  bloodCount = row.bloodCount;
  infomationId = row.infomationId;
  deadbreak = row.DeadBreak;
  displayid = row.skillResources;
}

void SkillDB::Read(const SkillDisplayConfig& row) {
  displayprocess = row.disprocess;
  state = row.state;
  prepeffect = row.prepeffect;
  prepeffecttime = FromThousandths(row.time);
  prepanchor = row.prepanchor;
  prepefxfollow = row.prepefxfollow;
  prepefxfollowrotate = row.rotatefollow;
  prepaudio = toInt(row.prepaudio);
  atkanim = row.atkanim;
  atkeffect = row.atkeffect;
  atkanchor = row.atkanchor;
  atkeffectspan = FromThousandths(row.atkeffectspan);
  atkaudio = toInt(row.atkaudio);
  flytrace = row.flytrace;
  flyeffect = row.flyeffect;
  flyanchor = row.flyanchor;
  flytime = FromThousandths(row.flytime);
  flydis = FromThousandths(row.flydis);
  flyeffectspan = FromThousandths(row.flyeffectspan);
  hiteffect = row.hiteffect;
  hiteffectanchor = row.hiteffectanchor;
  hiteffectspan = FromThousandths(row.hiteffectspan);
  behiteffect = row.behiteffect;
  behitanchor = row.behitanchor;
  behitScale = row.behitScale;
  behitFollow = row.behitFollow;
  behitaudio = row.behitaudio;
  behitType = row.behitType;
  camerashake = row.camerashake;
  shakecond = row.shakecond;
  shakedelay = FromThousandths(row.shakeTime);
  boardcastShake = row.boardcastshake;
  shaderPth = row.shaderPth;
  shader = row.shader;
  buffblood = row.buffBlood;
}

void SkillDB::Clone(const SkillDB& ori) {
  // The assignment below overwrites every field, so the value is set aside first and put back
  // afterwards.
  const enumCastFixType ownForm = menumCastFixType;
  *this = ori;
  menumCastFixType = ownForm;
}

// Missing or unreadable parts become 0 and further ones are dropped: "7" gives 7 and 0, and
// "3,7,9" gives 3 and 7.
List<int> SkillDB::toInt(const std::string& text) {
  const List<std::string> parts(Split(text, ','));
  List<int> numbers;
  for (int sex = 0; sex < kSexCount; ++sex) numbers.Add(ParseInt(parts.GetOr(sex)).value_or(0));
  return numbers;
}

std::string SkillDB::EffectInTurn(const List<std::string>& paths, int turn) {
  if (paths.IsEmpty()) return {};
  // The remainder wraps the turn round the list: with three paths, turn 4 takes the one at index
  // 1. If that one is blank, the first is used, which may itself be blank.
  const std::string path = paths.GetOr(turn % paths.Count());
  return path.empty() ? paths.First() : path;
}

bool SkillDB::IsSkillHurt(int type) { return type != SkillType::SelfAndFriends; }

bool SkillDB::isSkillHurt() const { return IsSkillHurt(type); }

bool SkillDB::isNormalAttack() const { return NormalAttackDict.Contains(id); }

// A limit of 0 counts as multiple too.
bool SkillDB::IsMultiple() const { return targetmaxnum != 1; }

bool SkillDB::IsDisplaced() const { return movedis.First() > 0; }

SkillDB::SkillAttackMode SkillDB::GetSkillAttackMode() const {
  using namespace SkillRange;
  // Relies on the target ranges being numbered without a gap, from 1 to 6. A new range outside
  // them needs a case below, or it falls to SELF_NL as Self, SetPoints and ServerPoints do.
  if (rangetype >= Target && rangetype <= TargetBox) return SkillAttackMode::SINGLE_L;
  switch (rangetype) {
    case Point:
    case PointOnly:
    case PointCircle:
    case PointBox:
    case PointSummon:
      return SkillAttackMode::POINTSCOPE_NL;
    case PointActors:
      return SkillAttackMode::POINTSCOPE_L;
    case Lane:
    case Sector:
      return SkillAttackMode::DIRECTION_NL;
    case SelfCircle:
    case SelfBox:
      return SkillAttackMode::SELFSCOPE_NL;
    default:
      return SkillAttackMode::SELF_NL;
  }
}

}  // namespace kelm
