// The character window: the attributes, the skills, the godship and the refinement, behind a row of tabs. It only
// switches pages, checks that a page is unlocked and sets the title; each page belongs to its feature.
#pragma once

#include <array>
#include <string>

#include "base/List.h"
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
  bool UnInit() override;
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void SetModuleType(ModuleType module);
  void ShowPage(int index);
  void OnToggleChange();
  void ClosedUI();
  void TriggerCloseEvent();
  void ClickCloseBtnEvent();

 private:
  Ref<PlayerAttrControlUI> m_PlayerAttrControl;
  Ref<PlayerSkillInfoUI> m_playerSkillInfo;
  Ref<Node> m_godshipInfo;
  Ref<ManufacturingSkillUI> m_sillUpUI;
  Ref<Node> m_sillUpPage;
  List<Ref<Node>> pages;
  static constexpr std::array<const char*, 4> title = {"beibao_shuxbt", "beibao_jinbt", "beibao_tupbt",
                                                       "jingxiu_biaot_jx"};
  Ref<Sprite> pageTitleTxt;
  Ref<ToggleGroup> m_ButtonGroup;
  ModuleType m_CurModuleType = ModuleType::PlayerAttrsInfo;
  int m_secondType = 0;
  bool m_isOpenHighSillUp = false;
  Ptr<PlayerProperty> m_Property;
};

}  // namespace kelm
