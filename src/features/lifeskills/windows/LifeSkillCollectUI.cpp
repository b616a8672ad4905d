/*
 * Shows what a gathering skill offers at one level and takes the player to the chosen item. The
 * left buttons set currentType and the drop-down sets level; both lead to ShowList, which fills
 * the cards for that pair. Choosing a card goes through ContainerSel, which swaps the list for the
 * details and stores the map, item and configuration row that MoveTo reads. A target in another
 * map waits in pendingTarget until OnTravelAnswer. Upgrade events redraw the page through
 * RefreshData.
 */
#include "features/lifeskills/windows/LifeSkillCollectUI.h"

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/lifeskills/LifeSkillConfigInfo.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/LifeSkillCells.h"
#include "features/lifeskills/windows/LifeSkillDetailsUI.h"
#include "features/tasks/tracker/ExileMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

constexpr int kMsgLevel = 100295;    // "level xxx"
constexpr int kMsgTravel = 100282;   // "Set out for xxx?"
constexpr int kMsgInExile = 101007;  // no travel out of a prison
constexpr int kCollectTypes = 5;     // the types are 1 to 4
constexpr int kDropDownLine = 42;    // the height of one line of a drop-down
constexpr int kNone = -2;

const List<Ptr<LifeSkillConfigInfo>>* LevelsOf(int type) {
  return LifeSkillMgr::Inst().CollectSkillConfig().Find(type);
}

}  // namespace

COMPONENT(LifeSkillCollectUI, Component,
          FIELDS(leftContainer, container, myEffect, detailsInfo, buttonName, buttonContainer, itemDetails, levelName,
                 item, desc, mapName, buttonBg, buttonBgSprite),
          HANDLERS(MoveTo, ButtonClicked, ReturnClicked));

void LifeSkillCollectUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::CollectSkillUpgrade, {this, &LifeSkillCollectUI::RefreshData});
}

void LifeSkillCollectUI::OnHidden() { UIEffectMgr::Inst().RemoveEffect(uiEffect, true); }

// Only stores the choice. A binding call has to follow to draw it, and ShowList then brings the
// level into range.
void LifeSkillCollectUI::SetCurrentType(int typeInfo, int levelInfo, int index) {
  currentType = typeInfo;
  level = levelInfo;
  itemIndex = index;
}

void LifeSkillCollectUI::ClampLevel() {
  // A new role has no level in the skill, and a caller may name one past the table: both show a configured level.
  const auto* levels = LevelsOf(currentType);
  // Holding the upper bound at 1 or more keeps std::clamp valid for an empty table. In a table of
  // ten levels, 0 becomes 1 and 12 becomes 10.
  const int highest = levels ? std::max(levels->Count(), 1) : 1;
  level = std::clamp(level, 1, highest);
}

void LifeSkillCollectUI::LeftDataBind() {
  List<Ptr<LifeSkillButtonBaseItemData>> buttons;
  for (int type = 1; type < kCollectTypes; ++type) {
    const auto* levels = LevelsOf(type);
    if (!levels || levels->IsEmpty()) continue;
    const auto button = New<LifeSkillButtonBaseItemData>();
    button->buttonName = levels->First()->name;
    button->iconName = LifeSkillUIConst::GetCollectPicNameByType(type);
    buttons.Add(button);
  }
  leftContainer->m_selIndexRes += {this, &LifeSkillCollectUI::LeftContainerSel};
  leftContainer->ShowNewItems(buttons, currentType - 1);
}

void LifeSkillCollectUI::LeftContainerSel(int index, const Any&) {
  // An index chosen in the former skill's list would point at an unrelated item here, so it is
  // dropped before the redraw. The level is kept, and ShowList clamps it to the new skill.
  itemIndex = kNone;
  currentType = index + 1;
  BindData();
}

// Passes the remembered item as the selection, where Refresh passes kNone to show the list without
// one.
void LifeSkillCollectUI::BindData() { ShowList(itemIndex); }

void LifeSkillCollectUI::Refresh() { ShowList(kNone); }

void LifeSkillCollectUI::ShowList(int selected) {
  const auto* levels = LevelsOf(currentType);
  // Runs ahead of the check below, so the details follow the type even when it has no levels and
  // the cards stay as they were.
  detailsInfo->ShowDetails(LifeSkillDetailsUI::kCollect, currentType, 0);
  if (!levels || levels->IsEmpty()) return;
  ClampLevel();
  const Ptr<LifeSkillItem> skill = LifeSkillMgr::Inst().CollectSkill().GetOr(currentType);
  // A skill the player doesn't have counts as level 0, which locks every configured level from 1
  // up.
  const int playerLevel = skill ? skill->level : 0;

  itemInfos.Clear();
  container->GetNode()->SetActive(true);
  itemDetails->SetActive(false);
  // Lists the row of exactly this level, not the lower ones as well, so the cards share one lock
  // state: level 3 shown to a player at 2 gives only locked cards.
  if (const auto row = levels->Find([this](const Ptr<LifeSkillConfigInfo>& info) { return info->level == level; })) {
    for (const auto& shown : row->showList) {
      const auto entry = New<LifeSkillBaseItemData>();
      entry->itemID = shown.itemId;
      entry->mapID = shown.mapID;
      entry->lockedLevel = row->level;
      entry->skillName = row->name;
      entry->locked = playerLevel < row->level;
      itemInfos.Add(entry);
    }
  }
  container->m_selIndexRes += {this, &LifeSkillCollectUI::ContainerSel};
  container->ShowNewItems(itemInfos, selected);
}

const List<std::string>& LifeSkillCollectUI::ButtonNameList() {
  if (buttonNameList.IsEmpty()) {
    if (const auto* levels = LevelsOf(currentType)) {
      for (const auto& row : *levels) buttonNameList.Add(Utility::getMsgContentFromId(kMsgLevel, row->level));
    }
  }
  return buttonNameList;
}

void LifeSkillCollectUI::ButtonClicked() {
  if (buttonBg->IsActiveSelf()) return ButtonClosed();
  buttonBg->SetActive(true);
  const auto& names = ButtonNameList();
  buttonContainer->m_selIndexRes += {this, &LifeSkillCollectUI::ButtonContainerSel};
  buttonContainer->ShowNewItems(names);
  // The background grows with the list: ten names make it 420 high, and the width stays.
  buttonBgSprite->SetDimensions({buttonBgSprite->Dimensions().x, static_cast<float>(kDropDownLine * names.Count())});
}

void LifeSkillCollectUI::ButtonClosed() {
  buttonBg->SetActive(false);
  buttonContainer->ShowNewItems(List<std::string>());
}

void LifeSkillCollectUI::ButtonContainerSel(int index, const Any& data) {
  buttonName->SetText(As<std::string>(data).value_or(""));
  // Entries are taken to run from level 1 without gaps, so the third entry is level 3. This is set
  // before Refresh, which lists by it.
  level = index + 1;
  ButtonClosed();
  Refresh();
}

void LifeSkillCollectUI::ButtonShowName() {
  ClampLevel();
  // A caption outside the list is blank.
  buttonName->SetText(ButtonNameList().GetOr(level - 1, ""));
}

void LifeSkillCollectUI::ContainerSel(int, const Any& data) {
  const auto chosen = As<LifeSkillBaseItemData>(data);
  if (!chosen) return;
  // The list gives way to the details here, and ReturnClicked switches back.
  container->GetNode()->SetActive(false);
  itemDetails->SetActive(true);
  mapID = chosen->mapID;
  itemID = chosen->itemID;
  const auto map = ConfigMgr::GetMapMapCfg(mapID);
  mapName->SetText(map ? map->mapName : "");
  item->BindData(BagMgr::Inst().NewBagItemAndNumFromId(itemID, ItemBindType::OutBind));
  const auto row = ConfigMgr::GetItemItemCfg(itemID);
  desc->SetText(row ? row->descFunction : "");
  levelName->SetText(row ? Utility::getMsgContentFromId(kMsgLevel, row->levelRequest) : "");
  // MoveTo takes the resource from the configuration row that this call stores.
  SelItemInfo(itemID);
}

void LifeSkillCollectUI::SelItemInfo(int wanted) {
  const auto* levels = LevelsOf(currentType);
  if (!levels) return;
  // The first row in table order that lists the item wins, and level moves to that row's level. An
  // item found in no row changes nothing.
  for (const auto& row : *levels) {
    const int index = row->showList.FindIndex(
        [wanted](const LifeSkillConfigInfo::ShowInfo& shown) { return shown.itemId == wanted; });
    if (index < 0) continue;
    itemIndex = index;
    level = row->level;
    currentConfigInfo = row;
    return;
  }
}

void LifeSkillCollectUI::ReturnClicked() {
  container->GetNode()->SetActive(true);
  itemDetails->SetActive(false);
}

void LifeSkillCollectUI::RefreshData(const Any& retnObj) {
  const auto retn = As<LifeSkillMgr::LifeSkillRetnObj>(retnObj);
  auto& skills = LifeSkillMgr::Inst();
  // isUpgrade works once: it is cleared after the effect starts, so later events redraw the page
  // without playing it again.
  if (retn && retn->m_Type == LifeSkillMgr::LifeSkillRetnType::Notify && skills.isUpgrade) {
    myEffect->SetActive(true);
    // uiEffect holds one effect, so the old one is removed before the member is overwritten.
    UIEffectMgr::Inst().RemoveEffect(uiEffect, true);
    uiEffect = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::CollectUpgrade, myEffect, 1);
    skills.isUpgrade = false;
  }
  BindData();
}

void LifeSkillCollectUI::MoveTo() {
  const auto map = ConfigMgr::GetMapMapCfg(mapID);
  const Ptr<SceneJsonItem> scene = SceneJsonMgr::Inst().getScene(mapID);
  int resource = 0;
  if (currentConfigInfo) {
    const int index = currentConfigInfo->showList.FindIndex(
        [this](const LifeSkillConfigInfo::ShowInfo& shown) { return shown.itemId == itemID; });
    if (index >= 0) resource = currentConfigInfo->showList[index].resourceID;
  }
  // The zero vector means that no place has been found; the monster search and the final test both
  // compare with it.
  Vec3 target{0};
  if (scene) {
    // A collect object's first point; a placement without points has none.
    for (const auto& collect : scene->collect) {
      if (collect->id != resource) continue;
      if (!collect->point.IsEmpty()) target = sjo::asVector3(collect->point.First());
      break;
    }
    // Reached with no target if no collect object has this id or the first that does has no
    // points. A monster whose skinLink names the same resource then gives the place.
    if (target == Vec3(0)) {
      for (const auto& monster : scene->monster) {
        const auto row = ConfigMgr::GetMonsterMonsterCfg(monster->id);
        if (!row || row->skinLink != resource) continue;
        target = sjo::asVector3(monster->pos);
        break;
      }
    }
  }
  if (target == Vec3(0)) return;
  if (SceneMgr::Inst().m_sceneID == mapID) {
    StartMove(mapID, target);
    CloseLifeSkillsForAWalk();
    return;
  }
  // The answer comes through a callback, so the target is kept in a member for it.
  pendingTarget = target;
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgTravel, {this, &LifeSkillCollectUI::OnTravelAnswer},
                        map ? map->mapName : "");
}

void LifeSkillCollectUI::OnTravelAnswer(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return;
  // Exile is tested once the player agrees, and it bars travel to another map only; a walk inside
  // the current map doesn't pass through here.
  if (ExileMgr::Inst().isIn) {
    AlertMgr::Inst().ShowMsg(kMsgInExile);
    UIMgr::Inst().Close(WinID::LifeSkill);
    return;
  }
  StartMove(mapID, pendingTarget);
  CloseLifeSkillsForAWalk();
}

void LifeSkillCollectUI::StartMove(int map, Vec3 target) {
  MapFindCross::Inst().Start(map, target, enumMapFindCrossType::MapPoint, 0, 0, false, enumCallModule::None,
                             MapFindCross::kWalk);
}

}  // namespace kelm
