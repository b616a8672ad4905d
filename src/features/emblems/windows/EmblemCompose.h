// The compose panel: the suits of one grade's slot group. Its title shows the group's suit and slots; its list shows
// every suit of the group in the order of EmblemSuitPrimaryCmp, each with the button that inlays it whole.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class EmblemComposeBaseitemUI;
class EmblemComposeMyItem;
class ItemContainer;
class ToggleGroup;

class EmblemCompose : public Component {
 public:
  void BindData();
  void ShowTitle();
  void ChangeGroup(const Ref<ToggleGroup>& tabs);
  void Refresh(const Any& param);
  void CloseBtn();

  const Ref<ItemContainer>& suits() const { return composeContainer; }

  int selToggle = 0;

 private:
  void OnShown() override;
  void OnHidden() override;
  void SelectGrade(int grade);

  Ref<EmblemComposeBaseitemUI> baseItemUI;
  Ref<EmblemComposeMyItem> firstContainer;
  Ref<EmblemComposeMyItem> secondContainer;
  Ref<EmblemComposeMyItem> thirdContainer;
  Ref<EmblemComposeMyItem> fourthContainer;
  Ref<ItemContainer> composeContainer;
  Ref<ToggleGroup> group;

  bool m_hearsTabs = false;
};

}  // namespace kelm
