// The panel of one practice type beside the manufacturing window's list: its icon and name, the level reached and
// the highest the guild college allows, the college's level, the practices done toward the next level, and what
// the next level costs against what the player holds. The common and the high page each derive their own.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class CurrencyItemUI;
class GuildRefinement;
class GuildRefinementConfig;
class Sprite;
class sp2dUILabel;

class ManufacturingFightInfo : public Component {
 public:
  static constexpr float kFullBar = 496;

  // Fills what both pages show; false when the player has no record of the type on the page.
  virtual bool BindData(int type, int page);
  void OnClickExpalinBtn();
  void OnClickCloseExpalinBtn();
  void InfoUpdate(const Any& argument);

  Ref<Sprite> icon;
  Ref<sp2dUILabel> makeName;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> college_level;
  Ref<sp2dUILabel> maxLevel;
  Ref<Node> m_explainTip;
  Ref<Node> m_ProficiencyBar;  // may be absent
  Ref<sp2dUILabel> Proficiency;
  Ref<Sprite> ProficiencyIcon;
  Ref<sp2dUILabel> desc;
  Ref<CurrencyItemUI> goldNeed;
  Ref<CurrencyItemUI> otherNeed;
  Ref<CurrencyItemUI> goldown;
  Ref<CurrencyItemUI> otherown;

 protected:
  void OnShown() override;
  // The record of the type on the page, or nothing after logging it.
  static Ptr<GuildRefinement> Record(int type, int page);
  static void NoRecord(int type);
  // The shown row's message, with its line breaks.
  static std::string Text(int id, int attributeId, const std::string& now, const std::string& next);
  // The college level that the level after `level` asks for; at the table's end, that of the shown row.
  static int CollegeNeeded(int type, int level, const Ptr<GuildRefinementConfig>& shown);

  Ptr<GuildRefinementConfig> refinementConfig;  // the row shown: the next level's, or the top's
};

}  // namespace kelm
