/*
 * Draws a map's cell over its button on the world picture and answers taps on that button.
 * BindData takes the WorldMapItem, fills in the name, level band and glow, and subscribes to the
 * button; the world page then calls UpdateScale as the picture moves or zooms, so that the cell
 * stays on the button and hides what is too detailed. The escort's mark runs apart from this,
 * refreshed when the cell is shown and on escort events.
 */
#include "hud/maps/WorldMapItemUI.h"

#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guildescort.h"
#include "config/tables/Map.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/guild/escort/EscortMgr.h"
#include "hud/maps/MapUI.h"
#include "hud/maps/WorldMapUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/UIUtility.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(WorldMapItemUI, BaseItem, FIELDS(m_MapName, m_LvObjs, m_LvParent, UIEffectPos), OPTIONAL(escortObj, mapUI));

constexpr int kMsgHere = 100209;
constexpr char kOwnMapEffect[] = "efx210001";
// The sign before a map's level band. The band's letters are drawn by the interface's own fonts, which have no picture
// for the sign, so it is written out.
constexpr char kLevelSign[] = "Lv ";

void WorldMapItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  mItem = As<WorldMapItem>(data);
  if (!mItem) return SetBlankItem();
  mapConfig = mItem->mapConfig;
  // The labels are variants of the band, and mapBias picks the one to show. An index outside the
  // list hides them all, and GetOr below then finds no label to fill.
  for (int i = 0; i < m_LvObjs.Count(); ++i) m_LvObjs[i]->GetNode()->SetActive(i == mapConfig->mapBias);
  if (const Ref<TextMesh> band = m_LvObjs.GetOr(mapConfig->mapBias)) {
    std::string levels = mapConfig->adviceLv;
    // An adviceLv of "30,40" is shown as "Lv 30~40"; an empty one leaves the label blank, without
    // the sign.
    std::replace(levels.begin(), levels.end(), ',', '~');
    band->SetText(levels.empty() ? "" : kLevelSign + levels);
  }
  UIUtility::SetSpriteName(m_MapName, mapConfig->mapShowName);
  UIUtility::SetObjState(m_MapName->GetNode(), false);
  const Ref<Button> place = mItem->mapClickBtn;
  // Removing the handler first keeps one subscription when the cell is bound again to the same
  // button; with two, a tap would run ClickEvent twice.
  place->clicked -= {this, &WorldMapItemUI::ClickEvent};
  place->clicked += {this, &WorldMapItemUI::ClickEvent};
  // The glow of the earlier binding goes first, as the cell may now stand for a map that is not
  // the player's.
  UIEffectMgr::Inst().RemoveEffect(effect);
  if (GameData::playerProperty()->mapId == static_cast<uint32_t>(mapConfig->mapId)) {
    effect = UIEffectMgr::Inst().CreateEffect(kOwnMapEffect, UIEffectPos);
  }
  UpdateScale(1);
}

void WorldMapItemUI::UpdateScale(float fScale) {
  if (!mItem) return;
  const Vec3 at = mItem->mapClickBtn->GetNode()->Position();
  GetNode()->SetPosition({at.x, at.y, GetNode()->Position().z});
  // Zoom below 2 is step 1, from 2 to below 3 is step 2, and 3 or more is step 3.
  const int step = fScale < 2 ? 1 : fScale < 3 ? 2 : 3;
  bool band = true;
  bool name = true;
  // A map of priority 3 stays bare until step 3, and one of priority 2 has its name throughout but
  // its band from step 2. At zoom 2.5 the second shows both and the first neither; other
  // priorities show both at every zoom.
  if (mapConfig->displayPriority == 3) {
    band = name = step == 3;
  } else if (mapConfig->displayPriority == 2) {
    band = step >= 2;
  }
  m_LvParent->SetActive(band);
  m_MapName->GetNode()->SetActive(name);
}

void WorldMapItemUI::ClickEvent() {
  if (!mapConfig) return;
  if (GameData::playerProperty()->mapId == static_cast<uint32_t>(mapConfig->mapId)) {
    const std::string text = Utility::changeEnterString(Utility::getMsgContentFromId(kMsgHere, mapConfig->mapName));
    return AlertMgr::Inst().Show(AlertType::MSG, text, nullptr);
  }
  // A picture of the world outside the map window has no map page to open.
  if (!mapUI) return;
  // A map without born points opens all the same: the page needs none.
  mapUI->ShowAreaMap(mapConfig->mapId);
}

void WorldMapItemUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Escort, {this, &WorldMapItemUI::EscortSign});
  ShowEscortSign();
}

void WorldMapItemUI::OnHidden() { UIEffectMgr::Inst().RemoveEffect(effect); }

void WorldMapItemUI::ShowEscortSign() {
  // The cell can be shown before it is bound, and mapConfig is empty until then.
  if (!escortObj || !mapConfig) return;
  const Ptr<EscortItem> escort = EscortMgr::Inst().EscortLib().oneItem();
  const bool here = escort && escort->mapid == mapConfig->mapId;
  escortObj->GetNode()->SetActive(here);
  if (!here) return;
  const kelm::Row<GuildescortEscortConfig> row = escort->config();
  UIUtility::SetCommonIcon(escortObj, row && row->teamConvoy == 1 ? "ditu_biaos7" : "ditu_biaos6");
}

void WorldMapItemUI::EscortSign(const Any& change) {
  const auto retn = As<EscortMgr::EscortRetn>(change);
  if (retn && (retn->type == EscortMgr::EscortRetnType::Del || retn->type == EscortMgr::EscortRetnType::Info))
    ShowEscortSign();
}

}  // namespace kelm
