/*
 * Marks the ground that a skill is about to hit, for as long as its preptime lasts. Init picks a
 * direction, MarkOf turns the skill's range type into a size, a centre and a picture, and a new
 * Projector draws them. Materials and size rules come from SkillScopeProjector, whose Instance
 * must exist before Init is called.
 */
#include "combat/controls/SkillWarning.h"

#include "base/Checked.h"
#include "combat/controls/SkillScopeProjector.h"
#include "combat/skills/SkillDB.h"
#include "combat/skills/SkillMgr.h"
#include "engine/render/Projector.h"
#include "engine/scene/Registration.h"
#include "world/actors/Actor.h"
#include "world/presentation/LayerStatic.h"

namespace kelm {
namespace {

// Entries of SkillScopeProjector::RedProjMats.
enum Picture { kSector90 = 0, kRectangle = 1, kCircle = 3, kSector120 = 8, kSector160, kSector180, kSector240 };

// A warning is a little larger than the area that it warns of.
constexpr float kMargin = 1.5f;
constexpr int kRangeSectorAhead = 22;

struct Mark {
  Vec3 size;
  Vec3 centre;
  Picture picture;
};

Picture SectorOf(float angle) {
  // The fraction is dropped, and an angle without a picture of its own gets the one for 120
  // degrees.
  switch (TruncateToInt(angle)) {
    case 90:
      return kSector90;
    case 160:
      return kSector160;
    case 180:
      return kSector180;
    case 240:
      return kSector240;
    default:
      return kSector120;
  }
}

Mark Round(float radius, Vec3 centre, Picture picture = kCircle) { return {{radius, 0, radius}, centre, picture}; }

Mark MarkOf(const SkillDB& skill, const Actor& caster, Vec3 target, Vec3 direction, float optRadius) {
  using namespace SkillRange;
  const List<float>& values = skill.rangetypevalues;
  const Vec3 here = caster.GetPosition();
  switch (skill.rangetype) {
    case TargetLane:
    case Lane:
      // The centre lies half the length ahead, so the lane starts at the caster.
      return {{values[1] / 2, 0, values[0] / 2}, here + direction * (values[0] / 2), kRectangle};
    case TargetCircle:
    case Point:
    case PointOnly:
    case PointCircle:
    case PointActors:
    case PointSummon:
      return Round(values[0], target);
    case TargetSector:
    case Sector:
      return Round(values[0], here, SectorOf(values[1]));
    case TargetLeap:
      return Round(values[0], here);
    case TargetBox:
    case PointBox:
      return {{values[0] / 2, 0, values[1] / 2}, target, kRectangle};
    case SelfCircle:
      return Round(values[0], skill.movedis[0] > 0 ? target : here);
    case kRangeSectorAhead:
      // With values of 2.7, 4 and 90, a 90 degree sector of radius 4 starts 2 ahead of the caster.
      return Round(values[1], here + Normalized(caster.GetForwad()) * std::trunc(values[0]), SectorOf(values[2]));
    case SetPoints:
    case ServerPoints:
      return Round(optRadius, target);
    default:
      return Round(1, kZero);
  }
}

}  // namespace

COMPONENT(SkillWarning, Component);

void SkillWarning::Init(const Ref<Actor>& caster, Vec3 targetPos, int skillId, float optRadius) {
  const Ptr<SkillDB> skill = SkillMgr::Inst().GetSkillDB(skillId);
  GetNode()->SetLayer(LayerStatic::layerActor);
  GetNode()->DestroyAfter(skill->preptime);

  Vec3 direction = Normalized(Flat(targetPos - caster->GetPosition()));
  // A target right at the caster gives no direction, so the facing is used.
  if (direction == kZero) direction = Normalized(caster->GetForwad());
  const Mark mark = MarkOf(*skill, *caster, targetPos, direction, optRadius);

  const auto beam = GetNode()->AddComponent<Projector>();
  beam->material = SkillScopeProjector::Instance->RedProjMats[mark.picture];
  beam->ignoreLayers = ~Layer::Mask(Layer::kGround);
  SkillScopeProjector::Resize(*beam, mark.size);
  // The aspect ratio stays, so the width grows in proportion: a circle of radius 3 becomes 4.5
  // both ways.
  beam->orthographicSize += kMargin;
  SkillScopeProjector::HangOver(OwnNode(), mark.centre, direction);
}

}  // namespace kelm
