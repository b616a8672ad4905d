// The frame of the mini chat, with the shortcuts around it: friends, mail, bag, invitations, advice, camera and gifts.
// A template may have each kind of shortcut more than once, and all of a kind behave alike.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class PrefabLoad;
class SBasePanel;

class ChatInfoUI : public Component {
 public:
  void FriendClickEvent();
  void GoToBackPackClickEvent();
  void MailClick();
  void inviteBtnClick();
  void deathInfoBtnClick();
  void CameraClick();
  void OnClickTrumpetBtn();
  void OnClickSubPackageGift();
  // Each is named after the state of the toggle that it belongs to, so HideChat brings the chat back.
  void HideChat();
  void ShowChat();
  void HandlerChatActive(bool active);

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void ShowOnlineGift();
  void CloseOnlineGift();
  void ShowPhoto(bool allowed);
  void ShowSubPackage();
  void ShowInviteList();
  void BagNewObject(const Any& unused);
  void RoomRetn(const Any& notice);
  void SubPackageRetn(const Any& notice);

  Ref<Node> m_ChatUI;
  Ref<Node> m_HideChat;
  Ref<Node> m_ShowChat;
  Ref<Node> bagBtn1;
  Ref<PrefabLoad> bagEffect1;
  Ref<SBasePanel> OnlineGiftMinUI;
  List<Ref<Node>> inviteBtnObj;
  List<Ref<Node>> inviteIconObj;
  List<Ref<Node>> deathInfoBtnObj;
  List<Ref<Node>> deathInfoIconObj;
  List<Ref<Node>> cameraBtn;
  List<Ref<Node>> subPackageGift;
  bool lastShow = false;  // The phase of the blinking.
};

}  // namespace kelm
