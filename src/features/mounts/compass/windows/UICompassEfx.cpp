/*
 * Lets the player browse the transport effects, see each one on a figure of himself, activate it
 * with an item and put it to use. Selecting a cell sets _data, and the buttons, description,
 * countdown and preview all follow from it. Requests go to CompassMgr, and its Compass events
 * bring the page up to date. The figure and its effects live only as long as the page is shown:
 * OnHidden gives back what LoadActor and ShowEffect created.
 */
#include "features/mounts/compass/windows/UICompassEfx.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/sheet/SheetModel.h"
#include "features/mounts/compass/CompassEventParam.h"
#include "features/mounts/compass/CompassMgr.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/models/ModelPosInfo.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"

namespace kelm {
namespace {

constexpr int kTextUse = 7;
constexpr int kTextInUse = 31;
// A day has 86400 seconds, so this is the longest time that is still less than a day.
constexpr int kUnderADay = 86399;
constexpr int kShownCostItems = 3;
constexpr float kModelScale = 1.6f;

std::string TipsText(int id) {
  const auto row = ConfigMgr::GetUiTipsUICfg(id);
  return row ? row->notesContent : std::string();
}

}  // namespace

COMPONENT(UICompassEfx, Component,
          FIELDS(container, btnActivate, btnUse, btnUseText, descRoot, notActive, actived, timeLabel, efxName,
                 costItemPanel, costItemList, rotateActor, m_ActorParent),
          OPTIONAL(topMaskObj, bottomMaskObj), HANDLERS(OnClickActive, OnClickUse, CloseCostPanel));
COMPONENT(UICompassEfxItem, BaseItem, FIELDS(label, selected));
COMPONENT(UICompassEfxCostItem, BaseItemUi, FIELDS(desc), HANDLERS(ClickSelItem));

void UICompassEfx::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Compass, {this, &UICompassEfx::EfxEvent});
  // Ticks once a second for as long as the page is shown; CountDown returns at once while
  // m_counting is false.
  WhileShown::Of(this).Repeat(1, 1, {this, &UICompassEfx::CountDown});
  LoadActor();
}

void UICompassEfx::OnHidden() {
  m_counting = false;
  RemoveShownEffects();
  SheetModel::Free(modelIndex);
  // An index of -1 means that no model is loaded. LoadActor tests for it, so a stale index would
  // leave the page without a figure at the next showing.
  modelIndex = -1;
  if (player) {
    // LoadActor added the figure to the player's property, so it is taken out there before
    // ActorMgr removes it.
    if (m_PlayerProperty) m_PlayerProperty->removeActor(player);
    ActorMgr::Inst().RemoveActorUI(player);
    player = nullptr;
  }
}

void UICompassEfx::Init(bool openCostItem) {
  // Everything that depends on a chosen effect starts hidden, and is hidden before the list is
  // shown, since a selection reported by it turns parts on again.
  descRoot->SetActive(false);
  btnActivate->GetNode()->SetActive(false);
  btnUse->GetNode()->SetActive(false);
  costItemPanel->SetActive(false);
  efxName->GetNode()->Parent()->SetActive(false);
  container->m_selIndexRes += {this, &UICompassEfx::OnSelectItem};
  container->BindData(CompassMgr::Inst().EfxData);
  container->Show();
  // OnClickActive needs _data, so this has to follow Show, which can report a selection. With no
  // effect selected the panel stays closed.
  if (openCostItem) OnClickActive();
}

void UICompassEfx::OnSelectItem(int, const Any& data) {
  _data = As<CompassEfxData>(data);
  if (!_data) return;
  m_counting = false;
  UpdateState();
  ShowEffect(_data);
  efxName->GetNode()->Parent()->SetActive(true);
  efxName->SetText(_data->name);
}

void UICompassEfx::OnClickActive() {
  if (!_data) return;
  costItemPanel->SetActive(true);
  List<Ptr<BagItem>> items;
  // Each effect names its own activation items, and they are listed whether or not the bag holds
  // them; OnClickTipUse sends the player to the mall for a missing one.
  for (const int id : _data->costItemIds) items.Add(BagMgr::Inst().NewBagItemAndNumFromId(id, ItemBindType::OutBind));
  costItemList->clickSelIndex = 0;
  costItemList->BindData(items);
  costItemList->Show();
}

void UICompassEfx::OnClickTipUse(int itemId) {
  if (!_data) return;
  if (!BagMgr::Inst().GetBagItemFromID(itemId, ItemBindType::All)) {
    UIMallMgr::Inst().ChangeToMallByItemID(itemId);
    return;
  }
  // Activation goes by item id, so the item found in the bag serves only as proof that there is
  // one.
  CompassMgr::Inst().ReqEffectActive(_data->id, itemId);
}

void UICompassEfx::OnClickUse() {
  if (_data) CompassMgr::Inst().ReqEffectUse(_data->id);
}

void UICompassEfx::CloseCostPanel() { costItemPanel->SetActive(false); }

void UICompassEfx::EfxEvent(const Any& change) {
  const auto notice = As<CompassEventParam>(change);
  if (!notice) return;
  if (notice->type == CompassEventType::UseEffect) {
    // Only the effect in use has changed, not any activation, so drawing the buttons again is
    // enough: SetButtonState compares with curEfx anew.
    SetButtonState(true);
  } else if (notice->type == CompassEventType::ActiveEffect) {
    CloseCostPanel();
    if (_data) UpdateState();
  }
}

void UICompassEfx::UpdateState() {
  if (!_data) return;
  // A new state ends the countdown of the last one: an effect activated for good while it counted down stays active.
  m_counting = false;
  if (_data->IsPermanent()) {
    SetButtonState(true);
    // An effect active for good has no time to show, so the whole description is hidden and the
    // second flag has no effect.
    SetDescState(false, true);
    return;
  }
  const int left = _data->remindTime();
  if (_data->IsLimit() && left > 0) {
    SetDescState(true, true);
    timeLabel->SetText(UIUtility::GetTimeFormat(left));
    // Only a time under a day is counted down. With 90000 seconds left the label is written once;
    // with 3600 it is rewritten at each tick.
    m_counting = left <= kUnderADay;
    SetButtonState(true);
    return;
  }
  // Reached by an effect that was never activated and by a limited one whose time is up: both
  // offer activation again.
  SetDescState(true, false);
  SetButtonState(false);
}

void UICompassEfx::CountDown() {
  if (!m_counting || !_data) return;
  const int left = _data->remindTime();
  if (left > 0) {
    timeLabel->SetText(UIUtility::GetTimeFormat(left));
    return;
  }
  // The page notices the end by itself, without an event: it goes back to the state that offers
  // activation, and the manager falls back to its first known effect.
  m_counting = false;
  SetDescState(true, false);
  SetButtonState(false);
  CompassMgr::Inst().SetDefaultEfx();
}

void UICompassEfx::SetButtonState(bool canUse) {
  btnUse->GetNode()->SetActive(canUse);
  btnActivate->GetNode()->SetActive(!canUse);
  const bool inUse = _data && _data->id == CompassMgr::Inst().curEfx;
  // The first flag is false in just one case, when the effect can be used and is not yet in use.
  // If it is already in use the button stays visible with the other text.
  UIUtility::SetUIItemState(btnUse, !(canUse && !inUse), true);
  btnUseText->SetText(TipsText(inUse ? kTextInUse : kTextUse));
}

void UICompassEfx::SetDescState(bool showDesc, bool isActive) {
  descRoot->SetActive(showDesc);
  if (!showDesc) return;
  actived->SetActive(isActive);
  notActive->SetActive(!isActive);
}

void UICompassEfx::LoadActor() {
  // Keeps a second call from creating another figure, as both OnShown and ShowEffect come here.
  if (modelIndex != -1) return;
  m_PlayerProperty = GameData::playerProperty();
  if (!m_PlayerProperty) return;
  player = SheetModel::CreateFigure(m_PlayerProperty);
  m_PlayerProperty->AddActor(player);
  ModelPlacement placement;
  placement.parent = m_ActorParent;
  placement.modelScale = kModelScale;
  placement.rotationy = 180;
  placement.isShowPlatform = true;
  // The two marks are optional in the template, and are used only as a pair.
  if (topMaskObj && bottomMaskObj) {
    placement.topRightMark = topMaskObj;
    placement.bottomLeftMark = bottomMaskObj;
  }
  modelIndex = SheetModel::Show(player, placement);
  SheetModel::OnPlatformLoaded(modelIndex, {this, &UICompassEfx::LoadPlatform});
  // Also run at once, so that rotateActor has its figure without waiting for the platform to load.
  LoadPlatform();
}

void UICompassEfx::LoadPlatform() {
  SheetModel::TurnPlatform(modelIndex, rotateActor);
  rotateActor->set_actor(player);
}

void UICompassEfx::ShowEffect(const Ptr<CompassEfxData>& effect) {
  // A selection can be reported before OnShown has loaded the figure, so it is made sure of here.
  LoadActor();
  if (!player || !effect) return;
  player->ToIdle();
  const Ref<Animator> animator = player->GetAnimator();
  if (!animator) return;
  animator->SetInteger("ToState", kTransportPose);
  RemoveShownEffects();
  // The preview lasts as long as the real transport's sing, for the effects and for the pose that
  // StopAction ends.
  const float seconds = CompassMgr::Inst().TransSingTime();
  for (const EfxConfig& config : effect->effects) {
    const Ref<Effect> shown = EffectMgr::Inst().CreateEffect(config.resName, seconds);
    if (!shown) continue;
    player->AddAnchor(shown, config.anchor);
    // The figure's view draws only the figure's layer.
    shown->set_layer(player->rootLayer());
    showingEfx.Add(shown);
  }
  // A second effect chosen meanwhile starts the wait anew.
  WhileShown::Of(this).After(seconds, {this, &UICompassEfx::StopAction});
}

void UICompassEfx::StopAction() {
  if (!player) return;
  if (const Ref<Animator> animator = player->GetAnimator()) animator->SetInteger("ToState", kIdlePose);
}

void UICompassEfx::RemoveShownEffects() {
  for (const Ref<Effect>& effect : showingEfx) {
    // Empty refs are never added to the list, so this test is for effects that have gone since.
    if (effect) EffectMgr::Inst().RemoveEffect(effect);
  }
  showingEfx.Clear();
}

void UICompassEfxItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto effect = As<CompassEfxData>(data);
  label->SetText(effect ? effect->name : std::string());
  selected->SetActive(false);
}

void UICompassEfxItem::SetSelected() {
  BaseItem::SetSelected();
  selected->SetActive(true);
}

void UICompassEfxItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  selected->SetActive(false);
}

void UICompassEfxCostItem::BindData(const Any& data) {
  // The index picks a text from descId, so a fourth cell, index 3, is left unbound.
  if (m_Index >= kShownCostItems) return;
  isOneNumShow = true;
  BaseItemUi::BindData(data);
  if (!mItem) return;
  if (numObj) numObj->SetText(ToText(mItem->num));
  desc->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(descId[m_Index])));
}

void UICompassEfxCostItem::ClickSelItem() {
  BaseItemUi::ClickSelItem();
  if (!mItem) return;
  if (const Ref<UICompassEfx> page = GetNode()->GetComponentInParent<UICompassEfx>()) page->OnClickTipUse(mItem->id());
}

}  // namespace kelm
