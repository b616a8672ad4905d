// One team in the find-team list, with its leader and four member places, where an empty place offers to apply;
// and one of those places.
#pragma once

#include "base/Ptr.h"
#include "protocol/Forward.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ItemContainer;
class Sprite;
class sp2dUILabel;

class UIFindTeamRequestItemUI : public BaseItem {
 public:
  static constexpr int kPlaces = 4;

  void BindData(const Any& data) override;
  void SetSelected() override {}
  void SetUnSelected() override {}
  void ShowTeam();
  void RequestJoinTeam();

  bool isApplyed = false;  // the player applied to this team

 private:
  void OnShown() override;
  void Callback(const Any& change);

  Ref<Sprite> prof;
  Ref<sp2dUILabel> playerName;
  Ref<sp2dUILabel> playerLevel;
  Ref<ItemContainer> teamListContainer;
  Ptr<OtherTeamInfo> info;
};

// An empty place is bound to nothing.
class UIFindTeamRequestTeamItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override {}
  void SetUnSelected() override {}
  void OnApply();

 private:
  Ref<UIFindTeamRequestItemUI> parentItemUI() const;

  Ref<Node> uiItem;  // the apply control
  Ref<Node> normalObj;
  Ref<Sprite> prof;
  Ref<sp2dUILabel> playerLevel;
  Ref<Node> applyedObj;
};

}  // namespace kelm
