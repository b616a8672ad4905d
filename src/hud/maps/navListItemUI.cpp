/*
 * Shows a guide entry and, on a tap, selects its row and sends the player to the entry's target.
 * Within the current scene the walk starts directly, while a target on another map goes through
 * MapTravel::GoOrAsk.
 */
#include "hud/maps/navListItemUI.h"

#include "engine/scene/Registration.h"
#include "features/tasks/npc/NpcLogic.h"
#include "hud/maps/NavListItemMgr.h"
#include "hud/minimap/MapTravel.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

COMPONENT(navListItemUI, BaseItem, FIELDS(name, selObj, unselObj), HANDLERS(navBtn_OnClick));

void navListItemUI::BindData(const Any& data, int index) {
  m_Index = index;
  const auto entry = As<NavListItemData>(data);
  // Data of another kind leaves the row with its former entry, though the index has already
  // changed.
  if (!entry) return;
  m_navItemData = entry;
  name->SetText(entry->isTransNpc ? UIUtility::setTextColor(entry->name, TextType::LittleTitle) : entry->name);
}

void navListItemUI::navBtn_OnClick() {
  if (!m_navItemData) return;
  // The entry's button takes the tap before the list does, so it hands the list the row that is now chosen.
  if (const Ref<BaseItem> row = GetNode()->Parent()->GetComponent<BaseItem>()) row->SelectCell();
  // Automatic movement already under way is stopped before the new target is set.
  MapTravel::StopAutomatic();
  const NavListItemData& entry = *m_navItemData;
  const MapTarget there{entry.mapId, entry.v, entry.type, entry.id};
  if (entry.mapId == SceneMgr::Inst().m_sceneID) {
    // The dialogue of this very NPC is open already.
    const bool talking = entry.type == enumMapFindCrossType::NPC && NpcLogic::Inst().configId() == entry.id &&
                         UIStack::Inst().ContainUIState(WinID::NPC);
    // The id alone would not do, as a monster's entry may bear the same number as the NPC being
    // spoken to; hence the test of the type and of the open window.
    if (!talking) MapTravel::Go(there);
    return;
  }
  // The map window is closed in this callback, so the branch for the current scene leaves it open.
  MapTravel::GoOrAsk(there, entry.name, [] {
    UIMgr::Inst().Close(WinID::MapUI);
    return true;
  });
}

void navListItemUI::Selected() {
  selObj->SetActive(true);
  unselObj->SetActive(false);
}

void navListItemUI::UnSelected() {
  selObj->SetActive(false);
  unselObj->SetActive(true);
}

}  // namespace kelm
