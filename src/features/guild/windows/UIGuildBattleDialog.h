// The lost-city NPC's panel of the NPC window: collect the reward of the last battle, exchange a title, or see the
// score board. Its three pages each carry a text of their own.
#pragma once

#include <string>

#include "base/Any.h"
#include "features/guild/GuildBattleData.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class ListItemContainer;
class sp2dUILabel;

class UIGuildBattleDialog : public SBasePanel {
 public:
  // Keeps the panel above the models of other windows.
  void AddModelModifyLayer();
  void ShowDefault();
  void ShowReward();
  void ShowAppellation();
  void LIEvent(int index, const Any& data);

  Ref<sp2dUILabel> Content1;
  Ref<sp2dUILabel> Content2;
  Ref<sp2dUILabel> Content3;
  Ref<ListItemContainer> LI;
  // The templates' texts of the reward and title pages, which are formats.
  std::string StrContent2;
  std::string StrContent3;

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  using Type = GuildBattleData::EDialogItemType;
  void ShowEntries(std::initializer_list<Type> types, float y);
  void ShowContent(int page);
};

}  // namespace kelm
