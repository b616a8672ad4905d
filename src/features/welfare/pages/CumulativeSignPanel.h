// The events window's page of cumulative sign-in: seven fixed rows, the days signed so far, and a button that signs
// the next day.
#pragma once

#include "features/welfare/pages/SevenDaySignInPanel.h"

namespace kelm {

class CumulativeSignItem : public SignInDayItem {
 public:
  void Init(int index, const Row<OperateJiangliConfig>& row);
};

class CumulativeSignPanel : public SBasePanel {
 public:
  void SignEvent();

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  List<Ref<CumulativeSignItem>> items;
  Ref<Button> BGet;
  Ref<TextMesh> LDay;
  Ref<sp2dUILabel> LDes;
};

}  // namespace kelm
