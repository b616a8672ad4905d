// The tree of team targets: categories that open out into their sub-targets when tapped. The find-team window uses it
// in mode 1, and the team's target setting in mode 0. Which rows are highlighted is shared by every tree, so a tree
// filled again shows the marks of the last fill or tap in either mode.
#pragma once

#include "base/Delegate.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class ListItemContainer;
class TeamObjectDataLibrary;
class UITeamTaskTargetInfoItem;

class UIFindTeamTargetUI : public Component {
 public:
  using Chosen = Delegate<void(const Ptr<UITeamTaskTargetInfoItem>& node)>;

  // Fills the tree of that mode with the target `teamObjId` chosen and opened out; 0 chooses the first row.
  void InitData(int mode, int teamObjId);
  void TeamTargetItemsIndexRes(int index, const Any& node);
  void TeamSetItems(int index, const Ptr<UITeamTaskTargetInfoItem>& node);

  Chosen callback;  // told of the chosen target; may be told of none

  static inline int CurrentType = 0;
  static inline int CurrentFaPageId = 0;
  static inline int CurrentChildPageId = -1;

 private:
  void ShowList(const Ptr<TeamObjectDataLibrary>& nodes, int selected);

  Ref<ListItemContainer> container;
  int selIndex = 0;
  int childIndex = 0;
  Ptr<UITeamTaskTargetInfoItem> m_teamTarget;
  Ptr<UITeamTaskTargetInfoItem> childInfo;
  Ptr<TeamObjectDataLibrary> m_Lib;
  Ptr<UITeamTaskTargetInfoItem> lastSelTarget;
};

}  // namespace kelm
