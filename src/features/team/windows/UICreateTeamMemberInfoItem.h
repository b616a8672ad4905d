// One member of the player's team in the create-team window, with the member's figure, and the menu of what can be
// done with the member. The no-team window shows the player in one of these.
#pragma once

#include "protocol/Forward.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class Sprite;
class sp2dUILabel;
struct InstanceCharInfoItem;

class UICreateTeamMemberInfoItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void ShowActor();
  void bgBtn_OnClick();
  void BtnRetn(int row);
  int ModelIndex() const { return modelIndex; }

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void ReleaseModel();

  Ref<Node> leaderObj;
  Ref<Node> textureGridObj;
  Ref<sp2dUILabel> sName;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> comat;
  Ref<Sprite> profIcon;
  Ref<Button> bgBtn;
  Ptr<InstanceCharInfoItem> memberInfo;
  Ptr<CharFacadeProto> shownLook;  // the looks of the figure shown
  int modelIndex = -1;
};

}  // namespace kelm
