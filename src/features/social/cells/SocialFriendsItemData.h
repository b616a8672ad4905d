// The cell of a friend or a recent contact: the give buttons and, for one who is offline, how long ago they left.
#pragma once

#include "features/social/cells/SocialItemData.h"

namespace kelm {

class SocialUI;

class SocialFriendsItemData : public SocialItemData {
 public:
  using SocialItemData::BindData;
  void BindData(const Any& data) override;
  void Present();

 private:
  void OnCreated() override;

  Ref<Button> present;
  Ref<Button> presentDone;
  Ref<SocialUI> socialUI;
  Ref<sp2dUILabel> offlineTime;
  Ref<Node> offlineObj;
};

}  // namespace kelm
