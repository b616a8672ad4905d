// The social window: contacts with the whisper panel, adding friends, physical-power gifts, the blacklist, enemies and
// marriage, one tab each. It shows the social manager's lists and asks for a fresh copy of a list when its tab opens.
#pragma once

#include <cstdint>
#include <string>

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class BindSocialData;
class IntimacyInfoUI;
class PhysicalExchangeUI;
class SocialAddFriendControl;
class SocialButtonControl;
class SocialRightControl;
class ToggleGroup;
class UISideAnimation;
class WinSocialParam;

class SocialUI : public IWin {
 public:
  bool Init() override;
  bool UnInit() override;
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  // Shows a tab and its sub-tab, with that contact selected.
  void SetPages(int parent, int child, uint64_t actorID);
  void SetParam(const Ptr<WinSocialParam>& param);

  void CloseBtn();
  void ContactClicked();
  void AddFriendClicked();
  void GiftClicked();
  void BlacklistClicked();
  void EnemyListClicked();
  void MarryClicked();
  void OnRightClosed();
  void IntimacyOpen();
  void IntimacyClose();
  void ShowDeathInfo();

  int parentIndex = 0;
  int childIndex = 0;  // also written by the sub-tabs, and read by the friend cells
  std::string actorName;

 private:
  void Register() override;
  void UnRegister() override;

  void OpenSel();
  void RequestData(bool request, uint64_t actorID);
  void Contact();
  void SwitchTo(const Ref<Node>& panel);
  void TempRefresh(const Any& change);
  void TempInfoRefresh(const Any& change);
  void OnClosed();

  Ref<SocialButtonControl> buttonControl;
  Ref<ToggleGroup> group;
  Ref<BindSocialData> contact;
  Ref<SocialAddFriendControl> addFriend;
  Ref<PhysicalExchangeUI> physical;
  Ref<BindSocialData> blacklist;
  Ref<BindSocialData> enemylist;
  Ref<BindSocialData> marrylist;
  Ref<SocialRightControl> right;
  Ref<IntimacyInfoUI> IntimacyObj;

  Ptr<WinSocialParam> socialParam;
  bool hasOpen = false;
  bool isClosing = false;
  Ref<Node> currentObj;
};

}  // namespace kelm
