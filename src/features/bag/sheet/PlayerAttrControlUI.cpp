/*
 * Shows one player's record as a figure, an id and a fight value beside one of two sub-panels.
 * InitData stores the record and picks the sub-panel; the tabs later switch it through
 * SetModuleType, and both ways end in HandlerByModuleType. The figure lives only while the page is
 * shown: OnHidden frees it and OnShown builds it again from the stored record. modelIndex at -1
 * and a null playerOnUI mean that there is no figure, and the two are set and cleared together.
 */
#include "features/bag/sheet/PlayerAttrControlUI.h"

#include "base/Format.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/sheet/PlayerBaseAttrsUI.h"
#include "features/bag/sheet/PlayerDetailAttrUI.h"
#include "features/bag/sheet/SheetModel.h"
#include "protocol/Attributes.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"

namespace kelm {

COMPONENT(PlayerAttrControlUI, Component, FIELDS(m_ButtonGroup, m_PlayerBaseInfo, m_PlayerDetialsInfo, m_actorAnchor),
          OPTIONAL(rotateActor, fightValue, playerID, topMaskObj, bottomMaskObj),
          HANDLERS(OnclickBaseAttrs, OnclickDetailsAttrs));

constexpr float kModelScale = 1.8f;

// Called for each opening and for each new record. Module 0 opens the base attributes and 1 the
// details; with 2 the current sub-panel is just filled again. The record must not be null when the
// playerID label is linked, since its id is read directly.
void PlayerAttrControlUI::InitData(const Ptr<PlayerProperty>& property, int module, bool mainPlayer) {
  SetEnabled(true);
  m_Property = property;
  isMainPlayer = mainPlayer;
  if (module == static_cast<int>(ModuleType::Detail)) {
    SetModuleType(ModuleType::Detail);
  } else if (module == static_cast<int>(ModuleType::Base)) {
    SetModuleType(ModuleType::Base);
  } else {
    HandlerByModuleType();
  }
  LoadActor();
  if (playerID) playerID->SetText(ToText(property->id));
  ShowFightValue();
}

void PlayerAttrControlUI::ShowFightValue() {
  if (fightValue && m_Property) fightValue->SetText(ToText(m_Property->GetAttr(ProtoBuf::PlayerAttr::P_FIGHT_POWER)));
}

// The base attributes beside it follow the record while shown; so does the fight power.
void PlayerAttrControlUI::OnInfoUpdate(const Any&) { ShowFightValue(); }

void PlayerAttrControlUI::SetEnabled(bool shown) { GetNode()->SetActive(shown); }

void PlayerAttrControlUI::SetModuleType(ModuleType module) {
  // Not compared with the old module, so a tap on the open tab fills its panel again.
  m_CurModuleType = module;
  HandlerByModuleType();
}

void PlayerAttrControlUI::HandlerByModuleType() {
  // Both panels go off first, and the chosen one switches itself on in its InitData, so two are
  // never left on together.
  m_PlayerBaseInfo->SetEnable(false);
  m_PlayerDetialsInfo->SetEnabled(false);
  // The other player's sheet shows its tabs before his record has come: until then they have nothing to show.
  if (!m_Property) return;
  switch (m_CurModuleType) {
    case ModuleType::Base:
      m_TempIndex = 0;
      m_PlayerBaseInfo->InitData(m_Property, isMainPlayer);
      break;
    case ModuleType::Detail:
      m_TempIndex = 1;
      m_PlayerDetialsInfo->InitData(m_Property, isMainPlayer);
      break;
    case ModuleType::None:
      break;
  }
  // With None neither panel is on, and the tab stays at the last index used, 0 at the start.
  m_ButtonGroup->SetSelectedIndex(m_TempIndex);
}

void PlayerAttrControlUI::OnclickBaseAttrs() { SetModuleType(ModuleType::Base); }

void PlayerAttrControlUI::OnclickDetailsAttrs() { SetModuleType(ModuleType::Detail); }

void PlayerAttrControlUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Player_Info_Update, {this, &PlayerAttrControlUI::OnInfoUpdate});
  // Restores the figure that OnHidden freed. On the first showing there may be no record yet;
  // InitData then loads the figure itself.
  if (m_Property && modelIndex == -1) LoadActor();
}

void PlayerAttrControlUI::OnHidden() { ClearActor(); }

// Built from the record as it is now: unlike the worn-equipment panel's, this figure does not follow later changes.
void PlayerAttrControlUI::LoadActor() {
  // An existing figure is kept, so filling the page again does not build a second one; ClearActor
  // has to run before a new one can be made.
  if (!m_actorAnchor || !rotateActor || playerOnUI || !m_Property) return;
  playerOnUI = SheetModel::CreateFigure(m_Property);
  // Cut off at the figure's frame, so that a tall hat does not reach the window's tabs.
  modelIndex = SheetModel::Show(playerOnUI, {.parent = m_actorAnchor,
                                             .modelScale = kModelScale,
                                             .rotationy = 180,
                                             .topRightMark = topMaskObj,
                                             .bottomLeftMark = bottomMaskObj,
                                             .isShowPlatform = true});
  // FindPlatform runs from this callback and once directly below, so the platform is turned
  // whether it loads later or is there already.
  SheetModel::OnPlatformLoaded(modelIndex, {this, &PlayerAttrControlUI::FindPlatform});
  rotateActor->set_actor(playerOnUI);
  FindPlatform();
}

void PlayerAttrControlUI::FindPlatform() { SheetModel::TurnPlatform(modelIndex, rotateActor); }

// Gives back the model slot first, then removes the figure it showed. Both members are reset in
// the same step, which lets OnShown and LoadActor build again. Free also gets -1 when nothing was
// loaded.
void PlayerAttrControlUI::ClearActor() {
  SheetModel::Free(std::exchange(modelIndex, -1));
  if (playerOnUI) SheetModel::RemoveFigure(std::exchange(playerOnUI, nullptr));
}

}  // namespace kelm
