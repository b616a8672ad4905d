// The pane of the selected mail: its title, sender, the view of its kind and the buttons that fit it.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class MailRecieveBaseUI;
class MailRecieveSystemUI;
class MailRecieveTradeUI;
class UITable;
class sp2dUILabel;

class MailRecieveRightUI : public Component {
 public:
  enum class MailButtonType { Replay, Pay, Back, Collect, Del };
  enum class MailShowType { None, Normal, Trade, System };

  void BindData();
  void ShowMailType(MailShowType type);
  // Shows those buttons, in the table's order, and hides the others.
  void ButtonControl(const List<MailButtonType>* types);

  Ref<MailRecieveBaseUI> noneObj;
  Ref<MailRecieveBaseUI> normalObj;
  Ref<MailRecieveTradeUI> tradeObj;
  Ref<MailRecieveSystemUI> systemObj;
  Ref<sp2dUILabel> title;
  Ref<sp2dUILabel> sender;
  List<Ref<Button>> buttons;  // by MailButtonType
  Ref<UITable> buttonTable;

 private:
  void Grey(MailButtonType type, bool grey);
};

}  // namespace kelm
