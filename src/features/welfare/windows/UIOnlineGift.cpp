/*
 * Shows the current online gift as an entry with a countdown, or a claim button once the time is
 * up, and a tray of rewards that slides out. InitComponent picks the gift, builds the slots and
 * starts the ticking; CountDownTime then swaps the clock for the button at zero. Open and Close
 * animate the tray, and the tween's end calls back through OnlineGiftContent into OpenState or
 * CloseState, which settle the flag, the blocker and the exact position.
 */
#include "features/welfare/windows/UIOnlineGift.h"

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Operate.h"
#include "core/time/ServerClock.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "hud/tracker/PathMove.h"
#include "protocol/Welfare.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(OnlineGiftContent, Component);
COMPONENT(UIOnlineGift, SBasePanel, FIELDS(LTime, BGet, Content, Items, Block, PathMoveEFF, BEntry));

void OnlineGiftContent::OpenState() {
  if (OpenAction) OpenAction();
}

void OnlineGiftContent::CloseState() {
  if (CloseAction) CloseAction();
}

// Taken before the tray first moves; it is the closed position and the base from which OpenPos is
// computed.
void UIOnlineGift::Initialize() { ContentOriginalPos = Content->LocalPosition(); }

void UIOnlineGift::InitComponent() {
  mTicking = false;
  const auto current = WelfareData::Instance().FindCurrentOnlineGift();
  ConditionId = current ? static_cast<int>(current->item_id()) : 0;
  BuildItem();

  auto tray = Content->GetComponent<OnlineGiftContent>();
  // The component is added once and reused on later refreshes; only its actions are set again.
  if (!tray) tray = Content->AddComponent<OnlineGiftContent>();
  tray->OpenAction = {this, &UIOnlineGift::OpenState};
  tray->CloseAction = {this, &UIOnlineGift::CloseState};

  BGet->clicked -= {this, &UIOnlineGift::GetEvent};
  BGet->clicked += {this, &UIOnlineGift::GetEvent};
  BEntry->clicked -= {this, &UIOnlineGift::OpenCloseEvent};
  BEntry->clicked += {this, &UIOnlineGift::OpenCloseEvent};
  Block->clicked -= {this, &UIOnlineGift::Close};
  Block->clicked += {this, &UIOnlineGift::Close};

  // A finished gift needs no countdown, so mTicking stays false and any tick still running does
  // nothing.
  if (current && current->is_finish()) {
    LTime->GetNode()->SetActive(false);
    BGet->GetNode()->SetActive(true);
    PathMoveEFF->SetActive(true);
    return;
  }
  CountDownTime();
  mTicking = true;
  WhileShown::Of(this).Repeat(0, 1, {this, &UIOnlineGift::Tick});
}

void UIOnlineGift::Tick() {
  if (mTicking) CountDownTime();
}

void UIOnlineGift::BuildItem() {
  ItemNum = 0;
  const auto row = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  const auto self = GameData::playerProperty();
  // Without a config row or player data the box is null, which hides every slot and leaves ItemNum
  // at 0.
  const auto box =
      row && self ? ConfigMgrEx::GetBoxSonEx(row->jiangLi, self->prof(), self->sex(), self->level()) : nullptr;
  for (int i = 0; i < Items.Count(); ++i) {
    const bool usable = box && box->item.HasIndex(i) && !box->item[i].id.empty();
    Items[i]->GetNode()->SetActive(usable);
    if (!usable) continue;
    const auto& reward = box->item[i];
    Items[i]->BindData(WelfarePages::ShownItem(WelfarePages::FirstOf(reward.id), WelfarePages::FirstOf(reward.minNum)));
    ++ItemNum;
  }
  OpenPos = ContentOriginalPos;
  // The open offset grows with the number of rewards: 1 uses Ex[0], 3 uses Ex[2], and 4 or more
  // use Ex[3]. With none, the open and closed positions are the same.
  if (ItemNum > 0) OpenPos.x += Ex[std::min(ItemNum, 4) - 1];
  CloseState();
}

void UIOnlineGift::CountDownTime() {
  const WelfareData& welfare = WelfareData::Instance();
  // Worked out afresh on each call instead of counting down a local number, so a late tick does
  // not add up to an error.
  const uint32_t left = Utility::GetServerRealLeftSec(welfare.OnlineGiftLeftTime(), welfare.OnlineGiftInitTime());
  LTime->GetNode()->SetActive(left != 0);
  BGet->GetNode()->SetActive(left == 0);
  PathMoveEFF->SetActive(left == 0);
  if (left != 0) LTime->SetText(UIUtility::Clock(left, true));
}

void UIOnlineGift::OpenCloseEvent() {
  // The visible claim button marks a gift that is ready: the press then shuts the tray at once and
  // claims, instead of toggling it.
  if (BGet->GetNode()->IsActiveSelf()) {
    CloseState();
    return GetEvent();
  }
  // IsOpen changes when a tween ends, so a press during the slide repeats the same direction.
  IsOpen ? Close() : Open();
}

void UIOnlineGift::Open() {
  const auto tray = Content->GetComponent<OnlineGiftContent>();
  Tween::MoveTo(Content, OpenPos,
                {.time = TweenTime, .local = true, .onComplete = {tray, &OnlineGiftContent::OpenState}});
}

void UIOnlineGift::Close() {
  const auto tray = Content->GetComponent<OnlineGiftContent>();
  Tween::MoveTo(Content, ContentOriginalPos,
                {.time = TweenTime, .local = true, .onComplete = {tray, &OnlineGiftContent::CloseState}});
}

void UIOnlineGift::OpenState() {
  IsOpen = true;
  Block->GetNode()->SetActive(true);
  Content->SetLocalPosition(OpenPos);
}

void UIOnlineGift::CloseState() {
  IsOpen = false;
  Block->GetNode()->SetActive(false);
  // The tween is stopped before the position is set, or it could go on moving the tray away from
  // its closed place.
  Tween::Stop(Content);
  Content->SetLocalPosition(ContentOriginalPos);
}

void UIOnlineGift::GetEvent() {
  WelfarePages::Track("UIButton/OnelineClaim");
  const auto& data = WelfareData::Instance().OnlineGiftData;
  WelfareData::Instance().GetOperateWelfareGiftReq(data ? data->act_info().act_info().act_id() : 0, ConditionId);
}

// Settles the tray closed before the entry goes.
void UIOnlineGift::Hide() {
  mTicking = false;
  // Content may be null here, and CloseState would dereference it.
  if (Content) CloseState();
  SBasePanel::Hide();
}

void UIOnlineGift::OnHidden() { mTicking = false; }

}  // namespace kelm
