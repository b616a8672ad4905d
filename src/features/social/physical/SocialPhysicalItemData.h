// A friend on the gifts tab: the give buttons on the give sub-tab, the collect buttons on the other.
#pragma once

#include "features/social/cells/SocialItemData.h"

namespace kelm {

class PhysicalExchangeUI;

class SocialPhysicalItemData : public SocialItemData {
 public:
  using SocialItemData::BindData;
  void BindData(const Any& data) override;
  void Present();

 private:
  void OnCreated() override;

  Ref<PhysicalExchangeUI> mainUI;
  Ref<Button> present;
  Ref<Button> presentDone;
  Ref<Button> recieve;
  Ref<Button> recieveDone;
};

}  // namespace kelm
