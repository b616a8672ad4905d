/*
 * Adds the gain text and the upgrade request to the base practice panel. BindData lets the base
 * fill the shared fields and remembers the type, the page, the top level and the row shown. The
 * click handlers work from these, so the panel must be bound before an upgrade is clicked. The
 * player's record is read anew on each click, while the top level stays as it was bound.
 */
#include "features/lifeskills/windows/ManufacturingCommonFightInfo.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guild.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgFullyTrained = 100848;
constexpr int kMsgGain = 100608;           // "xxx: xxx now, xxx at the next level"
constexpr int kMsgPlayerTooLow = 100660;   // "Level xxx needs a player of level xxx."
constexpr int kMsgCollegeTooLow = 100659;  // "Past level xxx the college has to reach level xxx."
constexpr int kUpgrade = 1;

}  // namespace

COMPONENT(ManufacturingCommonFightInfo, ManufacturingFightInfo, HANDLERS(OnClickFightUpgradeBtn));

bool ManufacturingCommonFightInfo::BindData(int type, int page) {
  m_curAttributeGain = 0;
  m_currentType = type;
  m_currentPage = page;
  const bool filled = ManufacturingFightInfo::BindData(type, page);
  auto& skills = LifeSkillMgr::Inst();
  m_maxLv = skills.GetFightMaxLevel(type);
  m_refinement = skills.GetGuildRefineInfo(type, page);
  if (!m_refinement || !filled) return false;
  if (m_refinement->level >= m_maxLv) {
    m_refinementConfig = refinementConfig;
    desc->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgFullyTrained)));
    return true;
  }
  // This row exists: below the top, the base looked up the same type and level and would have
  // returned false without it. The unchecked dereference further down relies on that.
  m_refinementConfig = skills.GetGuildRefinementInfo(type, m_refinement->level + 1);
  // At level 0 there is no current row to look up, so the present gain stays 0. At level 3 it
  // comes from row 3 and the next gain from row 4.
  if (m_refinement->level > 0) {
    m_curRefinementConfig = skills.GetGuildRefinementInfo(type, m_refinement->level);
    if (m_curRefinementConfig) m_curAttributeGain = m_curRefinementConfig->config->attributeGain;
  }
  const GuildCollegeConfig& next = *m_refinementConfig->config;
  desc->SetText(Text(kMsgGain, next.attributeId, ToText(m_curAttributeGain), ToText(next.attributeGain)));
  return true;
}

void ManufacturingCommonFightInfo::OnClickFightUpgradeBtn() { OnClickFightUpgrade(); }

void ManufacturingCommonFightInfo::OnClickFightUpgrade() {
  auto& skills = LifeSkillMgr::Inst();
  const auto record = Record(m_currentType, m_currentPage);
  if (!record) return;
  // With a top of 20 and a record at 20, 21 exceeds the top. If the college is at its own maximum,
  // training is complete; if not, the click falls through to the last message.
  if (skills.GetMagicLevel() >= skills.GetMagicMaxLev() && record->level + 1 > m_maxLv) {
    return AlertMgr::Inst().ShowMsg(kMsgFullyTrained);
  }
  if (record->level < m_maxLv) {
    const auto next = skills.GetGuildRefinementInfo(m_currentType, record->level + 1);
    if (!next) return;
    const int limit = next->config->playerLevelLimit;
    // A player level equal to the limit is enough.
    if (static_cast<int>(GameData::playerProperty()->level()) >= limit) {
      return skills.RequestFightUpgrade(m_currentType, kUpgrade, m_currentPage);
    }
    return AlertMgr::Inst().ShowMsg(kMsgPlayerTooLow, skills.GetFightMaxLevelByPlayerLevel(m_currentType), limit);
  }
  AlertMgr::Inst().ShowMsg(kMsgCollegeTooLow, m_maxLv, CollegeNeeded(m_currentType, record->level, m_refinementConfig));
}

}  // namespace kelm
