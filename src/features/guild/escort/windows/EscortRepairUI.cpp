/*
 * Opens on a cart's uid, shows the state of its run and sends the chosen repair to the server.
 * SetData reads the run from the escort library and the health from the actor in the scene, and
 * gives the run's repair rows to a container whose cells check money and health before they send
 * their index. The window does not change the health itself; an Escort event of type Repair closes
 * it. The cart's picture is held through modelIndex and is released when the window is hidden or
 * the picture redrawn.
 */
#include "features/guild/escort/windows/EscortRepairUI.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guildescort.h"
#include "config/tables/Monster.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/trade/TradeRules.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"

namespace kelm {
namespace {

constexpr int kMsgFullHealth = 100400;
constexpr int kMsgExplanation = 100409;
constexpr int kMsgCartName = 100421;
constexpr float kModelRotation = 145;

// Null when the cart is not in the scene, so callers test the result before they read its
// attributes.
Ref<Actor> Cart(uint64_t uid) { return ActorMgr::Inst().FindActor(uid, false); }

}  // namespace

COMPONENT(EscortRepairBtnItemUI, BaseItem, FIELDS(btn, txtObj, priceObj), HANDLERS(btn_OnClick));
COMPONENT(EscortRepairUI, IWin, FIELDS(ctrlItemContainer, txtObj, hpObj, repairObj, modelPos, nameObj, closeBtn),
          OPTIONAL(tableObj), HANDLERS(closeBtn_OnClick));

void EscortRepairBtnItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto option = As<GuildescortEscortFixConfig>(data);
  if (!option) return;
  txtObj->SetText(option->des);
  // The position alone decides the currency, here and in btn_OnClick. The two must agree, or the
  // click would check another currency than the one shown.
  priceObj->BindData(index == 0 ? CurrencyType::Gold : CurrencyType::Diamond, option->price, true);
}

void EscortRepairBtnItemUI::btn_OnClick() {
  const auto option = As<GuildescortEscortFixConfig>(m_Data);
  if (!option) return;
  const bool byGold = m_Index == 0;
  if (!TradeRules::Holds(byGold ? PlayerAttr::P_GOLD : PlayerAttr::P_DIAMOND, option->price)) {
    return AlertMgr::Inst().ShowMoneyNoEnough(byGold ? RichTextSpecialIcon::Gold : RichTextSpecialIcon::Diamond);
  }
  const Ptr<EscortItem> run = EscortMgr::Inst().EscortLib().oneItem();
  if (!run) return;
  if (const Ref<Actor> cart = Cart(run->uid)) {
    const auto& record = *cart->GetProperty();
    // Full health can be tested only while the cart is in the scene. For a cart out of sight the
    // request goes out without this test.
    if (record.GetAttr(MonsterAttr::M_HP) >= record.GetAttr(MonsterAttr::M_MAX_HP)) {
      return AlertMgr::Inst().ShowMsg(kMsgFullHealth);
    }
  }
  EscortMgr::Inst().RequestEscortRepair(m_Index);
}

void EscortRepairUI::Open(const Ptr<IWinParam>& winParam) {
  if (!GetNode()->IsActiveSelf()) GetNode()->SetActive(true);
  param = As<EscortRepairParam>(winParam);
  if (param) SetData(param->uid);
}

void EscortRepairUI::Close() { GetNode()->SetActive(false); }

void EscortRepairUI::ReShow() {
  IWin::ReShow();
  // UnRegister drops the model, so a window that comes back needs a new one.
  ShowActor();
}

void EscortRepairUI::Register() { Listen(enumGameEvent::Escort, {this, &EscortRepairUI::EscortCallback}); }

void EscortRepairUI::UnRegister() {
  RemoveModel();
  IWin::UnRegister();
}

void EscortRepairUI::RemoveModel() {
  UIModelToTextureMgr::Inst().RemoveByIndex(modelIndex);
  // -1 stands for no model, so an index already given back is not kept and given back a second
  // time.
  modelIndex = -1;
}

void EscortRepairUI::SetData(uint64_t uid) {
  const Ptr<EscortItem> run = EscortMgr::Inst().EscortLib().GetEscortItem(uid);
  if (!run) return;
  ShowActor();
  const auto row = run->config();
  List<Any> options;
  // Rebuilt in step with the options, because it later supplies the arguments of the explanation
  // by position: rows that restore 30 and 100 become its first and second argument.
  list.Clear();
  if (row) {
    for (const auto& option : row->fix) {
      options.Add(Any(option));
      list.Add(option.replies);
    }
  }
  ctrlItemContainer->GetNode()->SetActive(true);
  ctrlItemContainer->ShowNewItems(options);
  if (tableObj) tableObj->repositionNow();
  repairObj->SetText(std::string(run->repaired ? "1" : "0") + "/1");
  // The window may open from a queued tip after the cart has left the scene.
  const Ref<Actor> cart = param ? Cart(param->uid) : nullptr;
  if (cart) {
    const auto& record = *cart->GetProperty();
    hpObj->SetText(ToText(record.GetAttr(MonsterAttr::M_HP)) + "/" + ToText(record.GetAttr(MonsterAttr::M_MAX_HP)));
  } else {
    hpObj->SetText("-/-");
  }
  std::vector<FormatArg> arguments;
  for (const int replies : list) arguments.emplace_back(replies);
  txtObj->SetText(Utility::getMsgContentFromList(kMsgExplanation, arguments));
}

void EscortRepairUI::ShowActor() {
  if (!param) return;
  const Ptr<EscortItem> run = EscortMgr::Inst().EscortLib().GetEscortItem(param->uid);
  if (!run) return;
  const Ref<Actor> cart = Cart(param->uid);
  const auto cartRecord = cart ? cart->GetProperty<MonsterProperty>() : nullptr;
  nameObj->SetText(Utility::getMsgContentFromId(kMsgCartName, cartRecord ? cartRecord->escortName : std::string()));
  // Comes before the lookups, so that a row or monster that cannot be found leaves no old model
  // standing. It also keeps a repeated call, from SetData or ReShow, from losing the index of the
  // model before.
  RemoveModel();
  const auto row = run->config();
  const auto monster = row ? ConfigMgr::GetMonsterMonsterCfg(row->relatedMonsterId) : nullptr;
  if (!monster) return;
  modelIndex = UIModelToTextureMgr::Inst().ShowByPath(
      monster->monsterResource, {.parent = modelPos, .modelScale = 1, .rotationy = kModelRotation}, 0);
}

void EscortRepairUI::EscortCallback(const Any& change) {
  const auto retn = As<EscortMgr::EscortRetn>(change);
  // Other kinds of escort change leave the window open.
  if (retn && retn->type == EscortMgr::EscortRetnType::Repair) UIMgr::Inst().Close(WinID::EscortRepair);
}

void EscortRepairUI::closeBtn_OnClick() { UIMgr::Inst().Close(WinID::EscortRepair); }

}  // namespace kelm
