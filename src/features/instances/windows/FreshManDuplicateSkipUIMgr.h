// Asks a brand-new character whether to skip the newcomer instance, and with it the guide.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class sp2dUILabel;

class FreshManDuplicateSkipUIMgr : public IWin {
 public:
  bool Init() override;

  // Keep the instance.
  void OnLeftBtn();
  // Skip it. The window stays until the server agrees.
  void OnRightBtn();

 private:
  Ref<sp2dUILabel> m_content;
  Ref<Button> m_leftBtn;
  Ref<Button> m_rightBtn;
};

}  // namespace kelm
