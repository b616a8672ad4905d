// One row of the target tree, with its two looks: a category that opens out, and a sub-target.
#pragma once

#include "base/Ptr.h"
#include "features/team/TeamObjectDataLibrary.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

// The look of a sub-target: its name and whether it is chosen.
class UIFindTeamTargetListChildItemUI : public Component {
 public:
  void SetText(const std::string& text);
  void SetEnabled(bool shown);
  void SetSelected();
  void SetUnSelected();

 protected:
  Ref<sp2dUILabel> sName;
  Ref<Node> check;
  Ref<Node> uncheck;
};

// The look of a category: a sub-target's, with the arrows that tell whether it is open.
class UIFindTeamTargetListFaItemUI : public UIFindTeamTargetListChildItemUI {
 public:
  void SetSelected();
  void SetUnSelected();
  void SetDirHide();

 private:
  Ref<Node> dir1;  // open
  Ref<Node> dir2;  // closed
};

class UIFindTeamTargetListItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  void OnShown() override;
  void TeamRetn(const Any& change);
  void ShowMatch();
  void CurrentFa(const UITeamTaskTargetInfoItem& node);

  Ptr<UITeamTaskTargetInfoItem> mTeamTargetData;
  Ref<UIFindTeamTargetListFaItemUI> faPapeItemUI;
  Ref<UIFindTeamTargetListChildItemUI> childPageItemUI;
  Ref<Node> matchObj;  // absent in some layouts
  // Where the mark stands in each look, in layouts that place it.
  Ref<Node> faMarkAt;
  Ref<Node> childMarkAt;
  TeamObjectPageLabelType currentType = TeamObjectPageLabelType::None;
};

}  // namespace kelm
