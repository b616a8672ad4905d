// One envelope of the records tab: a received one with its sender and amount, or a sent one by its kind.
#pragma once

#include <string>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class GuildSuppliesMimeItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LNum;

 private:
  std::string StrName;  // the name label's own text, which is its format
  bool m_formatTaken = false;
};

}  // namespace kelm
