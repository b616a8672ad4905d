// A benefit of the guild guide: its name and description, and the way to it.
#pragma once

#include <string>

#include "features/guild/windows/GuildGuideEntry.h"

namespace kelm {

class sp2dUILabel;

class GuildGuideWelfareItem : public GuildGuideEntry {
 public:
  void BindData(const Any& data, int index) override;
  void OpenEvent();

  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LDes;

 private:
  bool Initialized = false;
  std::string LNameStr;  // the name label's own text, which is its format
};

}  // namespace kelm
