// The daily adventure: the primary adventure with its normal rewards beside the advanced one, which needs an
// adventure item and gives more. A choice asks for the daily task, closes the window and offers to start the task.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class CurrencyItemUI;
class SlicedSprite;
class Sprite;
class sp2dUILabel;

class TaskUI_109_UIMgr : public IWin {
 public:
  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;

  void UpdateUI(const Ptr<IWinParam>& param);
  // Whether an adventure item is in the bag; without one, showLink offers the mall page that sells it.
  bool CanGetAdvanceAdventure(bool showLink);
  void AdjustifyLeftIndent(const Ref<Node>& block, const Ref<SlicedSprite>& reference);
  void OnSelectPrimaryAdventure();
  void OnSelectAdvanceAdventure();
  void OnCloseBtn();
  void OnGet();

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void Register() override;
  void ColourAdvanceCost();

  Ref<sp2dUILabel> m_exp_normal;
  Ref<sp2dUILabel> m_exp_advance;
  Ref<CurrencyItemUI> m_money_normal;
  Ref<CurrencyItemUI> m_money_advance;
  Ref<SlicedSprite> m_rewardBg_normal;
  Ref<SlicedSprite> m_rewardBg_advance;
  Ref<sp2dUILabel> m_advanceCost;
  Ref<Sprite> m_rewardSprite;
  Ref<Button> m_primaryBtn;
  Ref<Button> m_advanceBtn;
  Ref<Button> m_closeBtn;
  float _rewardLeftJustify = 13;
};

}  // namespace kelm
