/*
 * Fills the graphic page's controls from SettingData each time the page is shown, and writes a
 * control's new state back through a small handler. A preset takes another path: the release of
 * its button goes to GraphicQualityClickEvent, which finds the button's place in the row, stores
 * that as the quality and hands it to BranchSet for the six detail rows. The page holds no copy of
 * the settings, so SettingData is the one place where a choice is kept.
 */
#include "features/settings/windows/GraphicSettingUI.h"

#include "engine/platform/Application.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/settings/SettingData.h"

namespace kelm {
namespace {

// On a phone the page has no desktop options, and sits lower.
constexpr float kMobileContentY = -22;

SettingData& Settings() { return SettingData::Inst(); }

// Leaves a group alone when it already stands at the index, so choosing the same level again does
// not set it twice.
void Select(ToggleGroup& group, int index) {
  if (group.SelectedIndex() != index) group.SetSelectedIndex(index);
}

}  // namespace

// The release of the preset buttons is not among the handlers, because OnCreated attaches it to
// each button by hand.
COMPONENT(GraphicSettingUI, Component,
          FIELDS(m_content, m_graphicQuality, m_graphicQualityUIItems, m_sightDistance, m_effectDetail, m_actorDetail,
                 m_sceneQuality, m_pixelQuality, m_waterWaveDetail, m_sightAngel, m_hideOtherBuffEffect,
                 m_hideOtherSkillEffect, m_hideSelfBuffEffect, m_hideSelfSkillEffect, m_antiAliasing, m_otherSet),
          HANDLERS(OnGraphicQuality, OnSightDistance, OnEffectDetail, OnActorDetail, OnSceneQuality, OnPixelQuality,
                   OnWaterWaveDetail, OnSetSightAngel, OnHideOtherBuffEffect, OnHideOtherSkillEffect,
                   OnHideSelfBuffState, OnHideSelfSkillState, OnAntiAliasing));

void GraphicSettingUI::OnCreated() {
  for (const Ref<Button>& item : m_graphicQualityUIItems) {
    item->released += {this, &GraphicSettingUI::GraphicQualityClickEvent};
  }
}

void GraphicSettingUI::OnDestroyed() {
  for (const Ref<Button>& item : m_graphicQualityUIItems) {
    // An item may already be gone when the page is torn down, hence the check that OnCreated does
    // without.
    if (item) item->released -= {this, &GraphicSettingUI::GraphicQualityClickEvent};
  }
}

void GraphicSettingUI::OnShown() {
  const SettingData& settings = Settings();
  // Filling the preset row does not go through BranchSet, so rows the player changed singly keep
  // their own levels: quality 2 with sight distance 0 is shown as just that.
  m_graphicQuality->SetSelectedIndex(settings.graphicQuality);
  m_sightDistance->SetSelectedIndex(settings.sightDistance);
  m_effectDetail->SetSelectedIndex(settings.effectDetail);
  m_actorDetail->SetSelectedIndex(settings.actorDetail);
  m_sceneQuality->SetSelectedIndex(settings.sceneQuality);
  m_pixelQuality->SetSelectedIndex(settings.pixelQuality);
  m_waterWaveDetail->SetSelectedIndex(settings.waterWaveDetail);
  m_sightAngel->SetSelectedIndex(settings.sightAngel);

  m_hideOtherSkillEffect->SetOn(settings.hideOtherSkillState);
  m_hideOtherBuffEffect->SetOn(settings.hideOtherBuffState);
  m_hideSelfSkillEffect->SetOn(settings.hideSelfSkillState);
  m_hideSelfBuffEffect->SetOn(settings.hideSelfBuffState);
  m_antiAliasing->SetOn(settings.antingAliasing);

  const bool mobile = Application::IsMobile();
  m_otherSet->SetActive(!mobile);
  m_content->SetLocalY(mobile ? kMobileContentY : 0);
}

// A preset is taken from the button that was let go, whichever order the group and this hear of it.
void GraphicSettingUI::GraphicQualityClickEvent(const Ref<Button>& clicked) {
  // The release of a preset that went out of sight under the finger, with its window, chooses nothing.
  if (!clicked->GetNode()->IsActiveInHierarchy()) return;
  // The place in the list is the quality: the third button gives 2, which is stored and passed on
  // to the six rows. A button that is not in the list gives a negative index and changes nothing.
  const int index = m_graphicQualityUIItems.IndexOf(clicked);
  if (index < 0) return;
  Select(*m_graphicQuality, index);
  // Stored here because OnGraphicQuality does nothing.
  if (Settings().graphicQuality != index) Settings().graphicQuality = index;
  // Runs even when the quality has not changed, so pressing the current preset again brings singly
  // changed rows back to it.
  BranchSet(index);
}

// Moves the groups and writes no setting itself; storing is left to the rows' own handlers. The
// sight angle, the effect switches and anti-aliasing are outside the presets.
void GraphicSettingUI::BranchSet(int index) {
  for (const Ref<ToggleGroup>& group :
       {m_sightDistance, m_effectDetail, m_actorDetail, m_sceneQuality, m_pixelQuality, m_waterWaveDetail}) {
    Select(*group, index);
  }
}

// The presets act on release, below.
void GraphicSettingUI::OnGraphicQuality() {}

// The raw index is what gets stored, here and in the rows below, so reordering the toggles of a
// row would change the meaning of levels already saved.
void GraphicSettingUI::OnSightDistance() { Settings().sightDistance = m_sightDistance->SelectedIndex(); }
void GraphicSettingUI::OnEffectDetail() { Settings().effectDetail = m_effectDetail->SelectedIndex(); }
void GraphicSettingUI::OnActorDetail() { Settings().actorDetail = m_actorDetail->SelectedIndex(); }
void GraphicSettingUI::OnSceneQuality() { Settings().sceneQuality = m_sceneQuality->SelectedIndex(); }
void GraphicSettingUI::OnPixelQuality() { Settings().pixelQuality = m_pixelQuality->SelectedIndex(); }
void GraphicSettingUI::OnWaterWaveDetail() { Settings().waterWaveDetail = m_waterWaveDetail->SelectedIndex(); }
void GraphicSettingUI::OnSetSightAngel() { Settings().sightAngel = m_sightAngel->SelectedIndex(); }
void GraphicSettingUI::OnHideOtherBuffEffect() { Settings().hideOtherBuffState = m_hideOtherBuffEffect->IsOn(); }
void GraphicSettingUI::OnHideOtherSkillEffect() { Settings().hideOtherSkillState = m_hideOtherSkillEffect->IsOn(); }
void GraphicSettingUI::OnHideSelfBuffState() { Settings().hideSelfBuffState = m_hideSelfBuffEffect->IsOn(); }
void GraphicSettingUI::OnHideSelfSkillState() { Settings().hideSelfSkillState = m_hideSelfSkillEffect->IsOn(); }
void GraphicSettingUI::OnAntiAliasing() { Settings().antingAliasing = m_antiAliasing->IsOn(); }

}  // namespace kelm
