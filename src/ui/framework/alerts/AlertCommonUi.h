// The ordinary face of a dialog: a title, a rich text and up to two buttons. Its template is "Common/AlertPanel".
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class AlertParam;
class RichText;
class Toggle;
class sp2dUILabel;

class AlertCommonUi : public Component {
 public:
  // Keeps the callback. With no first kind, the buttons stay as they were.
  void Show(std::string_view title, std::string_view content, AlertReturnType type1, AlertReturnType type2,
            bool isShowClose);
  void Show(AlertReturnType alertType1, AlertReturnType alertType2, bool isShowClose, std::string_view title,
            std::string_view sContent, AlertCallback callback);
  // Also with the "do not show again" toggle, if the parameter asks for it.
  void ShowEx(const AlertParam& p);

 private:
  void OnCreated() override;
  void OnHidden() override;

  void AddButton(int slot, float x);
  void btnClick(int slot);
  void btnCallback(AlertReturnType btnindex);
  void closeBtnClick();
  void OnReshowFlipped();

  void ShowTimer(const Ref<sp2dUILabel>& caption);
  void timeCallBack();

  Ref<sp2dUILabel> titleObj;
  Ref<RichText> contentObj;
  Ref<Node> timeRefuseBtn;  // These two are the patterns of the buttons.
  Ref<Node> templateBtn;
  Ref<Node> grid;  // The buttons stand around its origin.
  Ref<Node> closeBtn;
  Ref<Toggle> reshowTip;

  List<AlertReturnType> mTypes;
  AlertCallback mCallback;
  Delegate<void(bool)> m_onReshowFlipped;
  Ref<sp2dUILabel> timeLabel;
  int timeNum = 0;
};

}  // namespace kelm
