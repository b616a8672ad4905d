#include "features/lifeskills/windows/LifeSkillDetailsUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Avocation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/lifeskills/LifeSkillConfigInfo.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr int kMsgLevel = 100295;      // "level xxx"
constexpr int kMsgSkillName = 100667;  // the skill's name as the header writes it

}  // namespace

COMPONENT(LifeSkillDetailsUI, Component, FIELDS(pic, levelName, levelLabel, proficiency, proficiencyBar));

void LifeSkillDetailsUI::ShowDetails(int mainType, int currentType, int) {
  auto& skills = LifeSkillMgr::Inst();
  const bool collect = mainType == kCollect;
  const auto* levels = (collect ? skills.CollectSkillConfig() : skills.MakeSkillConfig()).Find(currentType);
  if (!levels || levels->IsEmpty()) return;
  // A role that has no record of the skill yet stands at level 0.
  const Ptr<LifeSkillItem> skill = (collect ? skills.CollectSkill() : skills.MakeSkill()).GetOr(currentType);
  const int level = skill ? skill->level : 0;
  const int points = skill ? skill->proficiency : 0;

  const auto info = levels->Find([level](const Ptr<LifeSkillConfigInfo>& row) { return row->level == level; });
  const auto row = info ? ConfigMgr::GetAvocationAvocationskillCfg(info->id) : Row<AvocationAvocationskillConfig>();
  const Ref<Node> bar = proficiencyBar->GetNode();
  std::string skillName;
  if (row) {
    skillName = row->skillName;
    proficiency->SetText(Format("{0}/{1}", points, row->exp));
    // A level that asks for nothing more, the top one, shows a full bar.
    const double share = row->exp > 0 ? static_cast<double>(points) / row->exp : 1.0;
    const float width = static_cast<float>(share * kMaxProficiency);
    proficiencyBar->SetDimensions({width, proficiencyBar->Dimensions().y});
    bar->SetActive(width > 0);
  } else {
    // Below the first level, or past the configured ones: no need to show against, and the name of the first level.
    skillName = levels->First()->name;
    proficiency->SetText(Format("{0}", points));
    bar->SetActive(false);
  }
  UIUtility::SetCommonIcon(pic, LifeSkillUIConst::GetPicName(mainType, currentType));
  levelName->SetText(Utility::getMsgContentFromId(kMsgLevel, level));
  levelLabel->SetText(Utility::getMsgContentFromId(kMsgSkillName, skillName));
}

}  // namespace kelm
