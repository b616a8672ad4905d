// The high page's practice panel: besides the common fields, the practice medicine against what the level asks,
// training with gold or with the medicine, and a shortcut that finishes the level at once when gold and medicine
// cover what is left, or offers as many practices as they cover.
#pragma once

#include "config/Row.h"
#include "features/lifeskills/windows/ManufacturingFightInfo.h"

namespace kelm {

class BagItem;
class BaseItemUi;
struct GuildConstantConfig;
enum class AlertReturnType;

class ManufacturinghighFightInfo : public ManufacturingFightInfo {
 public:
  bool BindData(int type, int page) override;
  void OnClickFightTruingBtn();
  void OnClickProficentTenthBtn();
  void OnMoreClick();
  void OnShortcutClick();
  // Whether an upgrade may be asked for; says why not.
  bool IsEffectClick();
  // Whether the shortcut can finish the level; `count` is the practices it can pay for, at most those left.
  bool IsShortcut(int& count);
  void FightUpgrade(AlertReturnType answer);

  Ref<BaseItemUi> m_drugItem;
  Ref<sp2dUILabel> m_drugItemLabel;

 private:
  Ptr<GuildRefinement> m_refinement;
  int m_currentType = 0;
  int m_currentPage = 0;
  Row<GuildConstantConfig> m_guildConst;
  Ptr<GuildRefinementConfig> m_refinementConfig;
  Ptr<BagItem> m_bagItem;
  Ptr<GuildRefinementConfig> m_curRefinementConfig;
  int m_curAttributeGain = 0;  // hundredths of a percent
  int m_curItemCount = 0;
};

}  // namespace kelm
