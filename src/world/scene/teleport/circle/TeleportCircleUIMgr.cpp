/*
 * Keeps three things, the open camp, the open group and the chosen map, and rebuilds the list from
 * them. ToggleCamp and ToggleGroup change what is open and end in UpdateUI, which may move the
 * choice, then binds fresh rows. Choose passes the map on to the left side and leaves the list as
 * it is. The map lists come from the shared TeleportCircleMgr, whose mode Open sets before it asks
 * for them.
 */
#include "world/scene/teleport/circle/TeleportCircleUIMgr.h"

#include "config/ConfigMgr.h"
#include "config/tables/Map.h"
#include "config/tables/Ui.h"
#include "engine/scene/Registration.h"
#include "features/camp/CampMgr.h"
#include "features/tasks/npc/NpcCameraMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"
#include "world/scene/teleport/circle/TeleportCircleLeftSideUILogic.h"

namespace kelm {
namespace {

using Mode = TeleportCircleItemData::Mode;
using Maps = TeleportCircleMgr::Maps;

constexpr int kCommonCamp = 0;
constexpr int kNoteTitle = 1;
constexpr int kNoteActivityTitle = 2;

// Only a camp row gets its id and name, with the number as the name when the camp has no table
// row. Group and map rows are told apart by mapConfig, and their campId stays 0.
Ptr<TeleportCircleItemData> CreateItemDate(Mode mode, int id, const Row<MapMapConfig>& map) {
  const Ptr<TeleportCircleItemData> row = New<TeleportCircleItemData>();
  row->mode = mode;
  row->mapConfig = map;
  if (mode != Mode::Camp) return row;
  const Row<MapTeleportCircleConfig> camp = ConfigMgr::GetMapTeleportCircleCfg(id);
  row->campId = id;
  row->campName = camp ? camp->desc : std::to_string(id);
  return row;
}

void FaceTheNpc() {
  const int npcId = NpcLogic::Inst().configId();
  const Ref<Actor> npc = npcId != 0 ? ActorMgr::Inst().GetNPCbyId(npcId) : nullptr;
  if (npc) NpcCameraMgr::Start(npc);
}

}  // namespace

COMPONENT(TeleportCircleUIMgr, IWin, FIELDS(m_listContainer, m_leftLogic, m_title));

void TeleportCircleUIMgr::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  TeleportCircleMgr& circle = TeleportCircleMgr::Inst();
  circle.curType = Param<TeleportCircleParam>()->m_Type;
  const int title = circle.curType == TeleportCircleMode::ActivityMaps ? kNoteActivityTitle : kNoteTitle;
  m_title->SetText(ConfigMgr::GetUiTeleportCircleUICfg(title)->notesContent);
  FaceTheNpc();

  // The old choice must go before ToggleCamp, whose UpdateUI picks the first map of the open
  // group. The camp must be kNone by then too: were it still 0 from the last opening,
  // ToggleCamp(0) would close it.
  Choose(nullptr);
  curSelectCampId = kNone;
  curSelectMapGroupId = kNone;
  ToggleCamp(kCommonCamp);
}

void TeleportCircleUIMgr::Close() {
  NpcCameraMgr::Stop();
  IWin::Close();
}

void TeleportCircleUIMgr::ToggleCamp(int campId) {
  curSelectCampId = campId == curSelectCampId ? kNone : campId;
  const Maps groups = TeleportCircleMgr::Inst().GetCampMapList(curSelectCampId);
  const auto isOpen = [this](const Row<MapMapConfig>& group) { return group->mapNumber == curSelectMapGroupId; };
  // With groups 10 and 20 in the camp, an open group 20 stays open, while 35 gives way to 10. An
  // empty list leaves the group as it was.
  if (!groups.IsEmpty() && !groups.Exists(isOpen)) curSelectMapGroupId = groups.First()->mapNumber;
  UpdateUI();
}

void TeleportCircleUIMgr::ToggleGroup(const Row<MapMapConfig>& group) {
  // A group of one map has no rows to hide, so a second click keeps it open. One of three maps
  // folds and sets kNone.
  const bool folds = TeleportCircleMgr::Inst().GetMapGroupChildren(group->mapNumber).Count() != 1;
  curSelectMapGroupId = folds && group->mapNumber == curSelectMapGroupId ? kNone : group->mapNumber;
  UpdateUI();
}

void TeleportCircleUIMgr::Choose(const Row<MapMapConfig>& map) {
  curMap = map;
  m_leftLogic->UpdateUI(map);
}

void TeleportCircleUIMgr::UpdateUI() {
  // The choice moves into the open group.
  const Maps maps = TeleportCircleMgr::Inst().GetMapGroupChildren(curSelectMapGroupId);
  // While no camp is open the choice stays, and so does a choice that is already in the group.
  if (curSelectCampId != kNone && !maps.IsEmpty() && !maps.Contains(curMap)) Choose(maps.First());

  Rows rows;
  AddCampRows(kCommonCamp, rows);
  // The common camp is 0, so this test also keeps it from being listed twice.
  if (const int ownCamp = CampMgr::Inst().CampID(); ownCamp > kCommonCamp) AddCampRows(ownCamp, rows);
  m_listContainer->BindData(rows);
  m_listContainer->Show();
}

void TeleportCircleUIMgr::AddCampRows(int campId, Rows& rows) const {
  rows.Add(CreateItemDate(Mode::Camp, campId, nullptr));
  if (campId != curSelectCampId) return;

  TeleportCircleMgr& circle = TeleportCircleMgr::Inst();
  // The index just below the open group's row, or kNone if that group is not in this camp. With
  // the camp at 0 and groups at 1, 2 and 3, opening the second group gives 3; its two maps go to 3
  // and 4, and the last group moves to 5.
  int belowOpenGroup = kNone;
  for (const Row<MapMapConfig>& group : circle.GetCampMapList(campId)) {
    rows.Add(CreateItemDate(Mode::Group, campId, group));
    if (group->mapNumber == curSelectMapGroupId) belowOpenGroup = rows.Count();
  }
  // A group of one map is its own row.
  const Maps maps = circle.GetMapGroupChildren(curSelectMapGroupId);
  if (belowOpenGroup == kNone || maps.Count() < 2) return;
  for (const Row<MapMapConfig>& map : maps) rows.Insert(belowOpenGroup++, CreateItemDate(Mode::Map, campId, map));
}

}  // namespace kelm
