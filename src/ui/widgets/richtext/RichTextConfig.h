// What the markup's numbers stand for: the sizes of the font kinds, and the pictures of the emoji ids.
#pragma once

#include <string>
#include <string_view>

#include "base/Dict.h"

namespace kelm {

enum class FontType { common, actor_name, Small, DescSmall, Button, MAX };

class RichTextConfig {
 public:
  static RichTextConfig& msInst();
  // 0 for no such kind.
  static int GetFontSize(FontType type);

  // Reads the emoji of the ShareObj: each sprite and clip that is named like "face_001".
  void Refresh();

  // An unknown id is logged and gives the empty text.
  std::string GetSpriteName(const std::string& id) const;
  std::string GetAniName(const std::string& id) const;

  Dict<std::string, std::string> mSpriteInterpreter;
  Dict<std::string, std::string> mAniInterpreter;
};

}  // namespace kelm
