// A list tab of the social window: the friends or the recent contacts (with the whisper panel beside them), the
// blacklist, the enemies or the spouse. It shows the manager's list of the kind it last chose.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Any.h"
#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class BindSocialChatData;
class ListItemContainer;
class SocialItem;
class SocialRightControl;
class SocialUI;
class ToggleGroup;
class sp2dUILabel;

class BindSocialData : public Component {
 public:
  // 0 friends, else the recent contacts. Leaves the selected contact as it is.
  void SetButtonGroup(int index);
  void FriendData();
  void TempData();
  void BindDataByBlacklist();
  void BindDataByEnemylist();
  void BindDataByMarry();
  void BindData();
  // Binds the list again, keeping the scroll position and the selected contact.
  void RefreshBindData();

  void BindDataByFriend();
  void BindDataByTemp();
  void OnChatWinCloseChick();
  void ChatExtendClicked();
  void ToMarry();

  List<Ptr<SocialItem>> dataLists;

 private:
  void OnCreated() override;
  void OnShown() override;

  void Rebind(bool keepScroll);
  void ShowMatchmaking();
  void ShowChat(const Ptr<SocialItem>& entry);
  void WriteCount();
  void Sel(int index, const Any& data);
  void RefreshSocialData(const Any& change);
  void SelectedData(const Any& selection);

  Ref<ListItemContainer> listItemContainer;
  Ref<sp2dUILabel> count;
  Ref<BindSocialChatData> chat;
  Ref<Node> chatObj;
  Ref<SocialRightControl> rightControl;
  Ref<ToggleGroup> buttonGroup;
  Ref<SocialUI> socialUI;
  std::string_view cap = "/100";  // the cap written after the count of the list shown
};

}  // namespace kelm
