// Draws the range and the area of the skill that is being aimed on the ground. There is one, kept across maps.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Material;
class Projector;

class SkillScopeProjector : public Component {
 public:
  enum class ProjectorType {
    Sector,
    Rectangle,
    Direction,
    Circular,
    ScopeOut,
    ScopeIn,
    ScopePoint,
    ScopeRectangle,
    OffsetCircular
  };

  // Empty until the skill buttons have loaded it.
  static inline Ref<SkillScopeProjector> Instance;

  // In every size, x is half the width and z half the length along the aim.
  static void Resize(Projector& beam, Vec3 size);
  // Hangs a projector's node over a point, looking down, with its length along `direction`.
  static void HangOver(Node& node, Vec3 centre, Vec3 direction);

  void Init(ProjectorType pType, Vec3 dot, Vec3 size, Vec3 subSize);
  void UnInit();
  void SetShape(ProjectorType pType);
  // For OffsetCircular, x of `subSize` is how far ahead the circle lies.
  void SetDotAndSize(Vec3 dot, Vec3 size, Vec3 subSize);
  // Follows the caster at `dot`, who aims along `direction` at `subDot`.
  void Execute(Vec3 dot, Vec3 direction, Vec3 subDot);

  List<Ptr<Material>> materials;        // By ProjectorType.
  List<Ptr<Material>> RedProjMats;      // For SkillWarning.
  List<Ptr<Material>> VisionFieldMats;  // Sectors of 90, 120, 160, 180 and 240 degrees.

 private:
  void OnStarted() override;
  Vec3 CentreFor(Vec3 aim) const;
  void PlaceSecond(Vec3 subDot);

  List<Ptr<Material>> subMaterials;
  Ref<Projector> SubScopeProjector;
  Ref<Projector> projector;
  ProjectorType _currentType = ProjectorType::Sector;
  float _offsetDistance = 0;
  Vec3 _dot{0};
  bool _initialized = false;
};

}  // namespace kelm
