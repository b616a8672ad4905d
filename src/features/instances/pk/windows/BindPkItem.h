// One wanted level of the wanted list: its icon, its name in its colour and its strike value.
#pragma once

#include <string>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class BindPkItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  // The colour of a wanted level's name; a level past the table's five shows in the last.
  static std::string ColorOf(int wantedId);

 private:
  Ref<Sprite> icon;
  Ref<Sprite> bg;
  Ref<sp2dUILabel> killValue;
  Ref<sp2dUILabel> wantedName;
};

// A cell that shows one text.
class TextItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;

 private:
  Ref<sp2dUILabel> label;
};

}  // namespace kelm
