// Shows an animated flat skeleton in a window. Its children are its own: it destroys them when it builds.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class FlatSkeleton;
class Material;
class TextAsset;
class Texture;

class DbAnimator : public Component {
 public:
  // With `chk`, a skeleton that is there already stays.
  void buildData(bool chk = false);
  void tryDestroy();
  bool hasData() const;
  // Both play once. The first also remembers the name, for when the skeleton is built.
  void play(const std::string& sname);
  void _play(const std::string& sname);
  Ref<Node> getBone(std::string_view name) const;

  static Ptr<Material> GenerateMaterial(std::string materialName, Ptr<Texture> texture, std::string_view shaderName);

  std::string aniname = "test_image";
  std::string stateName = "idle";
  Ptr<TextAsset> skeData;
  Ptr<Texture> altas;
  Ptr<TextAsset> altasText;

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  static inline int size = 0;  // The views that exist. The last to go clears what they registered.
  Ref<FlatSkeleton> _armatureComp;
};

}  // namespace kelm
