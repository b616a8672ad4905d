// Where the player writes the greeting of a firework from the bag, and sets it off.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class Sprite;
class TextInput;
class sp2dUILabel;

class FireworksInputUI : public IWin {
 public:
  static constexpr int kMaxLength = 100;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;

  void Refresh(const Any& change);
  void TextInput();
  void OnclickSendBtn();
  void OnClickToMallBtn();
  void CloseBtn();

 private:
  void ShowCount();

  Ref<kelm::TextInput> m_inputTxt;
  Ref<sp2dUILabel> m_fireworksName;
  Ref<sp2dUILabel> m_fireworksSum;
  Ref<Sprite> m_fireworkIcon;
  int curfireworkId = 0;
};

}  // namespace kelm
