/*
 * Draws a tree of gods with a detail panel and plays the effects of a raise. SetUp gathers the
 * cells under graph, hooks their OnSelect and clicks the default cell; a click travels through
 * OnSelectItem to the panel, which keeps the cell in refItem for its upgrade button. The button
 * checks cost and conditions and then only sends a request: levels are redrawn when the Godship
 * event reaches UpdateData. That handler either starts an effect sequence or, while efxShowing is
 * set, cuts the running one short and draws the result at once.
 */
#include "features/emblems/windows/UIGodship.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Item.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/events/enumGameEvent.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/UIGodshipMgr.h"
#include "features/trade/TradeRules.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgNoGold = 100222;
constexpr int kMsgLevelTooLow = 100586;
constexpr int kMsgGodTooLow = 100587;
constexpr int kMsgNeedsMaterial = 100589;
constexpr int kMsgUnlockLevel = 100859;
constexpr int kNoteLocked = 6;
constexpr int kNoteToRaise = 7;
constexpr int kNoteAwoken = 8;

constexpr char kFlyEffect[] = "efx470002_1";
constexpr char kLandEffect[] = "efx470002";
constexpr char kAwakeEffect[] = "efx250022";
constexpr float kEffectLife = 0.5f;
constexpr Vec3 kTowardCamera{0, 0, -10};
constexpr float kLineGrowth = 1;
constexpr Vec3 kLineStart{1, 0, 1};

enum GodType { kRoot = 1, kBranch = 2, kLeaf = 3 };

// Gives 0 while there is no player, so any positive level requirement counts as unmet.
int PlayerLevel() {
  const auto player = GameData::playerProperty();
  return player ? static_cast<int>(player->level()) : 0;
}

std::string RankingNote(int id) {
  const auto row = ConfigMgr::GetUiRankingCfg(id);
  return row ? row->notesContent : std::string();
}

void ShowLine(const Ref<sp2dUILabel>& label, const std::string& text) {
  label->SetActive(true);
  label->SetText(text);
}

}  // namespace

COMPONENT(UIGodshipItem, Component, FIELDS(id, icon, select, locked, level, upSign, highlightLineScale),
          OPTIONAL(highlightLine, bkg, parent), HANDLERS(OnClick));
COMPONENT(UIGodshipInfo, Component,
          FIELDS(title, levelNum, conditionTitle, listProp, listUnlock, upgradeObj, costObj, maxLevelObj, autoUnlockObj,
                 requireItem, requireMoney),
          HANDLERS(btnUpgrade_OnClick));
COMPONENT(UIGodship, Component, FIELDS(infoPanel, graph, defaultSelectItem));

void UIGodshipItem::OnStarted() {
  select->SetActive(false);
  DrawLine();
}

// Turns the line towards the parent cell. The angle is measured from straight up and made negative
// for a parent to the right: a parent straight above gives 0, one level with the cell gives 90 on
// the left and -90 on the right.
void UIGodshipItem::DrawLine() {
  if (!highlightLine) return;
  highlightLine->SetLocalPosition({0, 0, 0.1f});
  highlightLine->SetLocalScale(highlightLineScale);
  if (!parent) return;
  const Vec3 here = GetNode()->Position();
  const Vec3 there = parent->GetNode()->Position();
  const float dx = there.x - here.x;
  const float dy = there.y - here.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return;
  // Rounding can push the quotient just past 1 or -1, where acos gives NaN; the clamp prevents
  // that.
  float angle = std::acos(std::clamp(dy / length, -1.0f, 1.0f)) * 180 / std::numbers::pi_v<float>;
  if (there.x > here.x) angle = -angle;
  highlightLine->SetLocalEuler({0, 0, angle});
  if (bkg) bkg->SetLocalEuler({0, 0, angle});
}

void UIGodshipItem::BindData(const Ptr<GodshipItem>& god) {
  data = god;
  // Without a god the cell forgets its data and keeps its last drawing.
  if (!god) return;
  locked->SetActive(god->isLocked());
  icon->SetSprite(god->icon());
  level->GetNode()->Parent()->SetActive(!god->isLocked());
  level->SetText(std::to_string(god->level));
  upSign->SetActive(god->CanUpdate());
  // The line belongs to the child but shows the parent's state: it is visible once the parent's
  // god is unlocked. The full scale is set again because a growth effect stopped halfway leaves
  // the line short.
  if (parent && highlightLine) {
    const auto parentGod = UIGodshipMgr::Inst().Data().GetItemByID(parent->id);
    const bool shown = parentGod && !parentGod->isLocked();
    highlightLine->SetActive(shown);
    if (shown) highlightLine->SetLocalScale(highlightLineScale);
  }
}

void UIGodshipItem::SetState(bool selected) { select->SetActive(selected); }

void UIGodshipItem::CheckUpdateState() { upSign->SetActive(data && data->CanUpdate()); }

void UIGodshipItem::OnClick() {
  SetState(true);
  OnSelect(this);
}

// Answers from the mark on screen, not from the data, so it gives the state as last drawn.
// UpgradeSequence depends on that difference.
bool UIGodshipItem::isLocked() const { return locked->IsActiveSelf(); }

void UIGodshipInfo::UpdateInfo(const Ref<UIGodshipItem>& cell) {
  const auto god = cell ? cell->data : nullptr;
  if (!god) {
    Log::Error("godship item data is null");
    return;
  }
  title->SetText(god->name());
  refItem = cell;
  const bool top = god->IsMaxLevel();
  maxLevelObj->SetActive(top);
  upgradeObj->SetActive(!top);
  costObj->SetActive(!top && !god->isLocked());
  autoUnlockObj->SetActive(!top && god->isLocked());
  levelNum->SetText(top ? std::to_string(god->level)
                        : std::to_string(god->level) + UIUtility::setTextColor(" +1", TextType::Condition));
  conditionTitle->SetText(RankingNote(god->isLocked() ? kNoteLocked : kNoteToRaise));

  for (const auto& label : listProp) label->SetActive(false);
  const auto attributes = god->AttributeList();
  for (int i = 0; i < attributes.Count() && i < listProp.Count(); ++i) ShowLine(listProp[i], attributes[i].desc);

  const auto conditions = god->UnlockConditions();
  const auto condition = [&](int index) { return index < conditions.Count() ? conditions[index].desc : std::string(); };
  const std::string levelLine =
      UIUtility::HandlerFontColor(PlayerLevel() < god->UnlockLevel() ? UIUtility::kFontGrey : UIUtility::kFontWhite,
                                  Utility::getMsgContentFromId(kMsgUnlockLevel, god->UnlockLevel()));
  // The level line is shown only for a locked god that has an unlock level other than 0.
  const bool levelFirst = god->isLocked() && god->UnlockLevel() != 0;
  const auto label = [&](int index) { return index < listUnlock.Count() ? listUnlock[index] : nullptr; };
  const auto show = [&](int index, const std::string& text) {
    if (const auto line = label(index)) ShowLine(line, text);
  };
  // Roots and branches use fixed lines: a root's condition sits at index 2, a branch's at 2 and 3
  // with the level line at 0. Leaves fill the list from the top, so a level line moves their
  // conditions down by one.
  switch (god->type()) {
    case kRoot:
      for (const auto& line : listUnlock) line->SetActive(false);
      show(2, condition(0));
      break;
    case kBranch:
      for (const auto& line : listUnlock) line->SetActive(false);
      if (levelFirst) show(0, levelLine);
      show(2, condition(0));
      show(3, condition(1));
      break;
    case kLeaf: {
      for (const auto& line : listUnlock) line->SetActive(true);
      int next = 0;
      if (levelFirst) show(next++, levelLine);
      for (int i = 0; i < conditions.Count(); ++i) show(next++, conditions[i].desc);
      if (const auto last = label(5)) last->SetActive(levelFirst);
      break;
    }
    default:
      break;
  }

  if (costObj->IsActiveSelf()) {
    auto material = New<MaterialItem>();
    material->bagItem = BagMgr::Inst().NewBagItemAndNumFromId(god->costItemID(), ItemBindType::All);
    material->needCount = god->costItemCount();
    requireItem->BindData(material);
    requireMoney->BindData(CurrencyType::Gold, god->costMoney());
  }
}

// Reports the first thing that is missing, in the order material, gold, level conditions, and
// sends nothing in that case.
void UIGodshipInfo::btnUpgrade_OnClick() {
  const auto god = refItem ? refItem->data : nullptr;
  if (!god) return;
  if (BagMgr::Inst().GetBagItemCount(god->costItemID(), ItemBindType::All) < god->costItemCount()) {
    const auto item = ConfigMgr::GetItemItemCfg(god->costItemID());
    AlertMgr::Inst().ShowMsg(kMsgNeedsMaterial, item ? item->name : std::string());
    return;
  }
  if (!GameData::playerProperty() || !TradeRules::Holds(PlayerAttr::P_GOLD, god->costMoney())) {
    AlertMgr::Inst().ShowMsg(kMsgNoGold);
    return;
  }
  if (god->type() == kRoot) {
    if (PlayerLevel() < god->RequirePlayerLevel()) {
      AlertMgr::Inst().ShowMsg(kMsgLevelTooLow);
      return;
    }
  } else {
    for (const auto& condition : god->UnlockConditions()) {
      const auto other = UIGodshipMgr::Inst().Data().GetItemByID(condition.id);
      // The requirement grows with the level being bought: with num 2 and a god at level 3, the
      // other god must be at 2 * (3 + 1) = 8 or more. A condition whose god is unknown counts as
      // unmet.
      if (!other || other->level < condition.num * (god->level + 1)) {
        AlertMgr::Inst().ShowMsg(kMsgGodTooLow, other ? other->name() : std::string());
        return;
      }
    }
  }
  UIGodshipMgr::Inst().RequestUpgrade(refItem->id);
}

void UIGodship::OnStarted() { StartRoutine(SetUp()); }

Routine UIGodship::SetUp() {
  // The cells hide their select mark in OnStarted; the frame's wait lets that happen before the
  // default cell is clicked and marked.
  co_await WaitFrame();
  datas.Clear();
  for (const auto& cell : graph->GetComponentsInChildren<UIGodshipItem>(Inactive::Include)) {
    cell->OnSelect += {this, &UIGodship::OnSelectItem};
    cell->BindData(UIGodshipMgr::Inst().Data().GetItemByID(cell->id));
    datas.Add(cell);
  }
  selectedItem = nullptr;
  if (defaultSelectItem) defaultSelectItem->OnClick();
}

void UIGodship::OnShown() {
  RebindAll();
  RefreshInfo();
  WhileShown::Of(this).Listen(enumGameEvent::Godship, {this, &UIGodship::UpdateData});
}

void UIGodship::OnDestroyed() {
  if (selectedItem) selectedItem->SetState(false);
}

void UIGodship::RebindAll() {
  for (const auto& cell : datas) cell->BindData(UIGodshipMgr::Inst().Data().GetItemByID(cell->id));
}

void UIGodship::RefreshInfo() {
  if (selectedItem) infoPanel->UpdateInfo(selectedItem);
}

Ref<UIGodshipItem> UIGodship::CellOf(int id) const {
  for (const auto& cell : datas) {
    if (cell->id == id) return cell;
  }
  return nullptr;
}

void UIGodship::OnSelectItem(Ref<UIGodshipItem> cell) {
  if (cell == selectedItem) return;
  if (selectedItem) selectedItem->SetState(false);
  cell->SetState(true);
  infoPanel->UpdateInfo(cell);
  selectedItem = cell;
}

void UIGodship::UpdateData(const Any& param) {
  const auto change = Cast<GodshipParam>(param);
  if (!change) return;
  if (change->type == GodshipParam::GodshipParamType::All) {
    RebindAll();
    return;
  }
  if (!efxShowing) {
    ShowUpgradeEffect(change->id);
    return;
  }
  // A change during an effect is drawn at once instead of being animated. The stopped sequence
  // cannot clear efxShowing itself, so that is done here; without it, no later raise would be
  // animated.
  StopEffects();
  if (const auto cell = CellOf(change->id)) cell->BindData(UIGodshipMgr::Inst().Data().GetItemByID(change->id));
  RebindAll();
  RefreshInfo();
  efxShowing = false;
}

void UIGodship::StopEffects() {
  for (const auto& running : m_effects) StopRoutine(running);
  m_effects.Clear();
}

void UIGodship::ShowUpgradeEffect(int id) { m_effects.Add(StartRoutine(UpgradeSequence(id))); }

// Flies an effect from the cost icon to the cell, then draws the new level. The waits add up to
// 0.2 + 0.4 + 0.5 = 1.1 seconds before the cell is bound, plus 1 + 0.5 when a parent awakens.
Routine UIGodship::UpgradeSequence(int id) {
  efxShowing = true;
  const auto cell = CellOf(id);
  if (!cell) {
    RebindAll();
    RefreshInfo();
    efxShowing = false;
    co_return;
  }
  const Vec3 at = cell->GetNode()->Position() + kTowardCamera;
  const auto fly = UIEffectMgr::Inst().CreateEffect(
      kFlyEffect, infoPanel->requireItem->GetNode()->Position() + kTowardCamera, kEffectLife);
  co_await WaitSeconds(0.2f);
  if (fly && fly->effectBaseTran) Tween::MoveTo(fly->effectBaseTran, at, {.time = 0.4f});
  co_await WaitSeconds(0.4f);
  UIEffectMgr::Inst().CreateEffect(kLandEffect, at, kEffectLife);
  co_await WaitSeconds(kEffectLife);
  // Only this cell is bound at this point. Binding the parent too would wipe its locked mark and
  // hide the awakening from the test below.
  cell->BindData(UIGodshipMgr::Inst().Data().GetItemByID(id));
  RefreshInfo();
  if (!cell->parent) {
    efxShowing = false;
    co_return;
  }
  const auto parentGod = UIGodshipMgr::Inst().Data().GetItemByID(cell->parent->id);
  const auto parentCell = parentGod ? CellOf(parentGod->id) : nullptr;
  // The cell still shows the old state and the god holds the new one: locked on screen but
  // unlocked in the data means that the parent has just awoken.
  if (parentCell && parentCell->isLocked() && !parentGod->isLocked()) {
    efxShowing = true;
    for (const auto& child : datas) {
      if (child->parent == parentCell) m_effects.Add(StartRoutine(ShowLineEffect(child, kLineGrowth)));
    }
    co_await WaitSeconds(kLineGrowth);
    UIEffectMgr::Inst().CreateEffect(kAwakeEffect, parentCell->GetNode()->Position() + kTowardCamera, kEffectLife);
    AlertMgr::Inst().Show(AlertType::MSG, RankingNote(kNoteAwoken));
    co_await WaitSeconds(kEffectLife);
  }
  if (parentCell) parentCell->BindData(parentGod);
  RebindAll();
  RefreshInfo();
  efxShowing = false;
}

Routine UIGodship::ShowLineEffect(Ref<UIGodshipItem> cell, float effectTime) {
  if (!cell->highlightLine) co_return;
  cell->highlightLine->SetLocalScale(kLineStart);
  cell->highlightLine->SetActive(true);
  float t = 0;
  while (t < effectTime) {
    co_await WaitFrame();
    t += Clock::DeltaTime();
    // At a quarter of effectTime a line that ends at height 2 stands at 0.5. The cap keeps a long
    // last frame from stretching the line past its full scale.
    const float share = std::min(t / effectTime, 1.0f);
    cell->highlightLine->SetLocalScale(kLineStart + (cell->highlightLineScale - kLineStart) * share);
  }
}

}  // namespace kelm
