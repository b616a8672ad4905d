// One applicant to the player's team, with the applicant's figure and the leader's agree button; an empty row pads
// the list to whole pages.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;
struct InstanceCharInfoItem;

class UICreateTeamRequestInfoItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void OnclickAgree();
  int ModelIndex() const { return modelIndex; }

 protected:
  void OnHidden() override;

 private:
  void ReleaseModel();

  Ref<Node> agreeObj;
  Ref<Node> textureGridObj;
  Ref<sp2dUILabel> sName;
  Ref<sp2dUILabel> level;
  Ref<Sprite> profIcon;
  Ref<sp2dUILabel> comatObj;
  Ref<Node> main;
  Ref<Node> topMaskObj;
  Ref<Node> bottomMaskObj;
  Ptr<InstanceCharInfoItem> memberInfo;
  int modelIndex = -1;
};

}  // namespace kelm
