/*
 * Walks the notice rows in noticeId order and shows the first whose function is still locked. The
 * first OnShown builds the list, fills the thumb and the detail panel, and subscribes to level
 * rises and task updates. Both lead to OnPlayerLevelUp, which only moves newIndex forward. Once
 * newIndex reaches the end of the list, the node is hidden.
 */
#include "features/guides/windows/FunctionPreview.h"

#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Functionunlock.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guides/SystemLock.h"
#include "protocol/Attributes.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(FunctionPreview, Component,
          FIELDS(thumbFuncName, thumbUnlock, thumbIcon, detailPanel, detailFuncName, detailDesc, detailUnlock,
                 detailIcon),
          OPTIONAL(thumbTip), HANDLERS(OnClickThumb, OnClickClose));

namespace {

constexpr int kMsgUnlocksAt = 100858;  // "Unlocks at level {0}"

}  // namespace

void FunctionPreview::OnShown() {
  // The set-up runs once, so showing the node again neither subscribes twice nor starts the index
  // over.
  if (m_started) return;
  m_started = true;
  detailPanel->SetActive(false);
  funcList.Clear();
  for (const auto& row : ConfigMgr::Inst().FunctionunlockFunctionnotice.configs()) funcList.Add(row);
  funcList.Sort([](const auto& a, const auto& b) { return a->noticeId < b->noticeId; });
  newIndex = funcList.FindIndex([](const auto& row) { return !GameData::Inst().IsUnlocked(row->id); });
  if (newIndex < 0) {
    // An index equal to the count makes Finished() true. No listener is added on this path, as
    // nothing is left to announce.
    newIndex = funcList.Count();
    SetActive(false);
    return;
  }
  Fill();
  if (const auto me = GameData::playerProperty()) {
    me->OnLevelUp += {this, &FunctionPreview::OnPlayerLevelUp};
    // Records that the subscription was made, since there may have been no player property; Finish
    // undoes it only then.
    m_hearsLevel = true;
  }
  GameEvent::Inst().AddEventListener(enumGameEvent::Task_Update, {this, &FunctionPreview::OnTaskUpdate});
}

void FunctionPreview::OnDestroyed() { GameEvent::Inst().RemoveListenersOf(this); }

// Needs newIndex inside the list, so the callers rule out a negative index and a finished list
// first.
void FunctionPreview::Fill() {
  const auto& row = funcList[newIndex];
  const auto item = SystemLock::get(row->id);
  thumbFuncName->SetText(row->noticeName);
  detailFuncName->SetText(row->noticeName);
  const std::string unlock = Utility::getMsgContentFromId(kMsgUnlocksAt, item->level);
  thumbUnlock->SetText(unlock);
  detailUnlock->SetText(unlock);
  detailDesc->SetText(row->description);
  const bool icon = !row->noticeIcon.empty();
  thumbIcon->GetNode()->SetActive(icon);
  detailIcon->GetNode()->SetActive(icon);
  // With no icon name both sprites stay hidden, and there is no picture to set.
  if (!icon) return;
  UIUtility::SetCommonIcon(thumbIcon, row->noticeIcon);
  UIUtility::SetCommonIcon(detailIcon, row->noticeIcon);
}

// A rise of several levels, such as a chapter's reward brings, may open several functions at once: the preview passes
// over all of them.
void FunctionPreview::OnPlayerLevelUp() {
  if (!GetNode() || Finished() || newIndex < 0) return;
  // While the function shown is still closed, the labels are left alone. With rows 3 and 4 open
  // and row 5 closed, the index goes from 3 to 5 and Fill runs once.
  if (!SystemLock::isOpen(funcList[newIndex]->id, false)) return;
  while (!Finished() && SystemLock::isOpen(funcList[newIndex]->id, false)) ++newIndex;
  if (Finished()) return Finish();
  Fill();
}

void FunctionPreview::OnTaskUpdate(const Any&) { OnPlayerLevelUp(); }

// The task listener stays, and finds the list finished from now on.
void FunctionPreview::Finish() {
  if (m_hearsLevel) {
    if (const auto me = GameData::playerProperty()) me->OnLevelUp -= {this, &FunctionPreview::OnPlayerLevelUp};
    m_hearsLevel = false;
  }
  SetActive(false);
}

void FunctionPreview::OnClickThumb() { detailPanel->SetActive(true); }

void FunctionPreview::OnClickClose() { detailPanel->SetActive(false); }

}  // namespace kelm
