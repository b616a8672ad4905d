// The one marker on the ground that shows where the main player's path ends.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace kelm {

class CommonLoader;

class MoveTargetEffect : public Component {
 public:
  static Ref<MoveTargetEffect> inst();
  static void show(Vec3 position);
  static void hide();

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static void setVisible(bool visible);
  void load(const std::string& path);
  void OnLoaded(const std::string& path, const Any& model);

  static inline Ref<MoveTargetEffect> _inst;

  Ptr<CommonLoader> loader;
};

}  // namespace kelm
