// The cell of a received friend application, with agree and refuse.
#pragma once

#include "features/social/cells/SocialItemData.h"

namespace kelm {

class SocialApplyItemData : public SocialItemData {
 public:
  using SocialItemData::BindData;
  void BindData(const Any& data) override;
  // Selection here only marks the cell: the application panel keeps one marked.
  void SetSelected() override;
  void SetUnSelected() override;
  void OnSelected() override;
  void OnExtend() override;

 private:
  Ref<Button> agree;
  Ref<Button> refuse;
};

}  // namespace kelm
