// The bubble with a text of the help table, and the button that opens it: <help id="..." row="12"/>.
#pragma once

#include "ui/framework/IWin.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class Button;
class Sprite;
class TipsClose;
class sp2dUILabel;

struct UiHelpConfig;

class HelpTipsParam : public IWinParam {
 public:
  int id = 0;
  Ref<Node> helpPosObj;
};

class HelpBtn : public Component {
 public:
  int helpID = 0;

 private:
  void OnStarted() override;
  void OpenHelp();

  Ref<Button> helpBtn;
};

// The bubble as it is laid out for one quarter of the screen.
class HelpTipsItem : public Component {
 public:
  // Gives the bubble's size.
  Vec2 SetData(const UiHelpConfig& config);

 private:
  Ref<Sprite> bgObj;
  Ref<sp2dUILabel> labelObj;
  // The text starts at the offset, plus so many times the bubble's size.
  int offsetX = 0;
  int offsetY = 0;
  int isMoveX = 0;
  int isMoveY = 0;
};

class HelpTipsUi : public IWin {
 public:
  bool Init() override;
  void Open(const Ptr<IWinParam>& winParam) override;

 private:
  void CloseRetn();

  List<Ref<HelpTipsItem>> helpObjs;  // Upper right, lower right, upper left, lower left.
  Ref<TipsClose> tipsClose;
};

}  // namespace kelm
