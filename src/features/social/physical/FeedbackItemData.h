// A line of the gift log: which friend collected the player's gift, and when.
#pragma once

#include <cstdint>
#include <string>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class FeedbackItemData : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> m_log;
  std::string m_friendName;
  int64_t m_receiveTime = 0;
  std::string m_showTime;
};

}  // namespace kelm
