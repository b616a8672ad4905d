// The refine level of a piece as stars, in groups of five: a group beyond the piece's own cap is locked, and the
// background of each tells whether its break-through is done.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ItemContainer;
class Sprite;

class EquipRefineStarUI : public Component {
 public:
  static constexpr int kLevelsPerGroup = 5;
  static constexpr int kNoOwnCap = -1;

  struct StarCount : Object {
    int count = 0;  // levels reached in this group and beyond
    bool isLock = false;
    bool isBreak = false;
  };

  // The groups of a piece at refine level `count`, whose position refines up to `maxcount`, with `breakNum`
  // break-throughs done and a cap of its own (`equipmaxcount`, or kNoOwnCap).
  static List<Ptr<StarCount>> Groups(int count, int maxcount, int breakNum, int equipmaxcount);
  void SetStarsCount(int count, int maxcount, int breakNum, int equipmaxcount);

 private:
  Ref<ItemContainer> itemContainer;
};

class EquipRefineStarItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;

 private:
  List<Ref<Node>> starObjs;
  Ref<Sprite> bgTmp;
};

}  // namespace kelm
