// One skill, ready for use: its row and its display row in one, in seconds and world units. All casts share it.
#pragma once

#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Object.h"

namespace kelm {

struct SkillDisplayConfig;
struct SkillSkillConfig;

// What a cast aims at.
enum class enumCastFixType { CFT_Actor, CFT_Point, CFT_Dir };

// The values of `type` that do not hurt enemies, or show no result.
namespace SkillType {
enum : int {
  SelfAndFriends = 4,
  DeadFriends = 5,
  Friends = 6,
  FriendsDeadOrAlive = 7,
  DeadEnemies = 8,
  Team = 9,
  Unshown = 51,
  UnshownToo = 53,
};
}

// The values of `processtype` that have an attack stage of their own.
namespace SkillProcess {
enum : int {
  Display = 1,
  Missile = 2,
  Chain = 3,
  Flight = 5,
  Salvo = 7,
  Hook = 9,
  Ball = 10,
  Channel = 11,
  Shield = 13,
  Points = 15,
  Wave = 17,
  Barrage = 18,
  ScatteredBarrage = 19,
  NoAttack = 22,
  LastFlight = 24,
};
}

// The values of `rangetype`: what is aimed at, then the shape that is hit.
namespace SkillRange {
enum : int {
  Target = 1,
  TargetLane = 2,
  TargetCircle = 3,
  TargetSector = 4,
  TargetLeap = 5,
  TargetBox = 6,
  Self = 11,
  Lane = 12,
  Sector = 13,
  SelfCircle = 14,
  SelfBox = 16,
  Point = 21,
  PointOnly = 31,
  PointCircle = 32,
  PointBox = 33,
  PointActors = 34,
  PointSummon = 41,
  SetPoints = 51,
  ServerPoints = 52,
};
}

// The values of `shakecond`.
namespace SkillShake {
enum : int { OnArrival = 1, OnAttack = 2, OnContact = 3 };
}

// The values of `releasetype` that the stages know.
namespace SkillRelease {
enum : int { AroundCaster = 3, WithoutPose = 5 };
}

class SkillDB : public Object {
 public:
  enum class SkillAttackMode { SINGLE_L, POINTSCOPE_NL, POINTSCOPE_L, DIRECTION_NL, SELFSCOPE_NL, SELF_NL };

  // The steps of combos, as far as their data has been built.
  static inline Dict<int, bool> NormalAttackDict;

  // Where a row is missing, its values are 0 or empty.
  explicit SkillDB(int skillid);
  // Takes over everything but `menumCastFixType`.
  void Clone(const SkillDB& ori);

  // Always two numbers, one for each sex.
  static List<int> toInt(const std::string& text);
  // The effects take turns, and the first stands in for one that is left out.
  static std::string EffectInTurn(const List<std::string>& paths, int turn);
  static bool IsSkillHurt(int type);
  bool isSkillHurt() const;
  bool isNormalAttack() const;
  bool IsMultiple() const;
  // Whether the first hit moves the caster.
  bool IsDisplaced() const;
  SkillAttackMode GetSkillAttackMode() const;

  // Of the latest cast, by anybody.
  enumCastFixType menumCastFixType = enumCastFixType::CFT_Actor;

  int id = 0;
  int relation = 0;  // The next step of a combo.
  int type = 0;
  int skilltype = 0;
  int releasetype = 0;
  int processtype = 0;
  float flyspeed = 0;
  int move = 0;
  int moveCast = 0;
  int warn = 0;
  float preptime = 0;
  float attacktime = 0;
  List<float> damagetimes{0};  // One for each hit, so never empty.
  List<float> movetimes;       // From each hit to its dash.
  List<float> movedis{0};      // Never empty.
  float scope = 0;
  float attackMinDistance = 0;
  float searchDistance = 0;
  int rangetype = 0;
  List<float> rangetypevalues;
  int targetmaxnum = 0;
  int beforeHit = 0;   // 1 reports hits a round trip early.
  int bloodCount = 0;  // Into how many parts a number is split.
  int infomationId = 0;
  int deadbreak = 0;  // 1 ends the caster's effects with its life.
  SkillAttackMode AttackMode = SkillAttackMode::SELF_NL;

  int displayid = 0;
  int displayprocess = 0;
  int state = 0;  // An enumActorState.
  List<std::string> prepeffect;
  List<float> prepeffecttime;
  List<int> prepanchor;
  List<int> prepefxfollow;
  List<int> prepefxfollowrotate;
  List<int> prepaudio;
  std::string atkanim;
  List<std::string> atkeffect;
  int atkanchor = 0;
  float atkeffectspan = 0;
  List<int> atkaudio;
  int flytrace = 0;  // The curve; 0 is a straight line.
  std::string flyeffect;
  int flyanchor = 0;
  float flytime = 0;
  float flydis = 0;
  float flyeffectspan = 0;
  std::string hiteffect;
  int hiteffectanchor = 0;
  float hiteffectspan = 0;
  List<std::string> behiteffect;
  List<int> behitanchor;
  List<int> behitScale;  // 0 scales the effect to the target.
  int behitFollow = 0;
  int behitaudio = 0;
  int behitType = 0;  // 1 shows one effect on each target, by turns; otherwise all.
  int camerashake = 0;
  int shakecond = 0;
  float shakedelay = 0;
  int boardcastShake = 0;  // 1 lets others' casts shake the camera too.
  List<std::string> shaderPth;
  int shader = 0;
  int buffblood = 0;  // Other than 0, the numbers are a buff's and nobody flinches.

 private:
  void Read(const SkillSkillConfig& row);
  void Read(const SkillDisplayConfig& row);
};

}  // namespace kelm
