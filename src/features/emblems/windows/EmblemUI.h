// The emblem window: four module tabs (inlay, strengthen, melt, rebirth) over the slot, attribute, compose, fusion and
// reborn panels, and the fight power of every inlaid emblem. The panels act through EmblemMgr; the window keeps which
// slot is chosen and which one the last request named, so that the slot panel plays its effects on that slot.
#pragma once

#include "base/List.h"
#include "features/emblems/EmblemLibrary.h"
#include "ui/framework/IWin.h"

namespace kelm {

class EAttributeUI;
class EInlayUI;
class EIntensityUI;
class ESlotUI;
class EmblemCompose;
class EmblemFusion;
class EmblemReborn;
class Sprite;
class ToggleGroup;
class sp2dUILabel;

class EmblemUI : public IWin {
 public:
  using EModuleType = EmblemLibrary::EModuleType;

  // The title sprite of each page.
  static constexpr const char* m_title[] = {"duanzao_xiangqz", "wenzhang_qiangh_bt", "wenzhang_rongl_bt",
                                            "wenzhang_chongs_bt"};

  bool Init() override;
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void OnClickCloseBtn();
  void OnClickGroupBtn(const Ref<ToggleGroup>& group);
  void ComposeClicked();

  void ShowModule();
  void ShowPage(int index);
  // Chooses the slot of the grade on show that the module starts from.
  void SelSlot();
  // The chosen slot changed: the page that works on it redraws.
  void ClickSel();
  void ShowAllEmbelemAttr();

  // The grade tab of the slot panel.
  int index() const;
  void set_index(int grade);
  // The chosen cell of the grade's slot list, -1 for none.
  int selSlotIndex() const;
  void set_selSlotIndex(int cell);

  EModuleType m_curModule = EModuleType::EInlay;
  int selSlotID = 0;
  int lastSlotID = 0;

  const Ref<ESlotUI>& slotPanel() const { return slotUI; }
  const Ref<EmblemCompose>& composePanel() const { return composeUI; }
  const Ref<EmblemFusion>& fusionPanel() const { return fusionUI; }
  const Ref<EmblemReborn>& rebornPanel() const { return rebornUI; }
  const Ref<EInlayUI>& inlayPanel() const { return m_inlayUI; }
  const Ref<EIntensityUI>& intensityPanel() const { return m_intensityUI; }

 private:
  void Register() override;
  void OnEmblem(const Any& change);
  void SelectTab(int tab);
  void ShowPanels(bool slots, bool attributes, bool compose, bool fusion, bool reborn);

  Ref<ToggleGroup> m_btnGroup;
  Ref<EAttributeUI> m_attributeUI;
  Ref<EInlayUI> m_inlayUI;
  Ref<EIntensityUI> m_intensityUI;
  Ref<Node> m_disintegrateUI;
  Ref<Node> m_rebrithUI;
  Ref<ESlotUI> slotUI;
  Ref<EmblemCompose> composeUI;
  Ref<EmblemFusion> fusionUI;
  Ref<EmblemReborn> rebornUI;
  Ref<Sprite> m_pageTitleTxt;
  Ref<sp2dUILabel> powerValue;
  Ref<sp2dUILabel> powerValue1;
  Ref<sp2dUILabel> powerValue2;

  List<Ref<Node>> m_pages;
  // The tab group announces changes made by code too; only the player's count while this is set.
  bool m_hearsTabs = false;
};

}  // namespace kelm
