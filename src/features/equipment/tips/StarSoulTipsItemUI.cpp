/*
 * Shows one place of a star soul and acts on a press of it. A row bound to null is a free place,
 * and pressing it asks to mark there. On a filled row the panel's isGo decides between travelling
 * to the place and marking it anew after a confirmation.
 */
#include "features/equipment/tips/StarSoulTipsItemUI.h"

#include "base/Checked.h"
#include "config/tables/Map.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/tips/StarSoulTipsUI.h"
#include "protocol/Records.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

namespace {

constexpr int kMsgNoTravelHere = 100558;
constexpr int kMsgMarkAgain = 100475;
constexpr int kRandomTransferAllowed = 1;

std::string MapNameOf(uint32_t mapId) {
  const auto map = ConfigMgr::GetMapMapCfg(static_cast<int>(mapId));
  return map ? map->mapName : "";
}

std::string Coordinates(const ItemMarkPos& place) {
  // Only x and z are shown, cut to whole numbers: x 12.9 and z 40.2 read "12,40".
  const auto& pos = place.pos();
  return std::to_string(TruncateToInt(pos.x())) + "," + std::to_string(TruncateToInt(pos.z()));
}

// This asks about the map the player is on, not the one the mark lies in. A scene without a map
// row counts as forbidding travel.
bool MapAllowsTravel() {
  const auto& map = SceneMgr::Inst().mapConfig;
  return map && map->rndtrans == kRandomTransferAllowed;
}

}  // namespace

COMPONENT(StarSoulTipsItemUI, BaseItem, FIELDS(normalObj, blankObj, mapName),
          OPTIONAL(soulTips, posLabel, goMark, resetMark, bgBtn));

void StarSoulTipsItemUI::OnStarted() {
  if (bgBtn) bgBtn->clicked += {this, &StarSoulTipsItemUI::bgBtn_OnClick};
  if (!soulTips) soulTips = GetNode()->GetComponentInParent<StarSoulTipsUI>();
}

void StarSoulTipsItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  m_Pos = As<ItemMarkPos>(data);
  normalObj->SetActive(m_Pos != nullptr);
  blankObj->SetActive(m_Pos == nullptr);
  if (!m_Pos) return;
  // Without a button the row has a single label, so name and coordinates share it, as in
  // "Name(12,40)".
  if (!bgBtn) {
    mapName->SetText(MapNameOf(m_Pos->map_id()) + "(" + Coordinates(*m_Pos) + ")");
    return;
  }
  const bool go = soulTips && soulTips->isGo;
  if (goMark) goMark->SetActive(go);
  if (resetMark) resetMark->SetActive(!go);
  mapName->SetText(MapNameOf(m_Pos->map_id()));
  if (posLabel) posLabel->SetText(Coordinates(*m_Pos));
}

void StarSoulTipsItemUI::bgBtn_OnClick() {
  if (!soulTips || !soulTips->bagItem) return;
  const Ptr<BagCommonItem> item = soulTips->bagItem;
  if (!m_Pos) {
    // Place 0 stands for no existing place, which is why the filled rows below count from 1.
    BagMgr::Inst().RequestMarkStarSoul(item, item->gid, 0);
    return;
  }
  if (soulTips->isGo) {
    if (!MapAllowsTravel()) return AlertMgr::Inst().ShowMsg(kMsgNoTravelHere);
    BagMgr::Inst().RequestUse(item->gid, 1, *m_Pos);
    TipsMgr::Inst().Close();
    UIMgr::Inst().Open(WinID::Main);
    return;
  }
  // The row with index 2 asks for place 3.
  const int place = m_Index + 1;
  // The item and the place are captured by value and the row itself is not, so the answer still
  // concerns the place that was pressed if the row has been bound to something else by then.
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgMarkAgain, [item, place](AlertReturnType answer) {
    if (answer == AlertReturnType::OK) BagMgr::Inst().RequestMarkStarSoul(item, item->gid, place);
  });
}

}  // namespace kelm
