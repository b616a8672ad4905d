// The game master's console: a page of single commands to fill in, and one of bundles that are sent as they stand.
// It opens only under the developer flag.
#pragma once

#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ItemContainer;
class TextInput;
class sp2dUILabel;

class GMUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;

 private:
  void OnCommandPicked(const Ref<BaseItem>& cell);
  void OnBundlePicked(const Ref<BaseItem>& cell);
  void sendBtn_OnClick();
  // "PrintLastTime=1" and its like, which only look at the client. "ShowAllCanGetTask" flips whether the task
  // window offers the tasks of every map or of the current one. "GameDebug=0" switches the automatic activation of
  // tasks off and "GameDebug=1,2" on, with 2 s between activations.
  bool RunLocally(const std::string& line);

  Ref<ItemContainer> m_Commands;
  Ref<ItemContainer> m_Bundles;
  Ref<TextInput> m_Line;
  Ref<sp2dUILabel> m_Hint;
};

class GMCell : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> m_Name;
};

}  // namespace kelm
