// A trail of arrows laid on the ground along a path, one every `offset` units, each turned towards the next.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Math.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "base/Ref.h"

namespace kelm {

class Effect;
class SpriteL;

class SceneGuide : public Object {
 public:
  static constexpr char kRootName[] = "go_SceneGuides";

  explicit SceneGuide(int effectId = 0) : m_effectId(effectId) {}

  // Fewer than two points keep the arrows there are.
  void CreateGuideObject(const List<Vec3>& points, int lengthOffset, const std::string& effect);
  void DeleteAllGuideObject();
  // Hides the arrows that the main player stands by.
  void UpdateGuideObject();

  const List<Ref<Effect>>& Effects() const { return effects; }
  const List<Vec3>& NewPoints() const { return newPoints; }
  float LastLeftDistance() const { return lastLeftDistance; }

 private:
  void ChangePointList(Vec3 from, Vec3 to);
  void AddGrounded(Vec3 point);

  int m_effectId;
  List<Ref<Effect>> effects;
  float offset = 0;
  float lastLeftDistance = 0;
  Vec3 startPoint{0, 0, 0};
  Vec3 endPoint{0, 0, 0};
  List<Vec3> newPoints;
  Ptr<SpriteL> root;
};

}  // namespace kelm
