// The requirements of standing for the camp's lead, the unmet ones in red: level, office and peerage.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class CampiagnDlgUI : public Component {
 public:
  static constexpr int kBrightOfficer = 130100134;
  static constexpr int kDarkOfficer = 130100135;
  static constexpr int kBrightPeerage = 130100132;
  static constexpr int kDarkPeerage = 130100133;

  void BindData();
  void SetDlgText(const std::string& text);

  int kLevelNeed = 130100147;

 private:
  Ref<sp2dUILabel> dlg;
  Ref<sp2dUILabel> peerage;
  Ref<sp2dUILabel> offcial;
  Ref<sp2dUILabel> level;
};

}  // namespace kelm
