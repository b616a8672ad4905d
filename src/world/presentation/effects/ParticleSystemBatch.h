// Merges the small, like particle systems below it (a row of torches, say), once, on its first frame.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ParticleSystem;

class ParticleSystemBatch : public Component {
 public:
  static constexpr int areasize = 300;  // Systems merge only within one square of this size.

  // Like systems have the same name. One that cannot merge has none.
  static std::string getIdName(const Ref<ParticleSystem>& system);
  bool ExistInParent() const;

 private:
  void OnStarted() override;
};

}  // namespace kelm
