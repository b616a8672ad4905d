// A flat figure of pictures on bones, for windows. Its data and its atlas are registered by name, then built.
//
//   <skeleton>
//     <bone name="body" at="0 20" rotate="0"> <picture name="body" at="0 30"/> <bone .../> </bone>
//     <clip .../>                                                    see AnimationClip.h
//   </skeleton>
//   <atlas> <region name="body" rect="0 0 64 96"/> </atlas>          pixels, from the lower left
//
// Later pictures are drawn over earlier ones.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class Material;
class Texture;

class FlatSkeleton : public Component {
 public:
  // These replace what had the name before. A broken text is logged, and leaves the name free.
  static void RegisterData(const std::string& name, std::string xml, float scale);
  static void RegisterAtlas(const std::string& name, std::string xml, const Texture& texture, Ptr<Material> material);
  // Skeletons that are built already keep playing.
  static void ClearRegistered();

  // A new node, at rest. Gives nothing if data or atlas is missing, or they do not fit. Destroy the node to end it.
  static Ref<FlatSkeleton> Build(const std::string& name, const Ref<Node>& parent = nullptr);

  // Plays a clip from its start and holds its last pose. An unknown name changes nothing.
  void PlayOnce(std::string_view clip);
  Ref<Node> FindBone(std::string_view name) const;
};

}  // namespace kelm
