/*
 * Shows one treasure map in a window: its description, a camera preview of its area, and one
 * button that either starts or stops the map. Open keeps the parameter, and ShowTreasureInfo fills
 * the window from it, picks the button, switches the scene's fog off and hands the area to
 * TreasureArea. The buttons only send requests to TreasureMgr; RefreshBtn swaps them when a
 * Treasure notice comes back. The scene's fog is borrowed state, so UnRegister must pay back what
 * ShowTreasureInfo took.
 */
#include "features/mounts/treasure/windows/TreasureUI.h"

#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "engine/animation/Tween.h"
#include "engine/render/Environment.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagCommonItem.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/mounts/treasure/windows/TreasureArea.h"
#include "features/mounts/treasure/windows/TreasureWorld.h"
#include "features/mounts/windows/TreasureWinParm.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr char kNoMapRow[] = "No treasure map {0}";

}  // namespace

COMPONENT(TreasureUI, IWin, FIELDS(treasure, active, actived, area, desc, info), OPTIONAL(picLoad),
          HANDLERS(ActiveClick, AcitivedClick, CloseBtn, HelpBtn));

void TreasureUI::Register() { Listen(enumGameEvent::Treasure, {this, &TreasureUI::RefreshBtn}); }

// The fog comes back with the window's hiding.
void TreasureUI::UnRegister() {
  // A window that found no Area row never touched the fog. Without this flag the initial false of
  // m_fogWasOn would be written over the scene's setting.
  if (m_fogSwitched) {
    Environment::Current().fog = m_fogWasOn;
    m_fogSwitched = false;
  }
}

void TreasureUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  treasurePram = As<TreasureWinParm>(winParam);
  if (!treasurePram) return;
  if (!HasAreaRow()) return;
  mapId = ConfigMgr::GetAreaAreaCfg(treasurePram->treasureID)->belongToSceneID;
  info->SetActive(true);
  ShowTreasureInfo();
}

// Reads treasurePram without a check, so callers test it for null first.
bool TreasureUI::HasAreaRow() {
  if (ConfigMgr::GetAreaAreaCfg(treasurePram->treasureID)) return true;
  Log::Error(kNoMapRow, treasurePram->treasureID);
  UIMgr::Inst().Close(WinID::Treasure);
  return false;
}

void TreasureUI::ShowTreasureInfo() {
  if (!treasurePram || !HasAreaRow()) return;
  const auto row = ConfigMgr::GetAreaAreaCfg(treasurePram->treasureID);
  // Without a bag item the view angles come from the parameter, and they must be in place before
  // UpdateCamera runs below.
  if (!treasurePram->gid) area->rotationVector3 = treasurePram->treasureVector;
  desc->SetText(Utility::changeEnterString(row->treaDesc));
  const Ptr<BagCommonItem>& activeMap = TreasureMgr::Inst().BagGid;
  // Compares the objects themselves, not their ids. Both must be present, since two nulls would
  // compare equal and bring up the stop button for a map that is not active.
  const bool shownIsActive = activeMap && treasurePram->gid && activeMap.Get() == treasurePram->gid.Get();
  SetState(shownIsActive ? TreasureType::Actived : TreasureType::Active);
  // The fog is remembered once per showing. On a second call it is already off, and saving it
  // again would replace a remembered true with false, leaving the scene without fog afterwards.
  if (!m_fogSwitched) {
    m_fogWasOn = Environment::Current().fog;
    m_fogSwitched = true;
  }
  Environment::Current().fog = false;
  area->UpdateCamera(treasurePram->treasureID, treasurePram->gid);
}

void TreasureUI::SetState(TreasureType state) {
  treasure->GetNode()->SetActive(state == TreasureType::Send);
  active->GetNode()->SetActive(state != TreasureType::Actived);
  actived->GetNode()->SetActive(state == TreasureType::Actived);
  desc->GetNode()->SetActive(state != TreasureType::Send);
  area->GetNode()->SetActive(state != TreasureType::Send);
}

void TreasureUI::ActiveClick() {
  if (treasurePram && treasurePram->gid) TreasureMgr::Inst().TreasureActiveRequest(treasurePram->gid->gid);
}

void TreasureUI::AcitivedClick() { TreasureMgr::Inst().TreasureUnActiveRequest(); }

// Runs for every Treasure event, but only UnActive and Active change the buttons; other notice
// types and payloads fall through.
void TreasureUI::RefreshBtn(const Any& change) {
  const auto notice = As<TreasureMgr::TreasureRetnObj>(change);
  if (!notice) return;
  if (notice->type == TreasureMgr::TreasureRetnType::UnActive) {
    SetState(TreasureType::Active);
  } else if (notice->type == TreasureMgr::TreasureRetnType::Active) {
    SetState(TreasureType::Actived);
  }
}

void TreasureUI::CloseBtn() { UIMgr::Inst().Close(WinID::Treasure); }

void TreasureUI::Close() { IWin::Close(); }

// Plays in three steps, each started by the end of the one before: zoom, fade, then the map's
// details. With the default times that is 0.5 s of zoom, 0.2 s of waiting and 0.3 s of fading, 1 s
// in all. Scale and colour are reset first so that it can be played again.
void TreasureUI::EditorReload() {
  if (!picLoad) return;
  info->SetActive(false);
  const Ref<Node> picture = picLoad->GetNode();
  picture->SetLocalScale(Vec3(1));
  picLoad->SetColor(Color(1, 1, 1, 1));
  picture->SetActive(true);
  Tween::ScaleTo(
      picture, moveSize,
      {.time = moveTime, .ease = Ease::Linear, .local = true, .onComplete = {this, &TreasureUI::OnPictureZoomed}});
}

void TreasureUI::OnPictureZoomed() {
  Tween::ValueTo(
      picLoad->GetNode(), 1, 0, {this, [this](float alpha) { picLoad->SetColor(Color(1, 1, 1, alpha)); }},
      {.time = alphaTime, .delay = delayTime, .ease = Ease::Linear, .onComplete = {this, &TreasureUI::OnPictureFaded}});
}

void TreasureUI::OnPictureFaded() {
  ShowTreasureInfo();
  info->SetActive(true);
}

}  // namespace kelm
