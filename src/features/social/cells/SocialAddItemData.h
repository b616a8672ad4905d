// The cell of a recommended or searched player, with its add button.
#pragma once

#include "features/social/cells/SocialItemData.h"

namespace kelm {

class SocialAddItemData : public SocialItemData {
 public:
  using SocialItemData::BindData;
  void BindData(const Any& data) override;
  void OnExtend() override;

 private:
  Ref<Sprite> addButton;
};

}  // namespace kelm
