// The character window: the attribute, skill, godship and refinement pages behind a row of tabs. It only switches
// pages, checks that a page's function is unlocked and sets the page's title; the pages belong to their features.
#pragma once

#include <array>

#include "features/bag/windows/WinBagParam.h"
#include "ui/framework/IWin.h"

namespace kelm {

class ManufacturingSkillUI;
class PlayerAttrControlUI;
class PlayerProperty;
class PlayerSkillInfoUI;
class Sprite;
class ToggleGroup;

class BagUI : public IWin {
 public:
  using ModuleType = WinBagParam::ModuleType;

  bool Init() override;
  void Open(const Ptr<IWinParam>& winParam) override;

  void SetModuleType(ModuleType type);
  void ShowPage(int index);
  void OnToggleChange();
  void ClosedUI();
  void TriggerCloseEvent();
  void ClickCloseBtnEvent();

  ModuleType CurrentModule() const { return m_CurModuleType; }

 private:
  static constexpr std::array<const char*, 4> title = {"beibao_shuxbt", "beibao_jinbt", "beibao_tupbt",
                                                       "jingxiu_biaot_jx"};

  Ref<PlayerAttrControlUI> m_PlayerAttrControl;
  Ref<PlayerSkillInfoUI> m_playerSkillInfo;
  Ref<ManufacturingSkillUI> m_sillUpUI;
  List<Ref<Node>> pages;
  Ref<Sprite> pageTitleTxt;
  Ref<ToggleGroup> m_ButtonGroup;

  ModuleType m_CurModuleType = ModuleType::PlayerAttrsInfo;
  int m_secondType = 0;
  bool m_isOpenHighSillUp = false;
  Ptr<PlayerProperty> m_Property;
};

}  // namespace kelm
