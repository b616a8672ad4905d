/*
 * Shows the price of opening a number of holes and, on confirming, leaves the work to UnlockRetn.
 * ShowData has to run before a tap, because the price is worked out anew from opennum. Confirming
 * does not hide the panel: it stays until an OpenSlot result arrives or the player closes it.
 */
#include "features/equipment/pages/OpenSlotUI.h"

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/EItemSpecialId.h"
#include "features/equipment/EquipMgr.h"
#include "features/trade/TradeRules.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(OpenSlotUI, Component, FIELDS(descObj, numObj, unlockBtn, closeBtn),
          HANDLERS(unlockBtn_OnClick, closeBtn_OnClick));

namespace {

constexpr int kConstantIngotsPerHole = 130100008;
constexpr int kMsgOpenHoles = 100139;
constexpr int kMsgShort = 100138;

}  // namespace

void OpenSlotUI::OnShown() { WhileShown::Of(this).Listen(enumGameEvent::Equip, {this, &OpenSlotUI::EquipRes}); }

// The price grows evenly: were the constant 50, three holes would cost 150.
int OpenSlotUI::cost() const { return opennum * ConfigMgrEx::GetConstant(kConstantIngotsPerHole); }

void OpenSlotUI::ShowData(const Ptr<EquipItem>&, int slotindex) {
  opennum = slotindex;
  descObj->SetText(Utility::getMsgContentFromId(kMsgOpenHoles, opennum));
  numObj->SetText(ToText(cost()));
}

void OpenSlotUI::unlockBtn_OnClick() {
  if (!TradeRules::Holds(ProtoBuf::PlayerAttr::P_DIAMOND, cost())) {
    AlertMgr::Inst().ShowMsg(kMsgShort, UIUtility::GetNameBySpecialID(EItemSpecialId::Ingot));
    return;
  }
  // Cleared before the call, so a second tap calls nothing, and a callback that sets a new
  // UnlockRetn does not have it wiped afterwards.
  const Delegate<void()> unlock = UnlockRetn;
  UnlockRetn = nullptr;
  if (unlock) unlock();
}

void OpenSlotUI::closeBtn_OnClick() { GetNode()->SetActive(false); }

void OpenSlotUI::EquipRes(const Any& retn) {
  const auto result = As<EquipMgr::EquipRetnObj>(retn);
  // Other equipment results come through the same event and must leave the panel open.
  if (result && result->type == EquipMgr::EquipRetnType::OpenSlot) GetNode()->SetActive(false);
}

}  // namespace kelm
