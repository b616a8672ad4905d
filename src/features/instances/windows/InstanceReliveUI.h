// The relive window of a death inside an instance: a relive in place for gold while relives are left, and the free
// relive, which the count-down of the map's revive time sends by itself.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class sp2dUILabel;
class Button;

class InstanceReliveUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;
  void UnRegister() override;
  // `relivesUsed` is what the parameter brings; the deaths that the instance counted decide.
  void Show(int instanceId, int relivesUsed);
  void TimeShow();
  void CancelInvoke();
  void reliveBtn_OnClick();
  void exitBtn_OnClick();
  void InstanceRetn(const Any& change);

  int times = 0;     // relives left
  int timeleft = 0;  // seconds to the free relive

  Ref<sp2dUILabel> reliveLeftTimesObj;
  Ref<sp2dUILabel> costObj;
  Ref<Button> reliveBtn;
  Ref<Button> exitBtn;
  Ref<sp2dUILabel> descObj;
  Ref<Node> costRowObj;
  Ref<sp2dUILabel> noRelivesObj;

 private:
  void Tick();
};

}  // namespace kelm
