/*
 * Fills the cells of the life-skill lists from untyped data. Each BindData casts that data to the
 * type it expects, sets its widgets and then hands the data to BaseItem::BindData; when the cast
 * fails, the cards and buttons keep what they showed and the text cells go blank. The gathering
 * and recipe cards share LifeSkillLockText for their second line. CollectSkillItem binds nothing
 * here; it starts the journey to its map and words the level limit of a gathering.
 */
#include "features/lifeskills/windows/LifeSkillCells.h"

#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Avocation.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/guild/GuildData.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

constexpr int kTextOpen = 3;      // "{0}" in green
constexpr int kTextLocked = 9;    // "{0} level {1}" in red
constexpr int kTextFormula = 30;  // "Learned from the {0}" in red
constexpr int kFontRed = 3;
constexpr int kFontGreen = 7;
constexpr int kFormulaRecipe = 2;
// "Needs a gathering of level xxx", one for each of the four types.
constexpr int kMsgCollectLimits[] = {100249, 100250, 100251, 100252};
constexpr int kFlyReels = 20;
constexpr int kCostReels = 1;

std::string UiText(int id) {
  const auto row = ConfigMgr::GetUiLifeSkillUICfg(id);
  return row ? row->notesContent : std::string();
}

// Data that holds no string clears the label, so a reused cell can't keep an old text.
std::string TextOf(const Any& data) { return As<std::string>(data).value_or(""); }

}  // namespace

COMPONENT(LifeSkillBaseItem, BaseItem, FIELDS(itemInfo, lockedName));
COMPONENT(LifeSkillMakeBaseItem, BaseItem, FIELDS(itemInfo, lockedName));
COMPONENT(LifeSkillButtonBaseItem, BaseItem, FIELDS(buttonName, buttonIcon, sel));
COMPONENT(LifeSkillLeftBaseItem, BaseItem, FIELDS(itemName, sel));
COMPONENT(LifeSkillSelBaseItem, BaseItem, FIELDS(btnName, bgBtn), HANDLERS(OnBgClick));
COMPONENT(CollectSkillItem, BaseItem, HANDLERS(MoveToDistanceClick));

// The caller has already compared the levels; here the flag only picks the text and colour. The
// open text takes the skill name alone, the locked one the required level too.
std::string LifeSkillLockText(const LifeSkillBaseItemData& item) {
  if (item.locked) {
    return UIUtility::HandlerFontColor(
        kFontRed, Utility::getContentFromString(UiText(kTextLocked), item.skillName, item.lockedLevel));
  }
  return UIUtility::HandlerFontColor(kFontGreen, Utility::getContentFromString(UiText(kTextOpen), item.skillName));
}

void LifeSkillBaseItem::BindData(const Any& data) {
  const auto item = As<LifeSkillBaseItemData>(data);
  if (item) {
    itemInfo->BindData(BagMgr::Inst().NewBagItemAndNumFromId(item->itemID, ItemBindType::OutBind));
    // Every card of a page names the same skill, so each names what it gathers above it.
    const auto row = ConfigMgr::GetItemItemCfg(item->itemID);
    // Without an item row the lock text stands alone, with no empty line above it.
    lockedName->SetText((row ? row->name + "\n" : "") + LifeSkillLockText(*item));
  }
  BaseItem::BindData(data);
}

void LifeSkillMakeBaseItem::BindData(const Any& data) {
  const auto item = As<LifeSkillBaseItemData>(data);
  if (item) {
    // In this list itemID is the id of a recipe, and the recipe's linkId is the item it makes. An
    // unknown recipe leaves the card as it was.
    if (const auto recipe = ConfigMgr::GetAvocationComposeCfg(item->itemID)) {
      itemInfo->BindData(BagMgr::Inst().NewBagItemAndNumFromId(recipe->linkId, ItemBindType::OutBind));
      // Each card names what it makes above its skill, as the gathering cards do. A recipe made only once its formula
      // is learned says where the formula is learned from until then, as the skill's level is open to it.
      const auto product = ConfigMgr::GetItemItemCfg(recipe->linkId);
      const std::string name = product ? product->name : std::string();
      std::string line = LifeSkillLockText(*item);
      // The three tests must hold together. A recipe whose skill is still locked keeps the level
      // text even if its formula is missing too, so the card names one obstacle at a time.
      if (recipe->formula == kFormulaRecipe && !item->locked && !LifeSkillMgr::Inst().FindFormula(recipe->id)) {
        const auto notes = ConfigMgr::GetItemItemCfg(recipe->formula_Item);
        line = UIUtility::HandlerFontColor(
            kFontRed, Utility::getContentFromString(UiText(kTextFormula), notes ? notes->name : std::string()));
      }
      lockedName->SetText(name + "\n" + line);
    }
  }
  BaseItem::BindData(data);
}

void LifeSkillButtonBaseItem::BindData(const Any& data) {
  if (const auto button = As<LifeSkillButtonBaseItemData>(data)) {
    buttonName->SetText(button->buttonName);
    UIUtility::SetCommonIcon(buttonIcon, button->iconName);
  }
  BaseItem::BindData(data);
}

void LifeSkillButtonBaseItem::SetSelected() {
  sel->GetNode()->SetActive(true);
  BaseItem::SetSelected();
}

void LifeSkillButtonBaseItem::SetUnSelected() {
  sel->GetNode()->SetActive(false);
  BaseItem::SetUnSelected();
}

void CloseLifeSkillsForAWalk() {
  GuildData::Instance().CloseMainSecondLayer();
  UIMgr::Inst().Close(WinID::LifeSkill);
}

// Type 1 reads the first message and type 4 the last; the range test keeps 0 and 5 from reading
// outside the array.
std::string CollectSkillItem::GetCollectLimitDesc(int collectType, int level) {
  if (collectType < 1 || collectType > static_cast<int>(std::size(kMsgCollectLimits))) return "";
  return Utility::getMsgContentFromId(kMsgCollectLimits[collectType - 1], level);
}

void CollectSkillItem::MoveToDistanceClick() {
  const Ptr<SceneJsonItem> scene = SceneJsonMgr::Inst().getScene(mapID);
  // A map without an arrival point has nowhere to go.
  if (!scene || scene->born.IsEmpty()) return;
  const Vec3 target = sjo::asVector3(scene->born.First()->pos);
  const auto map = ConfigMgr::GetMapMapCfg(mapID);
  // Closed before either route starts, so neither the walk nor the travel question begins with the
  // window still open.
  CloseLifeSkillsForAWalk();
  // In the current map the walk starts at once. For another map the target goes along with the
  // question, because OnTravelAnswer starts no move itself.
  if (SceneMgr::Inst().m_sceneID == mapID) {
    MapFindCross::Inst().Start(mapID, target, enumMapFindCrossType::MapPoint, 0, 0, false, enumCallModule::None,
                               MapFindCross::kWalk);
    return;
  }
  AlertMgr::Inst().ShowMapNav(map ? map->mapName : "", mapID, target, enumMapFindCrossType::MapPoint,
                              ThroughType::MAPNAV, 0, {this, &CollectSkillItem::OnTravelAnswer}, kFlyReels, kCostReels);
}

// Closes the window whatever the answer is.
void CollectSkillItem::OnTravelAnswer(AlertReturnType) { UIMgr::Inst().Close(WinID::LifeSkill); }

void LifeSkillLeftBaseItem::BindData(const Any& data) {
  itemName->SetText(TextOf(data));
  BaseItem::BindData(data);
}

void LifeSkillLeftBaseItem::SetSelected() {
  sel->GetNode()->SetActive(true);
  BaseItem::SetSelected();
}

void LifeSkillLeftBaseItem::SetUnSelected() {
  sel->GetNode()->SetActive(false);
  BaseItem::SetUnSelected();
}

void LifeSkillSelBaseItem::BindData(const Any& data) {
  btnName->SetText(TextOf(data));
  BaseItem::BindData(data);
}

// Raises the container's selection event directly with this cell's index and data; a cell without
// a container does nothing.
void LifeSkillSelBaseItem::OnBgClick() {
  if (m_Container) m_Container->m_selIndexRes(m_Index, m_Data);
}

}  // namespace kelm
