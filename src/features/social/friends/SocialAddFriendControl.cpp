/*
 * Switches between two panels, addFriend for index 0 and apply for any other, and writes the
 * choice to the parent window's childIndex. SetButtonGroup sets the toggles and then runs the same
 * handler as a click. Separately, being shown schedules the keyboard mover to start after a short
 * delay, and being hidden cancels that and shuts the mover down.
 */
#include "features/social/friends/SocialAddFriendControl.h"

#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/social/SocialMgr.h"
#include "features/social/friends/AddFriendUI.h"
#include "features/social/friends/SocialApplicationUI.h"
#include "features/social/windows/SocialUI.h"
#include "ui/framework/screen/KeyboardToMove.h"

namespace kelm {
namespace {

constexpr float kKeyboardDelay = 0.1f;
constexpr Vec3 kKeyboardLift{0, -38, 0};

}  // namespace

COMPONENT(SocialAddFriendControl, Component, FIELDS(apply, addFriend, buttonGroup), OPTIONAL(moveTrans),
          HANDLERS(AddClicked, ApplyClicked));

SocialAddFriendControl::SocialAddFriendControl() : move(New<KeyboardToMove>()) {}

void SocialAddFriendControl::OnCreated() { socialUI = GetNode()->GetComponentInParent<SocialUI>(); }

void SocialAddFriendControl::OnShown() {
  // A callback still waiting is dropped first, so showing twice within the 0.1 second delay starts
  // the mover once.
  GameTimer::Inst().DelCallBack({this, &SocialAddFriendControl::InitMove});
  GameTimer::Inst().AddCallBack({this, &SocialAddFriendControl::InitMove}, kKeyboardDelay);
}

void SocialAddFriendControl::OnHidden() {
  // When a parent was hidden instead, this node's own flag is still on; clearing it keeps the tab
  // from returning together with the parent.
  if (IsActiveSelf()) SetActive(false);
  GameTimer::Inst().DelCallBack({this, &SocialAddFriendControl::InitMove});
  move->Uninit();
}

void SocialAddFriendControl::InitMove() {
  if (moveTrans) move->Init(moveTrans, moveTrans->LocalPosition() + kKeyboardLift);
}

void SocialAddFriendControl::SetButtonGroup(int index) {
  buttonGroup->SetSelectedIndex(index);
  if (index != 0) {
    ApplyClicked();
  } else {
    AddClicked();
  }
}

void SocialAddFriendControl::AddClicked() {
  if (socialUI) socialUI->childIndex = 0;
  apply->SetActive(false);
  addFriend->SetActive(true);
}

void SocialAddFriendControl::ApplyClicked() {
  if (socialUI) socialUI->childIndex = 1;
  auto& social = SocialMgr::Inst();
  social.SetApplyRed(false);
  social.Raise(SocialMgr::SocialRetnType::ApplyList);
  apply->SetActive(true);
  addFriend->SetActive(false);
}

}  // namespace kelm
