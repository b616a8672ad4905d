// Keeps the context button and the progress bar in step with MainTipsMgr.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class MainTipsBtnItem;
class MainTipsProgress;
enum class MainBtnState;

class MainBtnTips : public Component {
 private:
  void OnCreated() override;
  void OnShown() override;
  void MainCallback(const Any& change);
  void ShowBtn();
  void ShowProgress();
  void BtnClickRes(MainBtnState state);
  void ProgressRes();

  Ref<MainTipsBtnItem> mainBtn;
  Ref<MainTipsProgress> progressObj;
};

}  // namespace kelm
