/*
 * Fills the high practice panel and decides when a training request may go out. BindData lets the
 * base class fill the shared fields, then caches the refinement record, the config row that sets
 * the cost, the medicine item and its count. The medicine and shortcut handlers compare against
 * these cached values, so they are as current as the last BindData. IsEffectClick guards the
 * requests sent straight from a click; the shortcut offer passes it before the question is asked,
 * and FightUpgrade then acts on the answer.
 */
#include "features/lifeskills/windows/ManufacturinghighFightInfo.h"

#include <algorithm>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guild.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/trade/TradeRules.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgFullyTrained = 100848;
constexpr int kMsgGain = 100608;
constexpr int kMsgPlayerTooLow = 100660;
constexpr int kMsgCollegeTooLow = 100659;
constexpr int kMsgNoMedicine = 100784;
constexpr int kMsgShortcutOffer = 100900;  // "Gold and medicine pay for xxx practices. Train them?"
constexpr int kMsgShortcutNone = 100901;
constexpr int kGuildConstants = 170100001;
constexpr int kTrain = 2;
constexpr int kShortcut = 0;
constexpr int kShortcutPage = 3;

// Whole percents by integer division: 250 gives 2%, and 99 gives 0%.
std::string Percent(int hundredths) { return ToText(hundredths / 100) + "%"; }

}  // namespace

COMPONENT(ManufacturinghighFightInfo, ManufacturingFightInfo, FIELDS(m_drugItem, m_drugItemLabel),
          HANDLERS(OnClickFightTruingBtn, OnClickProficentTenthBtn, OnShortcutClick));

bool ManufacturinghighFightInfo::BindData(int type, int page) {
  // Cleared first, because a record at level 0 or a missing row for the current level leaves it
  // unset, and the text must then show a gain of 0%, not that of the type bound before.
  m_curAttributeGain = 0;
  m_currentType = type;
  m_currentPage = page;
  const bool filled = ManufacturingFightInfo::BindData(type, page);
  auto& skills = LifeSkillMgr::Inst();
  m_refinement = skills.GetGuildRefineInfo(type, page);
  const int top = skills.GetFightMaxLevel(type);
  // The medicine fields below keep their previous contents when this returns early.
  if (!m_refinement || !filled) return false;
  // Below the top level the text sets the current gain against the next: at level 3 it uses the
  // rows of levels 3 and 4, at level 0 just the row of level 1.
  if (m_refinement->level < top) {
    if (m_refinement->level > 0) {
      m_curRefinementConfig = skills.GetGuildRefinementInfo(type, m_refinement->level);
      if (m_curRefinementConfig) m_curAttributeGain = m_curRefinementConfig->config->attributeGainPercent;
    }
    m_refinementConfig = skills.GetGuildRefinementInfo(type, m_refinement->level + 1);
    const GuildCollegeConfig& next = *m_refinementConfig->config;
    desc->SetText(Text(kMsgGain, next.attributeId, Percent(m_curAttributeGain), Percent(next.attributeGainPercent)));
  } else {
    // At the top there is no next level to look up, so the inherited row supplies the medicine
    // cost used below.
    m_refinementConfig = refinementConfig;
    desc->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgFullyTrained)));
  }

  m_guildConst = ConfigMgr::GetGuildConstantCfg(kGuildConstants);
  const int medicine = m_guildConst ? m_guildConst->practiceMedicineId : 0;
  auto& bag = BagMgr::Inst();
  m_bagItem = bag.GetBagItemFromID(medicine, ItemBindType::All);
  // With no medicine in the bag, an item with count 0 is made so that the icon can still be bound.
  if (!m_bagItem) m_bagItem = bag.NewBagItemFromId(medicine, 0, ItemBindType::OutBind);
  m_curItemCount = bag.GetBagItemCount(medicine, ItemBindType::All);
  const int cost = m_refinementConfig->config->CostMedicamentNum;
  // The colour covers the owned count alone: with a cost of 5, a count of 3 is red and a count of
  // 5 is white.
  const int colour = m_curItemCount < cost ? UIUtility::kFontRed : UIUtility::kFontWhite;
  m_drugItemLabel->SetText(UIUtility::HandlerFontColor(colour, ToText(m_curItemCount)) + "/" + ToText(cost));
  m_drugItem->BindData(m_bagItem);
  return true;
}

bool ManufacturinghighFightInfo::IsEffectClick() {
  auto& skills = LifeSkillMgr::Inst();
  const auto record = Record(m_currentType, m_currentPage);
  if (!record) return false;
  const int top = skills.GetFightMaxLevel(m_currentType);
  // Both must be at their maximum for this message. A record at the current top while the magic
  // level can still rise falls through to the college message at the end.
  if (skills.GetMagicLevel() >= skills.GetMagicMaxLev() && record->level >= top) {
    AlertMgr::Inst().ShowMsg(kMsgFullyTrained);
    return false;
  }
  // Below the top the player's level is the one remaining bar, and a player exactly at the limit
  // passes.
  if (record->level < top) {
    const auto next = skills.GetGuildRefinementInfo(m_currentType, record->level + 1);
    if (!next) return false;
    const int limit = next->config->playerLevelLimit;
    if (static_cast<int>(GameData::playerProperty()->level()) >= limit) return true;
    AlertMgr::Inst().ShowMsg(kMsgPlayerTooLow, skills.GetFightMaxLevelByPlayerLevel(m_currentType), limit);
    return false;
  }
  AlertMgr::Inst().ShowMsg(kMsgCollegeTooLow, top, CollegeNeeded(m_currentType, record->level, m_refinementConfig));
  return false;
}

void ManufacturinghighFightInfo::OnClickFightTruingBtn() {
  if (IsEffectClick()) LifeSkillMgr::Inst().RequestFightUpgrade(m_currentType, kTrain, m_currentPage);
}

void ManufacturinghighFightInfo::OnClickProficentTenthBtn() { OnMoreClick(); }

// The count compared is that of the first stack found, not the bag's total.
void ManufacturinghighFightInfo::OnMoreClick() {
  if (!m_refinementConfig) return;
  // Tested before IsEffectClick, so a player who lacks medicine and is also barred by level hears
  // about the medicine first.
  if (!m_bagItem || m_bagItem->num < m_refinementConfig->config->CostMedicamentNum) {
    return AlertMgr::Inst().ShowMsg(kMsgNoMedicine);
  }
  if (IsEffectClick()) LifeSkillMgr::Inst().RequestFightUpgrade(m_currentType, kTrain, m_currentPage);
}

bool ManufacturinghighFightInfo::IsShortcut(int& count) {
  count = 0;
  if (!m_refinementConfig || !m_refinement) return false;
  const GuildCollegeConfig& row = *m_refinementConfig->config;
  // The practices left in this level: 10 asked and 4 done leave 6. The cap keeps a proficiency
  // above the requirement from giving a negative number.
  const int64_t needed = row.practiceTimes - std::min(m_refinement->proficiency, row.practiceTimes);
  // A row without a medicine cost counts as 0 practices here, which also avoids dividing by zero.
  // A count of 7 at a cost of 2 pays for 3.
  const int64_t byMedicine = row.CostMedicamentNum > 0 ? m_curItemCount / row.CostMedicamentNum : 0;
  const int64_t byGold = TradeRules::Affordable(CurrencyMgr::GetMoneyTypeNum(CurrencyType::Gold), row.CostMoney);
  // Each practice is paid wholly by one means, so the two add up. With 6 left, 3 by medicine and 4
  // by gold finish the level and count is 6; with 3 and 1 the result is false and count is 4.
  const int64_t possible = byMedicine + byGold;
  count = static_cast<int>(std::min(possible, needed));
  return possible >= needed;
}

void ManufacturinghighFightInfo::OnShortcutClick() {
  if (!IsEffectClick()) return;
  int count = 0;
  // Comes before the test of count, because a level with no practices left gives true with a count
  // of 0.
  if (IsShortcut(count)) return LifeSkillMgr::Inst().RequestFightUpgrade(m_currentType, kShortcut, kShortcutPage);
  if (count < 1) return AlertMgr::Inst().ShowMsg(kMsgShortcutNone);
  // The count serves the question alone; the request sent on OK does not carry it.
  AlertMgr::Inst().Show(AlertType::OKANDCANCEL, kMsgShortcutOffer, {this, &ManufacturinghighFightInfo::FightUpgrade},
                        count);
}

void ManufacturinghighFightInfo::FightUpgrade(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) LifeSkillMgr::Inst().RequestFightUpgrade(m_currentType, kShortcut, kShortcutPage);
}

}  // namespace kelm
