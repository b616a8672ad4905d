/*
 * Fills the part of a practice panel that the derived pages share, from the player's record, the
 * college's level and one table row. BindData picks that row and leaves it in refinementConfig,
 * where derived panels and later event updates read it; its result tells a derived panel whether
 * the row is there to use. The description label is left to the derived class. While bound, a
 * guild event renews only the contribution held and needed, not the gold.
 */
#include "features/lifeskills/windows/ManufacturingFightInfo.h"

#include <algorithm>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Guild.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgLevel = 100146;    // "Lv xxx"
constexpr int kMsgCollege = 100749;  // "College level xxx"

}  // namespace

COMPONENT(ManufacturingFightInfo, Component,
          FIELDS(icon, makeName, level, college_level, maxLevel, m_explainTip, Proficiency, ProficiencyIcon, desc,
                 goldNeed, otherNeed, goldown, otherown),
          OPTIONAL(m_ProficiencyBar), HANDLERS(OnClickExpalinBtn, OnClickCloseExpalinBtn));

void ManufacturingFightInfo::NoRecord(int type) { Log::Error("No making row of kind {0}", type); }

Ptr<GuildRefinement> ManufacturingFightInfo::Record(int type, int page) {
  const auto record = LifeSkillMgr::Inst().GetGuildRefineInfo(type, page);
  if (!record) NoRecord(type);
  return record;
}

// An attribute id without a table row gives an empty name rather than failing. Line breaks are
// converted last, after the values have been put into the message.
std::string ManufacturingFightInfo::Text(int id, int attributeId, const std::string& now, const std::string& next) {
  const auto attribute = ConfigMgr::GetAttributeAttributeCfg(attributeId);
  return Utility::changeEnterString(
      Utility::getMsgContentFromId(id, attribute ? attribute->name : std::string(), now, next));
}

// The row shown at the top is one that the college already allows, so its limit is never the one still to reach.
int ManufacturingFightInfo::CollegeNeeded(int type, int level, const Ptr<GuildRefinementConfig>& shown) {
  if (const auto next = LifeSkillMgr::Inst().GetGuildRefinementInfo(type, level + 1)) {
    return next->config->magicHouseLevelLimit;
  }
  return shown ? shown->config->magicHouseLevelLimit : 0;
}

bool ManufacturingFightInfo::BindData(int type, int page) {
  const auto record = Record(type, page);
  if (!record) return false;
  auto& skills = LifeSkillMgr::Inst();
  const auto me = GameData::playerProperty();
  goldown->BindData(CurrencyType::Gold, uint64_t{me->GetAttr(PlayerAttr::P_GOLD)});
  // The amount is cast to an unsigned type, where a negative one would wrap to a huge number, so
  // it is raised to 0 first. The costs below get the same treatment.
  otherown->BindData(CurrencyType::Guild, static_cast<uint64_t>(std::max(me->canUseContri, 0)));
  college_level->SetText(Utility::getMsgContentFromId(kMsgCollege, skills.GetMagicLevel()));
  const int top = skills.GetFightMaxLevel(type);
  maxLevel->SetText(Utility::getMsgContentFromId(kMsgLevel, top));
  level->SetText(Utility::getMsgContentFromId(kMsgLevel, record->level));
  const bool below = record->level < top;
  // At level 4 of 10 this is row 5, the one being worked toward; at level 10 of 10 it is row 10,
  // as there is no further level to show.
  refinementConfig = skills.GetGuildRefinementInfo(type, below ? record->level + 1 : top);
  // A player with no guild has a top level of 0, which no row has: the next level's row stands in for it.
  if (!refinementConfig) refinementConfig = skills.GetGuildRefinementInfo(type, record->level + 1);
  if (!refinementConfig) {
    Log::Warning("practice type {0} has no row for level {1}", type, record->level + 1);
    return false;
  }
  const GuildCollegeConfig& row = *refinementConfig->config;
  UIUtility::SetCommonIcon(icon, row.practiceIcon);
  if (m_ProficiencyBar) {
    // The bar starts out full, and stays so for a type at its top level, whose count is hidden.
    float width = kFullBar;
    Proficiency->GetNode()->SetActive(below);
    if (below && row.practiceTimes > 0) {
      // The count is capped at the row's target: 30 of 40 gives a width of 372, while 50 of 40
      // reads 40/40 and fills 496 instead of running past the end.
      const int done = std::min(record->proficiency, row.practiceTimes);
      Proficiency->SetText(Format("{0}/{1}", done, row.practiceTimes));
      width = static_cast<float>(done) / static_cast<float>(row.practiceTimes) * kFullBar;
    } else if (below) {
      Proficiency->SetText(Format("{0}/{1}", record->proficiency, row.practiceTimes));
    }
    // With no progress the width is 0 and the sprite is hidden altogether; otherwise only its
    // width changes and its height is kept.
    ProficiencyIcon->GetNode()->SetActive(width > 0);
    ProficiencyIcon->SetDimensions({width, ProficiencyIcon->Dimensions().y});
  }
  goldNeed->BindData(CurrencyType::Gold, static_cast<uint64_t>(std::max(row.CostMoney, 0)));
  otherNeed->BindData(CurrencyType::Guild, static_cast<uint64_t>(std::max(row.CostContribute, 0)));
  makeName->SetText(row.practiceName);
  return true;
}

void ManufacturingFightInfo::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UIGuildEvent, {this, &ManufacturingFightInfo::InfoUpdate});
}

void ManufacturingFightInfo::InfoUpdate(const Any& argument) {
  const auto event = As<GuildData::GuildUIEvent>(argument);
  // Arguments of another type and guild events of other kinds are ignored.
  if (!event || event->EventType != GuildData::GuildUIEventType::ReFreshMyJurisdiction) return;
  const auto me = GameData::playerProperty();
  otherown->BindData(CurrencyType::Guild, static_cast<uint64_t>(std::max(me->canUseContri, 0)));
  // Listening starts when the panel is shown, not when it is bound, so an event can arrive before
  // BindData has found a row.
  if (refinementConfig) {
    otherNeed->BindData(CurrencyType::Guild,
                        static_cast<uint64_t>(std::max(refinementConfig->config->CostContribute, 0)));
  }
}

void ManufacturingFightInfo::OnClickExpalinBtn() { m_explainTip->SetActive(!m_explainTip->IsActiveSelf()); }

void ManufacturingFightInfo::OnClickCloseExpalinBtn() { m_explainTip->SetActive(false); }

}  // namespace kelm
