/*
 * Turns a refine level into groups of five stars and draws them. Groups works out the state of the
 * groups, the item container hands them to its cells, and a cell lights its stars and picks its
 * background.
 */
#include "features/equipment/windows/EquipRefineStarUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(EquipRefineStarUI, Component, FIELDS(itemContainer));
COMPONENT(EquipRefineStarItemUI, BaseItem, FIELDS(starObjs), OPTIONAL(bgTmp));

namespace {

constexpr float kBackgroundY = -3;
constexpr char kBrokenThrough[] = "zhuangbei_tup_x";
constexpr char kStillOwed[] = "duanzao_xingxd";

}  // namespace

// Level 7 of 15 with breakNum 1 and a cap of 10 gives counts 7, 2 and 0; the first two groups are
// broken through and the third, starting at 10, is locked. Levels beyond the last full five get no
// group.
List<Ptr<EquipRefineStarUI::StarCount>> EquipRefineStarUI::Groups(int count, int maxcount, int breakNum,
                                                                  int equipmaxcount) {
  List<Ptr<StarCount>> groups;
  const int groupCount = maxcount / kLevelsPerGroup;
  for (int g = 0; g < groupCount; ++g) {
    const int first = kLevelsPerGroup * g;
    const Ptr<StarCount> group = New<StarCount>();
    group->count = first < count ? count - first : 0;
    group->isBreak = g <= breakNum;
    group->isLock = equipmaxcount != kNoOwnCap && first >= equipmaxcount;
    groups.Add(group);
  }
  return groups;
}

void EquipRefineStarUI::SetStarsCount(int count, int maxcount, int breakNum, int equipmaxcount) {
  itemContainer->ShowItems(Groups(count, maxcount, breakNum, equipmaxcount));
}

void EquipRefineStarItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto group = As<EquipRefineStarUI::StarCount>(data);
  // A count above the number of stars, such as 7, simply lights them all.
  for (int i = 0; i < starObjs.Count(); ++i) starObjs[i]->SetActive(group && i < group->count);
  if (!group || !bgTmp) return;
  const Ref<Node> background = bgTmp->GetNode();
  background->SetLocalY(kBackgroundY);
  background->SetActive(!group->isLock);
  if (!group->isLock) bgTmp->SetSprite(group->isBreak ? kBrokenThrough : kStillOwed);
}

}  // namespace kelm
