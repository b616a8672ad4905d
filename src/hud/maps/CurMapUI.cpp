/*
 * Fills the page for one map: its name, the guide, an optional extra prefab and the big map.
 * ShowPage drives the work: InitData fetches the map's row and placements and decides which guide
 * groups exist, then ShowSearchItems turns the groups into headings. ShowLeftGuideList, handed to
 * the tree as a callback, makes the entries under a heading from the same placements. The steps
 * take their map from sceneId(), and lastsceneId keeps a repeated call for the same map from
 * building it again.
 */
#include "hud/maps/CurMapUI.h"

#include "config/lookups/Texts.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "core/utility/Nodes.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "hud/maps/GuideOrder.h"
#include "hud/maps/NavListItemMgr.h"
#include "hud/maps/OneMapUI.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/TreeItemContainer2.h"
#include "ui/widgets/sp2dUILabel.h"
#include "update/preload/PrefabLoad.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

COMPONENT(CurMapUI, Component,
          FIELDS(navContent, m_MapName, treeItemContainer, navBtn, navCloseBtn, prefabParent, mapContentObj,
                 mapTopLeftObj, mapBottomRightObj));

constexpr int kMsgMonsters = 100206;
constexpr int kMsgNpcs = 100205;
constexpr int kMsgLevel = 100146;
constexpr int kTransferSign = 1;

void CurMapUI::OnStarted() {
  navBtn->clicked += {this, [this] { navContent->SetActive(true); }};
  navCloseBtn->clicked += {this, [this] { navContent->SetActive(false); }};
}

int CurMapUI::sceneId() const {
  if (mapParam && mapParam->sceneid != 0) return mapParam->sceneid;
  return mSceneId != 0 ? mSceneId : SceneMgr::Inst().m_sceneID;
}

void CurMapUI::OnShown() { ShowPage(); }

void CurMapUI::OnHidden() {
  // Forgetting the map makes the next showing build the page again, even for the same map.
  lastsceneId = 0;
  Utility::DeleteAndHideChild(prefabParent);
}

void CurMapUI::ShowPage() {
  // lastsceneId is 0 until a page is built and after hiding, so a map id of 0 stops here too.
  if (lastsceneId == sceneId()) return;
  InitData();
  // The order must follow SHOWTYPE, as ShowSearchItems uses the enum's value as the index: MONSTER
  // is 0, NPC is 1.
  showArray = {Utility::changeEnterString(Utility::getMsgContentFromId(kMsgMonsters)),
               Utility::changeEnterString(Utility::getMsgContentFromId(kMsgNpcs))};
  ShowSearchItems();
  LoadExtra();
  if (!param) param = New<OneMapParam>();
  param->mapParam = mapParam;
  param->sceneId = sceneId();
  param->parentObj = mapContentObj;
  param->topLeftObj = mapTopLeftObj;
  param->bottomRightObj = mapBottomRightObj;
  param->winID = WinID::MapUI;
  param->useConfigScale = true;
  param->initScale = mapConfig ? mapConfig->initScale : 1;
  // The view clears it in a guild war; the page's next view shows the players again.
  param->showOtherPlayer = true;
  UIMgr::Inst().Open(WinID::OneMap, param);
  lastsceneId = sceneId();
}

void CurMapUI::InitData() {
  btnList.Clear();
  if (sceneId() == 0) return;
  mapConfig = ConfigMgr::GetMapMapCfg(sceneId());
  m_MapName->SetText(mapConfig->mapName);
  jsonData = SceneJsonMgr::Inst().getScene(mapConfig->mapId);
  // Only function NPCs earn the NPC heading; a map whose NPCs are all of another kind gets none.
  const bool hasGuides = jsonData->npc.Exists([](const Ptr<Jnpc>& record) {
    const Row<NpcNpcConfig> npc = ConfigMgr::GetNpcNpcCfg(record->id);
    return npc && npc->isFunctionNPC == 1;
  });
  // Headings appear in the order added here, so NPCs come before monsters although their enum
  // value is the higher one.
  if (hasGuides) btnList.Add(SHOWTYPE::NPC);
  if (!jsonData->monster.IsEmpty()) btnList.Add(SHOWTYPE::MONSTER);
}

void CurMapUI::ShowSearchItems() {
  mSearchItems.Clear();
  for (const SHOWTYPE type : btnList) {
    const auto row = New<SearchItemInfo>();
    row->Type = type;
    row->Name = showArray[static_cast<int>(type)];
    mSearchItems.Add(row);
  }
  // The guide keeps its entries while it is closed, so a map without people must not keep the last map's.
  if (mSearchItems.IsEmpty()) return treeItemContainer->ShowNewItems(mSearchItems, 0);
  treeItemContainer->treeNodeChildsDeg = {this, &CurMapUI::ShowLeftGuideList};
  treeItemContainer->ShowNewItems(mSearchItems, 0);
}

List<Any> CurMapUI::ShowLeftGuideList(int index) {
  // The index is a heading's place in mSearchItems, not a SHOWTYPE. With both groups present 0
  // means the NPCs and 1 the monsters; on a map without function NPCs, 0 means the monsters.
  if (!mSearchItems.HasIndex(index)) return {};
  // Each listing makes its own entries: a row that is still shown keeps the person or creature it was made for.
  List<Ptr<NavListItemData>> entries;
  // Each id gets one entry, which leads to its first placement: placements with ids 7, 7 and 9
  // give two entries.
  List<int> listed;
  const int mapId = jsonData->mapID;
  const SceneJsonMgr& placements = SceneJsonMgr::Inst();
  if (mSearchItems[index]->Type == SHOWTYPE::MONSTER) {
    for (const Ptr<Jmonster>& record : jsonData->monster) {
      if (listed.Contains(record->id)) continue;
      const Row<MonsterMonsterConfig> monster = ConfigMgr::GetMonsterMonsterCfg(record->id);
      if (!monster || monster->isMinimapHide != 0) continue;
      listed.Add(record->id);
      const Ptr<NavListItemData> entry = entries.Add(New<NavListItemData>());
      entry->name = monster->monsterName + " (" + Utility::getMsgContentFromId(kMsgLevel, monster->monsterLV) + ")";
      entry->v = sjo::asVector3(record->pos);
      MapFindCross::CheckMonsterxyz(entry->v);
      entry->type = enumMapFindCrossType::Monster;
      entry->id = record->id;
      entry->mapId = mapId;
      entry->isTransNpc = false;
      entry->data = placements.GetMonster(record->id);
    }
  } else {
    const uint32_t camp = GameData::playerProperty()->campID();
    for (const Ptr<Jnpc>& record : jsonData->npc) {
      if (listed.Contains(record->id)) continue;
      const Row<NpcNpcConfig> npc = ConfigMgr::GetNpcNpcCfg(record->id);
      if (!npc || npc->isFunctionNPC != 1) continue;
      // Camps 1 and 2 don't see each other's NPCs. An NPC with any other camp value is listed for
      // both, and a player in neither camp gets them all.
      if ((camp == 1 && npc->npcCamp == 2) || (camp == 2 && npc->npcCamp == 1)) continue;
      listed.Add(record->id);
      const Ptr<NavListItemData> entry = entries.Add(New<NavListItemData>());
      const bool titled = !npc->npcTitle.empty();
      // Title and name are joined only when both exist, so an NPC with just one of them gets no
      // stray space.
      entry->name = titled && !npc->npcName.empty() ? npc->npcTitle + " " + npc->npcName
                    : titled                        ? npc->npcTitle
                                                    : npc->npcName;
      entry->v = sjo::asVector3(record->near);
      entry->type = enumMapFindCrossType::NPC;
      entry->id = record->id;
      entry->mapId = mapId;
      entry->isTransNpc = npc->sign == kTransferSign;
      entry->data = placements.GetNpc(record->id);
    }
  }
  entries.Sort(
      [](const Ptr<NavListItemData>& a, const Ptr<NavListItemData>& b) { return GuideOrder::Compare(*a, *b); });
  return Boxed(entries);
}

void CurMapUI::LoadExtra() {
  // Without a prefab to load, whatever an earlier map put under the parent has to go.
  if (!mapParam || mapParam->loadPrefabPath.empty()) return Utility::DeleteAndHideChild(prefabParent);
  const Ref<Node> holder = Node::Create("prefabLoad", prefabParent);
  // The holder stays inactive until it has its place, its layer and its loader, so it does not
  // become active half set up; the load is asked for after that.
  holder->SetActive(false);
  holder->SetLocal(kZero, kNoRotation, kOne);
  holder->SetLayer(prefabParent->GetLayer());
  const Ref<PrefabLoad> loader = holder->AddComponent<PrefabLoad>();
  holder->SetActive(true);
  loader->LoadPrefab(mapParam->loadPrefabPath);
}

}  // namespace kelm
