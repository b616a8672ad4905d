// An activity of the guild guide: its name, level, hours and description, and the way there.
#pragma once

#include <string>

#include "features/guild/windows/GuildGuideEntry.h"

namespace kelm {

class sp2dUILabel;

class GuildGuideActivityItem : public GuildGuideEntry {
 public:
  void BindData(const Any& data, int index) override;
  void GoEvent();

  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LLevel;
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LDes;

 private:
  bool Initialized = false;
  // The level and hours labels' own texts, which are their formats.
  std::string LLevelStr;
  std::string LTimeStr;
};

}  // namespace kelm
