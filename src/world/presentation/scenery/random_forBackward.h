// Lets some nodes drift to and fro about where they started, and perhaps spin.
#pragma once

#include "engine/scene/Component.h"
#include "world/presentation/scenery/Guides.h"

namespace kelm {

class random_forBackward : public Component {
 public:
  Guides GetGuides() const;

  List<Ref<Node>> transforms;
  bool RandomRoattion = false;
  Vec3 DeltaMinRotation{0};  // Degrees in a second.
  Vec3 DeltaMaxRotation{0};
  bool RandomTranslate = true;
  Vec3 Vect{0, 0, 1};  // The longest way out, in each node's own space.
  bool randomVect = false;
  float LerpvVal = 0;  // The top speed, in a frame.

 private:
  struct Drifter {
    Ref<Node> node;
    Vec3 OriPosi{0};
    Quat Oriquater = kNoRotation;
    Vec3 RotateSpeed{0};
    bool forward = false;
    Vec3 TargetPos{0};
    Vec3 currentspeed{0};
  };

  void OnStarted() override;
  void Update() override;
  void Drift(Drifter& drifter) const;
  void PickTarget(Drifter& drifter) const;
  Vec3 dire(const Drifter& drifter) const;

  List<Drifter> m_drifters;
};

}  // namespace kelm
