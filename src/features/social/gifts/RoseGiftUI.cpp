/*
 * Lets the player choose a rose and an amount, then sends the gift to the friend named in the
 * window's parameter. BindData turns the rose ids into bag items and hands them to the list; a
 * selection there reaches RoseSelIndexRes, which sets the owned count, the starting amount and
 * which button shows. The amount buttons work against that count, and the give and buy buttons
 * turn the selected index back into a rose id. The manager's RoseGift notice then shows the list
 * again and tells the player.
 */
#include "features/social/gifts/RoseGiftUI.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/social/SocialMgr.h"
#include "features/social/gifts/GiftMgr.h"
#include "features/social/gifts/WinRoseGiftParme.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgGiven = 100651;

}  // namespace

COMPONENT(RoseGiftUI, IWin, FIELDS(m_dataList, m_itemDescription, m_btnGift, m_btnBuy, m_calculat, m_calculateNum),
          HANDLERS(OnclickGiftBtn, OnclickBuyBtn, OnclickAdd, OnclickSub, OnclickMax, CloseUI));

bool RoseGiftUI::Init() { return true; }

bool RoseGiftUI::UnInit() { return true; }

void RoseGiftUI::Open(const Ptr<IWinParam>& param) {
  m_param = As<WinRoseGiftParme>(param);
  // A parameter of another class leaves the window unopened, since it names no friend to give to.
  if (!m_param) return;
  IWin::Open(param);
  m_dataList->clickSelIndex = 0;
  BindData(m_param);
  m_itemDescription->SetActive(true);
}

void RoseGiftUI::Register() { Listen(enumGameEvent::UI_SocialDataRefresh_Event, {this, &RoseGiftUI::Refresh}); }

void RoseGiftUI::BindData(const Ptr<WinRoseGiftParme>& param) {
  m_Giftdata = {};
  m_giftTypeId = param->m_type;
  m_friendId = param->m_friendId;
  m_allGiftItemId = GiftMgr::Inst().GetAllRoseGiftId();
  // Items are added in the order of the ids, so one index serves both lists; RoseSelIndexRes and
  // GetRoseType rely on it.
  for (const int id : m_allGiftItemId) m_Giftdata.Add(BagMgr::Inst().NewBagItemAndNumFromId(id, ItemBindType::OutBind));
  m_dataList->clickSelIndex = m_curSelItem;
  // Binding again would otherwise add the handler a second time, and each selection would run it
  // twice.
  m_dataList->m_selIndexRes -= {this, &RoseGiftUI::RoseSelIndexRes};
  m_dataList->m_selIndexRes += {this, &RoseGiftUI::RoseSelIndexRes};
  m_dataList->ShowNewItems(m_Giftdata, m_curSelItem);
}

void RoseGiftUI::RoseSelIndexRes(int index, const Any& data) {
  m_hadSum = BagMgr::Inst().GetBagItemCount(m_allGiftItemId.GetOr(index), ItemBindType::All);
  // Owning 3 starts the amount at 1 with the give button; owning 0 gives amount 0 and the buy
  // button.
  m_clickCount = m_hadSum > 0 ? 1 : 0;
  m_btnGift->SetActive(m_hadSum > 0);
  m_btnBuy->SetActive(m_hadSum < 1);
  ShowCount();
  m_calculat->SetActive(true);
  m_curSelItem = index;
  m_curGiftData = As<BagCommonItem>(data);
}

void RoseGiftUI::ShowCount() { m_calculateNum->SetText(ToText(m_clickCount)); }

void RoseGiftUI::OnclickAdd() {
  if (!m_curGiftData) return;
  // With 3 owned the amount climbs 1, 2, 3 and then stays.
  if (m_clickCount < m_hadSum) {
    ++m_clickCount;
    ShowCount();
  } else {
    m_clickCount = m_hadSum;
  }
}

void RoseGiftUI::OnclickSub() {
  if (!m_curGiftData) return;
  if (m_clickCount > 1) {
    --m_clickCount;
    ShowCount();
  } else {
    m_clickCount = 1;
  }
}

void RoseGiftUI::OnclickMax() {
  if (!m_curGiftData) return;
  m_clickCount = m_hadSum;
  ShowCount();
}

int RoseGiftUI::GetRoseType() {
  // The id is stored as well as translated, so both button handlers call this method before they
  // read m_curRoseId.
  m_curRoseId = m_allGiftItemId.GetOr(m_curSelItem);
  switch (m_curRoseId) {
    case ONEROSE:
      return 1;
    case TWONINEROSE:
      return 2;
    case THREENINEROSE:
      return 3;
    default:
      return 0;
  }
}

void RoseGiftUI::OnclickGiftBtn() {
  const int kind = GetRoseType();
  SocialMgr::Inst().RoseGifeRequest(kind, m_curRoseId, m_clickCount, m_friendId);
}

// Offers the chosen rose in the mall, as the game does for every item the player lacks.
void RoseGiftUI::OnclickBuyBtn() {
  GetRoseType();
  if (m_curRoseId != 0) UIMallMgr::Inst().ChangeToMallByItemID(m_curRoseId);
}

void RoseGiftUI::Refresh(const Any& data) {
  const auto change = As<SocialMgr::SocialRetnObj>(data);
  if (!change || change->type != SocialMgr::SocialRetnType::RoseGift) return;
  m_dataList->Show();
  AlertMgr::Inst().ShowMsg(kMsgGiven);
}

void RoseGiftUI::CloseUI() {
  m_itemDescription->SetActive(false);
  UIMgr::Inst().Close(WinID::RoseGiftWin);
}

void RoseGiftUI::Close() { IWin::Close(); }

}  // namespace kelm
