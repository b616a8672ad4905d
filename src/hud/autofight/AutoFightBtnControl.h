// The main screen's buttons that start, stop and set up the automatic fight. Some maps have none.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;

class AutoFightBtnControl : public Component {
 public:
  // The first stops the fight, and the second starts it.
  void OnAutoFightBtn();
  void OffAutoFightBtn();
  void AutoFightSetBtnClick();

 private:
  void OnCreated() override;
  void Update() override;
  bool CanShowAutoFightBtn() const;

  List<Ref<Button>> m_setBtns;
  List<Ref<Button>> m_onBtns;   // Shown while the fight runs,
  List<Ref<Button>> m_offBtns;  // and while it does not.
  List<int> noBtnScenes;
};

}  // namespace kelm
