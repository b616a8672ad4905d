// The resources that all windows share. It is the root of the template "UI/Prefab/ShareObj(rv)".
#pragma once

#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class Font;
class SpriteCollection;

class ShareObj : public Component {
 public:
  static constexpr std::string_view kPath = "UI/Prefab/ShareObj(rv)";

  // The one that was preloaded. If none has been yet, this loads the template.
  static Ref<ShareObj> Current();
  // For the preloader. Also refreshes the emoji of RichTextConfig.
  static void SetCurrent(const Ref<ShareObj>& shared);

  Ptr<Font> trueTypeFont;
  List<Ptr<SpriteCollection>> itemCollectionData;
  List<Ptr<SpriteCollection>> commonCollectionData;

  // For rich texts: the colours of "/cl", the images of "/ig", the clips of "/an", and the line under a link.
  List<Color> Colors;
  Ptr<SpriteCollection> faceCollectionData;
  std::string collectionSeparator = "_";
  Ptr<SpriteCollection> spriteAnimation;
  std::string animationSeparator = "_";
  Ptr<SpriteCollection> underlineCollectionData;
  std::string underlineSpriteName;
  bool linkUnderline = false;
};

}  // namespace kelm
