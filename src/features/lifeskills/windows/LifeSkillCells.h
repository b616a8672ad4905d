// The cells of the life-skill window's lists: a gathered item or a recipe with its lock text, a skill type's button,
// and the two text cells of the drop-downs.
#pragma once

#include <string>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

enum class AlertReturnType;
class BaseItemUi;
class Button;
class Sprite;
class sp2dUILabel;

// One item of the collect or make list: what is gathered (or which recipe), the skill level that lists it, and
// whether the player's level is still below that.
class LifeSkillBaseItemData : public Object {
 public:
  int itemID = 0;
  int lockedLevel = 0;
  bool locked = false;
  std::string skillName;
  int mapID = 0;
};

class LifeSkillButtonBaseItemData : public Object {
 public:
  std::string buttonName;
  std::string iconName;
};

// The lock text of a list item: red with the level it needs, or green.
std::string LifeSkillLockText(const LifeSkillBaseItemData& item);

// A gathered item with the copies held.
class LifeSkillBaseItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

  Ref<BaseItemUi> itemInfo;
  Ref<sp2dUILabel> lockedName;
};

// A recipe of the make page: its product with the copies held. A formula recipe keeps the text it had.
class LifeSkillMakeBaseItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

  Ref<BaseItemUi> itemInfo;
  Ref<sp2dUILabel> lockedName;
};

class LifeSkillButtonBaseItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<sp2dUILabel> buttonName;
  Ref<Sprite> buttonIcon;
  Ref<Sprite> sel;
};

// Closes the life-skill window for a walk that the player asked for. The character menu, which the window is
// usually opened from, would otherwise come back over the world while the hero walks.
void CloseLifeSkillsForAWalk();

// A collect point of a map, with a button that goes to the map's first arrival point: there at once in the map the
// player is in, across maps after the travel question. No list of the life-skill window shows it, so nothing binds a
// map to it but its owner.
class CollectSkillItem : public BaseItem {
 public:
  // The level a gathering type asks for, as its own message says it; blank for a type that is none of the four.
  static std::string GetCollectLimitDesc(int collectType, int level);
  void MoveToDistanceClick();

  int mapID = 0;

 private:
  void OnTravelAnswer(AlertReturnType answer);
};

// A text with a selection mark.
class LifeSkillLeftBaseItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<sp2dUILabel> itemName;
  Ref<Sprite> sel;
};

// A text whose background button reports the cell to its container's listeners.
class LifeSkillSelBaseItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void OnBgClick();

  Ref<sp2dUILabel> btnName;
  Ref<Button> bgBtn;
};

}  // namespace kelm
