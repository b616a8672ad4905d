// Keeps the mesh of its node a flat sector of a ring, centred on the x axis.
#pragma once

#include "engine/scene/Component.h"
#include "world/presentation/scenery/Guides.h"

namespace kelm {

class Mesh;
class MeshRenderer;

class CircleMesh : public Component {
 public:
  // Builds anew only when the shape has changed by a thousandth.
  class CircleMeshCreator {
   public:
    const Ptr<Mesh>& CreateMesh(float radius, int segments, float innerRadius, float angleDegree);

   private:
    bool checkDiff(float radius, int segments, float innerRadius, float angleDegree) const;
    static Ptr<Mesh> Create(float radius, int segments, float innerRadius, float angleDegree);

    float _radius = 0;
    int _segments = 0;
    float _innerRadius = 0;
    float _angleDegree = 0;
    Ptr<Mesh> _cacheMesh;
  };

  Guides GetGuides(bool selected);

  float Radius = 5;
  int Segments = 50;
  float InnerRadius = 3;
  float AngleDegree = 90;

 private:
  void OnCreated() override;
  void Update() override;

  CircleMeshCreator _creator;
  Ref<MeshRenderer> _meshFilter;
};

}  // namespace kelm
