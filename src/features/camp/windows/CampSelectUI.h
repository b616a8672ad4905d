// The window in which a player without a camp chooses one: by hand, with a question to confirm, or by the middle box,
// which leaves it to destiny. A destiny draw marks the camp it suggests and lists what joining that camp brings.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

class AudioChannel;
class BagItem;
class ItemContainer;
class PicLoadUI;
class UIEffect;
class sp2dUILabel;

class CampSelectUI : public IWin {
 public:
  static constexpr int selectAudio = 580140019;
  // Where the reward area stands on the side of the camp it belongs to.
  static constexpr float kBrightRewardX = -574;
  static constexpr float kDarkRewardX = 96;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void Register() override;
  void UnRegister() override;

  void BindData(const Any& change);
  void BindData(int destinyId);
  void LeftBoxButtonClick();
  void RightBoxButtonClick();
  void CommitClick();
  void CancelClick();
  void MiddleBoxButtonClick();
  void MiddleCommitClick();
  void CloseBtn();

  Ref<sp2dUILabel> brightText;
  Ref<sp2dUILabel> darkText;
  Ref<Node> selbright;
  Ref<Node> seldark;
  Ref<Node> rewardTrans;
  Ref<ItemContainer> container;
  Ref<Node> selectbox;
  Ref<sp2dUILabel> text;
  Ref<PicLoadUI> selectPic;
  Ref<Node> effectTrans;
  Ref<UIEffect> effect;
  Ref<AudioChannel> audio;
  List<Ptr<BagItem>> bagList;
  int selectedIndex = -1;

 private:
  void Choose(int index);
};

}  // namespace kelm
