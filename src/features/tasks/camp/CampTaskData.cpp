/*
 * Fills a camp card and runs its highlight. SetContent stores the task id and then sets the
 * highlight by comparing that id with the camp category's selection. SetSelect shows or hides the
 * highlight and may start a timer, whose ticks run ShowPic until the picture is opaque. The timer
 * handle and curTime belong to one fade at a time, so a new SetSelect ends the fade before it.
 */
#include "features/tasks/camp/CampTaskData.h"

#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/tasks/camp/TaskUI_103_UIMgr.h"
#include "features/tasks/categories/TaskDynamic_103_Camp.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(CampTaskData, Component,
          FIELDS(m_icon, m_name, m_bg, m_qualitys, m_selectedPic, m_updateEffect, m_selectedEffect),
          OPTIONAL(needFace));

namespace {

constexpr char kNoIcon[] = "zhenyrw_xuanztba1";
constexpr float kFadeStep = 0.01f;  // seconds
constexpr float kCrownGap = 25;

}  // namespace

void CampTaskData::SetContent(const std::string&, const std::string& iconPic2, const std::string& name, int quality,
                              int taskDynamicId, const List<Ptr<TaskComplex>>&) {
  m_name->SetText(name);
  UIUtility::SetSprite(m_icon, iconPic2, kNoIcon);
  // Qualities 1 to 3 pick backgrounds 0 to 2; any other value falls back to the first instead of
  // reading past the array.
  UIUtility::SetSprite(
      m_bg, quality >= 1 && quality <= static_cast<int>(qualityBgs.size()) ? qualityBgs[quality - 1] : qualityBgs[0]);
  dynamicId = taskDynamicId;
  this->quality = quality;
  // The crowns stand centred about x 25: three at 0, 25, 50, two at 12.5 and 37.5, one at 25.
  for (int k = 0; k < m_qualitys.Count(); ++k) {
    m_qualitys[k]->SetActive(k < quality);
    if (quality >= 1 && quality <= 3) {
      m_qualitys[k]->SetLocalPosition({kCrownGap + (static_cast<float>(k) - (quality - 1) / 2.0f) * kCrownGap, 0, 0});
    }
  }
  const auto camp = CampCategory();
  // The id has to be stored before this comparison, or the card would be judged by its previous
  // task. Without a camp category nothing is highlighted.
  SetSelect(camp && camp->selectedDynamicId == dynamicId);
}

void CampTaskData::SetSelect(bool v) {
  // Stops a fade still running, which would otherwise keep writing the alpha of a card that was
  // just hidden or restarted.
  GameTimer::Inst().FreeTimer(_picShowTimer);
  m_selectedPic->GetNode()->SetActive(v);
  if (!v || !needFace) return;
  Color c = m_selectedPic->GetColor();
  c.a = 0;
  m_selectedPic->SetColor(c);
  curTime = 0;
  _picShowTimer = GameTimer::Inst().CreateTimer({this, &CampTaskData::ShowPic}, 0, kFadeStep);
}

void CampTaskData::ShowPic() {
  Color c = m_selectedPic->GetColor();
  // With showTime 0.05 and steps of 0.01 the alpha goes 0, 0.2, 0.4 and so on up to 1. The first
  // tick past showTime sets it to exactly 1 and frees the timer.
  c.a = curTime <= showTime ? curTime / showTime : 1;
  m_selectedPic->SetColor(c);
  if (curTime > showTime) GameTimer::Inst().FreeTimer(_picShowTimer);
  curTime += kFadeStep;
}

void CampTaskData::RefreshEffect(bool v) { m_updateEffect->SetActive(v); }

void CampTaskData::SelectedEffect(bool v) { m_selectedEffect->SetActive(v); }

// The timer calls back into this card, so it must not outlive it.
void CampTaskData::OnDestroyed() { GameTimer::Inst().FreeTimer(_picShowTimer); }

}  // namespace kelm
