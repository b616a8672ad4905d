// One line of the item gain overlay: a text, and the icon of the item if it has one.
#pragma once

#include <string>

#include "base/Object.h"
#include "engine/scene/Component.h"

namespace kelm {

class Sprite;
class UITable;
class sp2dUILabel;

class GainItemBaseInfo : public Object {
 public:
  std::string text;
  int itemID = 0;  // Whose icon is shown, or 0.
};

class GainItemBaseUI : public Component {
 public:
  // Nothing empties the line.
  void BindData(const GainItemBaseInfo* info);
  void SetAlpha(float alpha);

 private:
  Ref<sp2dUILabel> txt;
  Ref<UITable> table;
  Ref<Sprite> icon;
  Ref<Sprite> band;  // behind the line, so that it reads over whatever lies under it
};

}  // namespace kelm
