/*
 * Copies a table row into the cell's widgets and keeps its link and level for later.
 * CheckButtonState weighs that level against the player's, first on binding and then on level-ups,
 * until the level is reached. The listening flag records whether the level-up handler is attached,
 * so that showing the cell attaches it once and CheckButtonState can detach it early.
 */
#include "features/emblems/strengthen/StrengthenTipUIItem.h"

#include "config/ConfigMgr.h"
#include "config/tables/Link.h"
#include "config/tables/Strong.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(StrengthenTipUIItem, BaseItem, FIELDS(icon, title, content, buttonGO), HANDLERS(buttonGO_OnClick));

namespace {

// A link that walks to an NPC leaves the guide.
constexpr int kWalkToNpc = 10;

}  // namespace

void StrengthenTipUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = As<StrongStrongConfig>(data);
  if (!row) return;
  UIUtility::SetCommonIcon(icon, row->icon);
  title->SetText(row->name);
  content->SetText(row->describe);
  linkID = row->link;
  // A row without a level range gets 0, so its button is open from the start.
  enableLevel = row->lv.IsEmpty() ? 0 : row->lv[0].down;
  CheckButtonState();
}

void StrengthenTipUIItem::OnShown() {
  BaseItem::OnShown();
  if (!listening) GameData::playerProperty()->OnLevelUp += {this, &StrengthenTipUIItem::CheckButtonState};
  listening = true;
}

void StrengthenTipUIItem::OnHidden() {
  GameData::playerProperty()->OnLevelUp -= {this, &StrengthenTipUIItem::CheckButtonState};
  listening = false;
  BaseItem::OnHidden();
}

void StrengthenTipUIItem::CheckButtonState() {
  // Comparing in int64_t keeps the signed enableLevel from being converted to an unsigned type.
  // With enableLevel 30, level 29 is early and level 30 is not.
  const bool early = static_cast<int64_t>(GameData::playerProperty()->level()) < enableLevel;
  UIUtility::SetUIItemState(buttonGO, early, !early);
  // Once the way is open it stays open.
  if (!early && listening) {
    GameData::playerProperty()->OnLevelUp -= {this, &StrengthenTipUIItem::CheckButtonState};
    listening = false;
  }
}

void StrengthenTipUIItem::buttonGO_OnClick() {
  const auto link = ConfigMgr::GetLinkLinkCfg(linkID);
  // The guide closes before the link opens. A link without a row skips the closing, but OpenLink
  // is still called with its id.
  if (link && link->functionType == kWalkToNpc) UIMgr::Inst().Close(WinID::StrengthenTip);
  NpcMultiFunction::OpenLink(linkID);
}

}  // namespace kelm
