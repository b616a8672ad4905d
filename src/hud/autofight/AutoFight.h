// A small display of the time that the automatic fight has left.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class AutoFight : public Component {
 public:
  enum class TimeType { S, MS, HMS };

  // The larger units are cut off, not carried.
  static std::string ParseTime(int seconds, TimeType type);
  void SetRemindTime(int seconds);
  void SetAutoActive(bool shown);

 private:
  Ref<sp2dUILabel> m_AutoFightTime;
};

}  // namespace kelm
