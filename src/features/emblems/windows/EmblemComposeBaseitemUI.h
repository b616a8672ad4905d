// The cell of one suit level: its icon and name, the mark of the group's active suit or of a recommended one, and the
// level that it needs. Touching it opens the suit's tips.
#pragma once

#include "ui/framework/items/CommonItemUi.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class EmblemComposeBaseitemUI : public CommonItemUi {
 public:
  void BindData(const Any& data, int index) override;
  // The slot panel's form: no mark, and the bare level.
  void BindData(const Any& data) override;
  void ShowTips(Vec3 centre, Vec3 offset, ETipsShowAlign align, const Any& param) override;

  bool showLevel = false;
  int composeItemID = 0;

 private:
  void Show(int suitLevelId, int index, bool marked);

  Ref<sp2dUILabel> nameObj;
  Ref<Sprite> titleObj;
  Ref<sp2dUILabel> empty;
  Ref<sp2dUILabel> needLv;
};

}  // namespace kelm
