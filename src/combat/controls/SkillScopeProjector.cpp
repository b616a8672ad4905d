/*
 * Uses two projectors that look down on the ground: the component's own for the main shape, and
 * SubScopeProjector for a second one at the caster or at the aimed point. Init picks materials and
 * sizes, and each Execute then moves both to the current aim. Execute does nothing before Init or
 * after UnInit.
 */
#include "combat/controls/SkillScopeProjector.h"

#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/scene/Registration.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {
namespace {

using Shape = SkillScopeProjector::ProjectorType;

constexpr float kHeight = 30;

// The enum's values are indices into the materials, so their order matters. OffsetCircular borrows
// the entry of Circular.
int MaterialOf(Shape shape) { return static_cast<int>(shape == Shape::OffsetCircular ? Shape::Circular : shape); }

int SubMaterialOf(Shape shape) {
  if (shape == Shape::Rectangle || shape == Shape::Direction) return 0;
  return shape == Shape::ScopeRectangle ? 2 : 1;
}

}  // namespace

COMPONENT(SkillScopeProjector, Component,
          FIELDS(materials, subMaterials, RedProjMats, VisionFieldMats, SubScopeProjector));

void SkillScopeProjector::OnStarted() {
  // Two panels may each have asked for one before either arrived.
  if (Instance) {
    GetNode()->Destroy();
    return;
  }
  GetNode()->KeepAcrossScenes();
  Instance = this;
  projector = GetComponent<Projector>();
  SetActive(false);
}

void SkillScopeProjector::Resize(Projector& beam, Vec3 size) {
  // orthographicSize is half the height, and the width follows from the ratio: {1.5, 0, 4} gives 4
  // and 0.375. A length of zero would divide by zero, hence the 1.
  beam.orthographicSize = size.z;
  beam.aspectRatio = size.z != 0 ? size.x / size.z : 1;
}

void SkillScopeProjector::HangOver(Node& node, Vec3 centre, Vec3 direction) {
  node.SetPosition(centre + kUp * kHeight);
  node.SetEuler({90, HeadingOf(direction), 0});
}

void SkillScopeProjector::Init(ProjectorType pType, Vec3 dot, Vec3 size, Vec3 subSize) {
  SetShape(pType);
  SetDotAndSize(dot, size, subSize);
  _initialized = true;
}

void SkillScopeProjector::UnInit() {
  _initialized = false;
  SetActive(false);
}

void SkillScopeProjector::SetShape(ProjectorType pType) {
  _currentType = pType;
  projector->material = materials[MaterialOf(pType)];
  SubScopeProjector->material = subMaterials[SubMaterialOf(pType)];
  SubScopeProjector->GetNode()->SetLocalEuler({0, 0, pType == Shape::ScopeRectangle ? 90 : 0});
}

void SkillScopeProjector::SetDotAndSize(Vec3 dot, Vec3 size, Vec3 subSize) {
  _dot = dot;
  Resize(*projector, size);
  if (_currentType == Shape::OffsetCircular) {
    _offsetDistance = subSize.x;
  } else {
    Resize(*SubScopeProjector, subSize);
  }
}

void SkillScopeProjector::Execute(Vec3 dot, Vec3 direction, Vec3 subDot) {
  if (!_initialized) return;
  _dot = dot;
  const Vec3 aim = Normalized(direction);
  HangOver(OwnNode(), CentreFor(aim), aim);
  // Shown after it has been placed, so it does not appear at its former spot.
  SetActive(true);
  PlaceSecond(subDot);
}

Vec3 SkillScopeProjector::CentreFor(Vec3 aim) const {
  switch (_currentType) {
    case Shape::OffsetCircular:
      return MapMgr::Inst().RayCastNearestEndPos(_dot, _dot + aim * _offsetDistance);
    case Shape::Rectangle:
    case Shape::Direction:
      // The size is half the length, so the near edge of the shape touches the caster.
      return _dot + aim * projector->orthographicSize;
    default:
      return _dot;
  }
}

void SkillScopeProjector::PlaceSecond(Vec3 subDot) {
  const bool atCaster = _currentType == Shape::Direction;
  const bool atAim = _currentType == Shape::ScopePoint || _currentType == Shape::ScopeRectangle;
  SubScopeProjector->SetActive(atCaster || atAim);
  // The node looks down, so its local y runs along the aim. For a lane of 8 it hangs 4 ahead, and
  // the caster is at y = -4.
  const Vec3 place = GetNode()->ToLocal(atCaster ? _dot : subDot);
  SubScopeProjector->GetNode()->SetLocalPosition({atCaster ? place.x : 0, place.y, 0});
}

}  // namespace kelm
