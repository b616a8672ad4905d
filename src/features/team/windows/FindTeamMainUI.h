// The find-team window (22): teams found by target.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class BindFindTeamData;

class FindTeamMainUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void ReShow() override;
  void CloseUI();

 private:
  Ref<BindFindTeamData> m_BindData;
};

}  // namespace kelm
