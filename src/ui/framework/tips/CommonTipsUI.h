// A notice of one line at a given place, which can be clicked, closed, or left to run out.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class CommonTipsParam : public IWinParam {
 public:
  Any obj;  // Handed to the callbacks.
  Vec3 tipsPos{0};
  std::string content;
  int outTimeClose = 0;                  // Seconds. Below 1 it stays.
  Delegate<void(const Any&)> closeRetn;  // Also when the time has run out.
  Delegate<void(const Any&)> clickRetn;
};

class CommonTipsUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void Register() override;

 private:
  void clickBtn_OnClick();
  void closeBtn_OnClick();
  void sceneLoadCallback();

  Ref<sp2dUILabel> contentObj;
  Ref<Sprite> bgObj;
  Ref<Node> closeBtn;
  Ptr<CommonTipsParam> param;
};

}  // namespace kelm
