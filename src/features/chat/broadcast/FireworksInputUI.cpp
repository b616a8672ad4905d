/*
 * Takes a greeting for the firework item named in the window's parameter and passes it to
 * FireworkMgr with one unit of that item. Typing and sending both run the text through the same
 * restriction, but the refusals are made on sending. The count shown follows the Firework kind of
 * bag change, which FireworkMgr raises for an announced firework.
 */
#include "features/chat/broadcast/FireworksInputUI.h"

#include "config/lookups/SensitiveWords.h"
#include "config/tables/Item.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/chat/broadcast/FireworkMgr.h"
#include "features/chat/windows/WinFireworkParam.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(FireworksInputUI, IWin, FIELDS(m_inputTxt, m_fireworksName, m_fireworksSum, m_fireworkIcon),
          HANDLERS(TextInput, OnclickSendBtn, OnClickToMallBtn, CloseBtn));

namespace {

constexpr int kMsgTooLong = 100122;
constexpr int kMsgEmpty = 100123;
constexpr int kMsgNoneLeft = 100457;

}  // namespace

void FireworksInputUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  // The parameter is used without a test, so this window must be opened with a WinFireworkParam.
  curfireworkId = Param<WinFireworkParam>()->m_ItemId;
  if (const auto row = ConfigMgr::GetItemItemCfg(curfireworkId)) {
    m_fireworksName->SetText(row->name);
    UIUtility::SetItemIcon(m_fireworkIcon, row->icon);
  }
  ShowCount();
}

void FireworksInputUI::Register() { Listen(enumGameEvent::BagDataChange, {this, &FireworksInputUI::Refresh}); }

void FireworksInputUI::ShowCount() {
  m_fireworksSum->SetText(std::to_string(BagMgr::Inst().GetBagItemCount(curfireworkId, ItemBindType::All)));
}

void FireworksInputUI::Refresh(const Any& change) {
  const auto bag = As<BagMgr::BagRetnObj>(change);
  if (bag && bag->type == BagMgr::BagRetnType::Firework) ShowCount();
}

void FireworksInputUI::TextInput() {
  m_inputTxt->SetText(Utility::InputStringRestrict(m_inputTxt->GetText(), false));
  // Typing too much gives a message but cuts nothing off; OnclickSendBtn does the refusing. With a
  // limit of 100, a count of 99 passes and 100 does not.
  if (Utility::GetCharNum(m_inputTxt->GetText()) >= kMaxLength) AlertMgr::Inst().ShowMsg(kMsgTooLong);
}

void FireworksInputUI::OnclickSendBtn() {
  // Restricted again and written back, so the checks, the field and the request all work on the
  // same text.
  const std::string text = Utility::InputStringRestrict(m_inputTxt->GetText(), false);
  m_inputTxt->SetText(text);
  if (text.empty()) return AlertMgr::Inst().ShowMsg(kMsgEmpty);
  if (Utility::GetCharNum(text) >= kMaxLength) return AlertMgr::Inst().ShowMsg(kMsgTooLong);
  BagMgr& bag = BagMgr::Inst();
  // Uses the same id and bind type as the lookup below, whose result is dereferenced without a
  // test. It also comes before the field is cleared, so a refused greeting is still there to send
  // later.
  if (bag.GetBagItemCount(curfireworkId, ItemBindType::All) <= 0) return AlertMgr::Inst().ShowMsg(kMsgNoneLeft);
  m_inputTxt->SetText("");
  const Ptr<BagItem> item = bag.GetBagItemFromID(curfireworkId, ItemBindType::All);
  FireworkMgr::Inst().RequestUseFirework(item->gid, text, 1);
  UIMgr::Inst().Close(WinID::FireworkInput);
}

void FireworksInputUI::OnClickToMallBtn() { UIMallMgr::Inst().ChangeToMallByItemIDWithoutMsg(curfireworkId); }

void FireworksInputUI::CloseBtn() { UIMgr::Inst().Close(WinID::FireworkInput); }

}  // namespace kelm
