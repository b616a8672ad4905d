/*
 * Draws one suit level in two forms that share Show: the indexed bind adds a mark and a worded
 * level, while the plain bind shows the bare level. Show looks up the level's row and then its
 * suit, and falls back to the empty look when either is missing. It also stores the level's id,
 * which ShowTips uses later.
 */
#include "features/emblems/windows/EmblemComposeBaseitemUI.h"

#include "base/Format.h"
#include "config/tables/Emblem.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/emblems/EmblemMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(EmblemComposeBaseitemUI, CommonItemUi, FIELDS(showLevel), OPTIONAL(nameObj, titleObj, empty, needLv));

namespace {

constexpr int kTextLevel = 8;
constexpr int kTextSuitLevel = 11;
constexpr char kActiveMark[] = "wenzhang_zhuangbz";
constexpr char kRecommendedMark[] = "wenzhang_tuij";
constexpr int kRecommendedPlaces = 2;

std::string EmblemText(int id) {
  const auto row = ConfigMgr::GetUiEmblemUICfg(id);
  return row ? row->notesContent : std::string();
}

}  // namespace

void EmblemComposeBaseitemUI::BindData(const Any& data, int index) {
  m_Index = index;
  m_Data = data;
  Show(Cast<int>(data), index, true);
}

void EmblemComposeBaseitemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  Show(Cast<int>(data), 0, false);
}

// Each optional part is tested before use, since a layout may leave it out. Both branches set the
// same parts, so a cell reused for another suit keeps nothing of the last one.
void EmblemComposeBaseitemUI::Show(int suitLevelId, int index, bool marked) {
  composeItemID = suitLevelId;
  const auto level = suitLevelId != 0 ? ConfigMgr::GetEmblemZuhe_shengjiCfg(suitLevelId) : nullptr;
  const auto suit = level ? ConfigMgr::GetEmblemZuheCfg(level->suitType) : nullptr;
  // An id of 0 skips the lookup and ends here as well.
  if (!level || !suit) {
    if (iconObj) iconObj->SetActive(false);
    if (nameObj) nameObj->SetText("");
    if (needLv) needLv->SetText("");
    if (titleObj) titleObj->SetActive(false);
    if (empty) empty->SetActive(true);
    return;
  }
  if (iconObj) {
    iconObj->SetActive(true);
    UIUtility::SetItemIcon(iconObj, suit->icon);
  }
  if (nameObj) {
    nameObj->SetText(showLevel
                         ? suit->suitName + Utility::getContentFromString(EmblemText(kTextSuitLevel), level->suitLv)
                         : suit->suitName);
  }
  if (titleObj) {
    // The group's active level is compared by level id, so another level of the same suit does not
    // count as active.
    const bool active = EmblemMgr::Inst().EmblemCompose().GetOr(suit->suitCaseID) == suitLevelId;
    // Places 0 and 1 are recommended unless their suit is active; from place 2 on only the active
    // suit carries a mark.
    const bool recommended = !active && index < kRecommendedPlaces;
    titleObj->SetActive(marked && (active || recommended));
    if (marked && (active || recommended)) UIUtility::SetCommonIcon(titleObj, active ? kActiveMark : kRecommendedMark);
  }
  if (empty) empty->SetActive(false);
  if (needLv) {
    const std::string text =
        marked ? Utility::getContentFromString(EmblemText(kTextLevel), level->needLv) : ToText(level->needLv);
    // With a needed level of 50, a player at 49 sees the coloured text and one at 50 the plain
    // text.
    const bool unmet = static_cast<int>(GameData::playerProperty()->level()) < level->needLv;
    needLv->SetText(unmet ? UIUtility::setTextColor(text, TextType::NoCondition) : text);
  }
}

// The cell's own tipsShowAlign is used in place of the alignment passed in. With id 0 there is no
// suit to describe, so nothing opens.
void EmblemComposeBaseitemUI::ShowTips(Vec3 centre, Vec3 offset, ETipsShowAlign, const Any&) {
  if (composeItemID == 0) return;
  TipsMgr::Inst().ShowTips(enumTipsType::EmblemTips, centre, offset, tipsShowAlign, Any(composeItemID), Any());
}

}  // namespace kelm
