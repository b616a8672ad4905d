/*
 * Lists friend applications from the social manager and sends the player's answers back to it. The
 * answer buttons only make requests; the list is redrawn when the manager's refresh event arrives,
 * from its library rather than from a copy kept here. A second event carries the cell picked,
 * which becomes currentItem. The sound played for a cleared list is held as well, so that hiding
 * the panel can stop it.
 */
#include "features/social/friends/SocialApplicationUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "features/social/cells/SocialApplyItemData.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/utility/Controls.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(SocialApplicationUI, Component, FIELDS(container, clear, agree), OPTIONAL(empty),
          HANDLERS(Agree, Refuse, AllAgree, AllRefuse, Close));

void SocialApplicationUI::OnShown() {
  ShowData();
  WhileShown::Of(this).Listen(enumGameEvent::UI_SocialDataRefresh_Event, {this, &SocialApplicationUI::RefreshData});
  WhileShown::Of(this).Listen(enumGameEvent::UI_SocialSelected_Event, {this, &SocialApplicationUI::SelectedEvent});
}

void SocialApplicationUI::OnHidden() { StopSound(); }

void SocialApplicationUI::StopSound() {
  if (audio) AudioMgr::Inst().Remove(audio);
  audio = nullptr;
}

void SocialApplicationUI::ShowData() {
  const auto applications = SocialMgr::Inst().ApplyLibrary()->mList.Reversed();
  const bool none = applications.IsEmpty();
  // Both buttons for the whole list follow the same flag, so they change state together when the
  // list empties or gains its first entry.
  UIUtility::SetUIItemState(clear, none, !none);
  UIUtility::SetUIItemState(agree, none, !none);
  if (empty) empty->SetActive(none);
  container->BindData(applications);
  container->Show();
}

void SocialApplicationUI::RefreshData(const Any& change) {
  const auto notice = As<SocialMgr::SocialRetnObj>(change);
  if (!notice) return;
  if (notice->type == SocialMgr::SocialRetnType::ApplyListClear) {
    // A sound still held from an earlier clearing is removed first, since the field keeps one
    // channel and the older one could no longer be stopped.
    StopSound();
    audio = AudioMgr::Inst().PlayAudioUI(clearAudio);
    ShowData();
  } else if (notice->type == SocialMgr::SocialRetnType::ApplyList) {
    ShowData();
  }
}

void SocialApplicationUI::SelectedEvent(const Any& selection) {
  const auto parts = As<List<Any>>(selection);
  if (!parts) return;
  const auto kind = As<SocialSelectedType>(parts->GetOr(0));
  // A selection of another kind belongs to another list and leaves the choice here untouched.
  if (!kind || *kind != SocialSelectedType::ApplyList) return;
  // Unmarking the old cell comes first, so picking the same cell again leaves it marked.
  if (currentItem) currentItem->SetUnSelected();
  currentItem = As<SocialApplyItemData>(parts->GetOr(1));
  if (currentItem) currentItem->SetSelected();
}

void SocialApplicationUI::Answer(const Ref<Node>& button, bool agreed) {
  const auto cell = button ? button->GetComponentInParent<SocialApplyItemData>() : nullptr;
  const auto entry = cell ? cell->Entry() : nullptr;
  if (entry) SocialMgr::Inst().AgreeRelationRequest(entry->actorID, agreed, SocialGroupType::Friend);
}

void SocialApplicationUI::Agree(const Ref<Node>& button) { Answer(button, true); }

void SocialApplicationUI::Refuse(const Ref<Node>& button) { Answer(button, false); }

void SocialApplicationUI::AllAgree() { SocialMgr::Inst().AgreeApplyListRequest(); }

void SocialApplicationUI::AllRefuse() { SocialMgr::Inst().ClearApplyListRequest(); }

void SocialApplicationUI::Close() { GetNode()->Destroy(); }

}  // namespace kelm
