/*
 * Fills the make window and passes a picked recipe on to its details. Opening hands the parameter
 * to the body, which clears the details and binds the list to one type and profession group; the
 * list builds a row per level step, and the tree gets a row's recipes through ShowContent. Picking
 * a recipe sends its id to the detail panel, while picking a profession binds the list again with
 * the same type and lock flag. The tree callbacks read the type, group and rows from members, so
 * these have to be set before ShowTree runs.
 */
#include "features/lifeskills/windows/LifeSkillMakeUI.h"

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Avocation.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/lifeskills/LifeSkillConfigInfo.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/MakeItemDetailUi.h"
#include "features/lifeskills/windows/MakeSkillCells.h"
#include "features/tasks/npc/NpcCameraMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/TreeItemContainer2.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

// A recipe with this formula value stays locked until the manager finds its id among the formulas.
constexpr int kFormulaRecipe = 2;
constexpr int kFirstOpenType = 4;  // types from here on keep one group for every profession
constexpr int kLastOpenType = 6;
// Taken from the limit table, so the loops over the steps stay inside it when a step is added.
constexpr int kSteps = static_cast<int>(std::size(MakeSkillItemList::levelLimitByPlayer));
// The profession captions, in the order of the groups 0 to 3.
constexpr int kProfCaptions[] = {100027, 100029, 100028, 100030};

// Without a player the level is 0, which falls into the first step.
int PlayerLevel() {
  const auto me = GameData::playerProperty();
  return me ? static_cast<int>(me->GetAttr(PlayerAttr::P_LEVEL)) : 0;
}

// The recipes of one making type, profession group and make level, or nothing.
const List<Row<AvocationComposeConfig>>* GroupAt(int type, int vocation, int level) {
  // An entry can be present and still hold a null pointer, so both are tested at each depth. The
  // result points into the manager's own table and is not the caller's to keep or free.
  const auto* byType = LifeSkillMgr::Inst().MakeLevelList().Find(type);
  if (!byType || !*byType) return nullptr;
  const auto* byProf = (*byType)->profConfigs.Find(vocation);
  if (!byProf || !*byProf) return nullptr;
  return (*byProf)->levelConfigs.Find(level);
}

// True as soon as the profession has an entry, even if no level below it holds recipes;
// GetListInfo then still lists its steps.
bool HasGroup(int type, int vocation) {
  const auto* byType = LifeSkillMgr::Inst().MakeLevelList().Find(type);
  return byType && *byType && (*byType)->profConfigs.Find(vocation);
}

}  // namespace

COMPONENT(LifeSkillMakeUI, IWin, FIELDS(box), HANDLERS(CloseBtn));
COMPONENT(LifeSkillMake, Component, FIELDS(detailInfo, left));
COMPONENT(MakeSkillButtonMgr, Component, FIELDS(container));
COMPONENT(MakeSkillItemList, Component, FIELDS(container, mainUi, titleName, titleObj, buttonControl),
          HANDLERS(ChangeProf, CloseProf));

void LifeSkillMakeUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  box->GetNode()->SetActive(true);
  const auto param = As<WinLifeSkillParam>(winParam);
  // A missing parameter, or one of another class, is replaced by a default one: type 0 and
  // profession group 0.
  box->Open(param ? param : New<WinLifeSkillParam>());
}

void LifeSkillMakeUI::Close() {
  NpcCameraMgr::Stop();
  IWin::Close();
}

void LifeSkillMakeUI::CloseBtn() { UIMgr::Inst().Close(WinID::LifeSkillMake); }

void LifeSkillMake::Open(const Ptr<WinLifeSkillParam>& param) {
  npcID = param->npcId;
  currentType = param->m_Type;
  detailInfo->Clear();
  const auto me = GameData::playerProperty();
  const int profession = param->vocation && me ? static_cast<int>(me->prof()) : 0;
  // Types 4 to 6 with levelLimit set use group 0 whatever the player's profession. With vocation
  // and levelLimit set and profession 2, type 5 shows group 0 but type 3 shows group 2.
  const bool everyProfession = param->m_Type >= kFirstOpenType && param->m_Type <= kLastOpenType && param->levelLimit;
  left->BindData(param->m_Type, everyProfession ? 0 : profession, true);
}

void MakeSkillButtonMgr::BindData(const List<std::string>& captions) {
  container->m_selIndexRes += {this, &MakeSkillButtonMgr::SelRetn};
  container->ShowNewItems(captions);
}

// Passes the picked index to whoever opened the chooser; ChangeProf sets selAction before it shows
// the captions.
void MakeSkillButtonMgr::SelRetn(int index, const Any&) { selAction(index); }

void MakeSkillItemList::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::CollectSkillUpgrade, {this, &MakeSkillItemList::RefreshData});
}

// The captions are looked up on the first call and kept. Their position is the group number, which
// both the title and BtnRetn rely on.
const List<std::string>& MakeSkillItemList::M_param() {
  if (m_param.IsEmpty()) {
    for (const int id : kProfCaptions) m_param.Add(Utility::getMsgContentFromId(id));
  }
  return m_param;
}

// Sets up everything for a new type or group. Take a player of level 35 with skill level 2:
// levelIndex becomes 3, since 40 is the first limit that reaches 35, row min(1, 3) = 1 opens, and
// with the lock on, rows 2 to 5 are locked.
void MakeSkillItemList::BindData(int type, int vocation, bool lockup) {
  const int skillLevel = LifeSkillMgr::Inst().GetMakeSkillLevel(type);
  locked = lockup;
  makeType = type;
  selVocation = vocation;
  levelItemList.Clear();

  const Ref<Node> tree = container->GetNode();
  const Vec3 at = tree->LocalPosition();
  const bool ofProfession = type < kFirstOpenType;
  // Only the height changes: types without a profession title use moveHeight in place of height.
  tree->SetLocalPosition({at.x, static_cast<float>(ofProfession ? height : moveHeight), at.z});
  titleObj->SetActive(ofProfession);
  // A group past the four captions has none.
  if (ofProfession) titleName->SetText(M_param().GetOr(selVocation, ""));

  const int playerLevel = PlayerLevel();
  for (int index = 0; index < kSteps; ++index) {
    // A limit belongs to its own step: level 10 gives index 0 and level 11 gives index 1.
    if (levelLimitByPlayer[index] >= playerLevel) {
      levelIndex = index;
      break;
    }
  }
  lastParentSelIndex = skillLevel == 0 ? levelIndex : std::min(skillLevel - 1, levelIndex);
  // Skill levels count from 1 and rows from 0. Skill level 0 passes -1, which locks all rows while
  // the lock is on.
  GetListInfo(skillLevel - 1);
  ShowTree();
}

void MakeSkillItemList::ShowTree() {
  container->m_selIndexRes += {this, &MakeSkillItemList::MakeSkillItemEvent};
  container->treeNodeChildsDeg = {this, &MakeSkillItemList::ShowContent};
  // 0 is also the starting value of lastSelIndex, so only an index from 1 up is passed on as the
  // selected child.
  container->clickChildSelIndex = lastSelIndex >= 1 ? lastSelIndex : ItemContainer::kNone;
  container->ShowNewItems(levelItemList, lastParentSelIndex);
}

void MakeSkillItemList::GetListInfo(int lockedLevelIndex) {
  levelItemList.Clear();
  // Without a group the list stays empty and the tree gets no rows.
  if (!HasGroup(makeType, selVocation)) return;
  for (int index = 0; index < kSteps; ++index) {
    const auto step = New<MakeSkillLevelItem>();
    step->level = index + 1;
    const auto* group = GroupAt(makeType, selVocation, step->level);
    // A step takes its caption from its first recipe. A step without recipes is still added, with
    // an empty caption, so that row index plus one remains the level.
    step->name = group && !group->IsEmpty() ? group->First()->listName : "";
    step->locked = locked && index > lockedLevelIndex;
    levelItemList.Add(step);
  }
}

// Refills the member list and returns a reference to it, so the result holds only until the next
// call; ShowContent boxes it at once.
const List<Ptr<MakeSkillItemInfo>>& MakeSkillItemList::Recipes(int level) {
  items.Clear();
  const auto* group = GroupAt(makeType, selVocation, level);
  if (!group) return items;
  auto& skills = LifeSkillMgr::Inst();
  for (const auto& recipe : *group) {
    const auto entry = New<MakeSkillItemInfo>();
    entry->itemID = recipe->id;
    // The product may be gear, which the item table does not hold; a display item names either.
    const Ptr<BagItem> product = BagMgr::Inst().NewBagItemFromId(recipe->linkId, 0, ItemBindType::NoBind);
    entry->name = product ? product->name() : "";
    entry->locked = recipe->formula == kFormulaRecipe && !skills.FindFormula(recipe->id);
    items.Add(entry);
  }
  return items;
}

List<Any> MakeSkillItemList::ShowContent(int index) {
  if (index < 0 || !levelItemList.HasIndex(index)) return {};
  // Remembered so that RefreshData can show the tree again with the same row open.
  lastParentSelIndex = index;
  return Boxed(Recipes(levelItemList[index]->level));
}

void MakeSkillItemList::MakeSkillItemEvent(int index, const Any& info) {
  const auto recipe = As<MakeSkillItemInfo>(info);
  if (!recipe) return;
  lastSelIndex = index;
  mainUi->detailInfo->BindData(recipe->itemID);
}

// Reacts to Notify results only. Unlike BindData it leaves lastParentSelIndex alone, so new locks
// appear without moving the player to another row.
void MakeSkillItemList::RefreshData(const Any& retnObj) {
  const auto retn = As<LifeSkillMgr::LifeSkillRetnObj>(retnObj);
  if (!IsEnabled() || !retn || retn->m_Type != LifeSkillMgr::LifeSkillRetnType::Notify) return;
  const int playerLevel = PlayerLevel();
  for (int index = 0; index < kSteps; ++index) {
    if (levelLimitByPlayer[index] >= playerLevel) {
      levelIndex = index;
      break;
    }
  }
  GetListInfo(LifeSkillMgr::Inst().GetMakeSkillLevel(makeType) - 1);
  ShowTree();
}

void MakeSkillItemList::ChangeProf() {
  const Ref<Node> chooser = buttonControl->GetNode();
  // The same button opens and closes the chooser.
  if (chooser->IsActiveSelf()) return CloseProf();
  chooser->SetActive(true);
  buttonControl->selAction = {this, &MakeSkillItemList::BtnRetn};
  buttonControl->BindData(M_param());
}

void MakeSkillItemList::CloseProf() { buttonControl->GetNode()->SetActive(false); }

void MakeSkillItemList::BtnRetn(int index) {
  titleName->SetText(M_param().GetOr(index, ""));
  // The index serves directly as the profession group, and the lock flag of the current list is
  // carried over.
  BindData(makeType, index, locked);
  CloseProf();
}

}  // namespace kelm
