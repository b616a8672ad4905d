// The model of an actor's mount. The rider's model hangs from its seat.
#pragma once

#include "world/presentation/DisplayObject.h"

namespace kelm {

class ResAnchor;

class Ride : public DisplayObject {
 public:
  Ride();

  void ReSet() override;

  // The seat, or the model's root if it has no anchors.
  Ref<Node> ride() const;
  float getHeight() const;

 protected:
  bool _unload(const std::string& path, Any& obj, bool iscall) override;
  bool OnLoadComplete(const Ref<Node>& model) override;

 private:
  Ref<ResAnchor> anchor;
};

}  // namespace kelm
