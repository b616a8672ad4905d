// The guild practice: the fight attributes that the player trains in the guild college, on two pages (common and
// high) behind tabs, a button per practice type, and beside the list the panel of the chosen one. It is the
// character window's refinement page, and a window of its own.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class ItemContainer;
class ManufacturingButtonItem;
class ManufacturingCommonFightInfo;
class ManufacturinghighFightInfo;
class ToggleGroup;

class WinMakeSkillParam : public IWinParam {
 public:
  int parentType = 0;  // 2 in the character window
  int m_Type = 0;
  int truingType = 1;  // the page: 1 common, 2 high
};

class ManufacturingSkillUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;
  // What the character window calls for its page.
  void OpenBindDate(const Ptr<IWinParam>& param);
  // Shows the buttons of the page; the arguments are not read.
  void BindData(int childType, int page);
  void SelIndex(int index, const Any& entry);
  void BindInfoData(int childType, int page);
  void RefreshData(const Any& argument);
  void OnClickGroupChangedBtn();
  void OnClickCloseBtn();
  void OnClickProficientBtn();
  void StartRefinementClick();
  void PauseRefinementClick();

  int mainType = 0;
  Ref<ToggleGroup> group;
  Ref<ItemContainer> container;
  Ref<ManufacturingCommonFightInfo> commonInfo;
  Ref<ManufacturinghighFightInfo> highInfo;
  Ref<Button> closeBtn;  // hidden where the window is a page of another

  int Page() const { return m_page; }
  int CurrentType() const { return m_currentType; }

 private:
  // Takes the page's buttons, and the first one's type; with none, no panel shows.
  void TakeButtons();
  void HidePanels();

  int m_page = 0;
  List<Ptr<ManufacturingButtonItem>> m_practiceBtnDatalist;
  int m_currentType = 0;
  int m_currentSel = 0;
};

}  // namespace kelm
