// The bag list: the bag's items as a paged grid behind four tabs, with the grid count and the bag's buttons. It has no
// place of its own: each host opens it with a BagShowParam, and it moves under the host's anchor and takes the host's
// mode, which decides what is listed, which buttons show and what the tip of a tapped item offers.
#pragma once

#include "features/bag/BagShowParam.h"
#include "features/bag/windows/BagType.h"
#include "ui/framework/IWin.h"

namespace kelm {

class BagShowParam;
class BindPlayerBagData;
class Routine;
class ToggleGroup;
class UIRecyclePackage;
class sp2dUIGridView;
class sp2dUILabel;

class BagShowUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void ReShow() override;
  bool Init() override;

  void InitData();
  BagType GetCurType() const { return m_CurBagType; }
  BagShowType ShowType() const { return showType; }
  // False when that tab is already shown.
  bool SetCurBagType(BagType type);

  void ShowAllItems();
  void ShowEquipsInfo();
  void ShowCommInfo();
  void ShowArticlesInfo();

  int CurPageNum() const { return m_CurPageNum; }
  void SetCurPageNum(int page) { m_CurPageNum = page; }
  int MaxPageNum() const { return m_MaxPageNum; }
  void SetMaxPageNum(int pages) { m_MaxPageNum = pages; }
  void OnPageChg(int page);
  void SetPageNum(BagType type);
  int GetPageNum(BagType type) const;
  void HandlerPage(BagType type);
  void ResetPage();
  void GoToNextPage();
  void GoToLastPage();

  // The tip that a tapped cell opens, or nothing for the cell's own.
  Any TipsCallback(const Any& item, const Any& index);
  void SetSizeTip();
  void SetSizeTipVisible(bool visible);

  void RemindWaitOpen();
  void OpenRecyclePackage();
  void OpenWarehouse();
  void MaskObj_OnClick();
  void Lock();

 private:
  void Register() override;
  void UnRegister() override;
  void OnStarted() override;

  void ShowTab(BagType type);
  void Refresh(const Any& change);
  void RefreshAfterDress(const Any& change);
  void OnTipChosen(ItemOpType type, const Any& chosen);
  void OnRecycleLoaded(const std::string& path, const Any& loaded);
  Routine LockAfterAFrame();

  Ref<BindPlayerBagData> m_BindData;
  Ref<ToggleGroup> m_ButonGroup;
  Ref<Node> size_tip;
  Ref<sp2dUILabel> m_SizeTip;
  Ref<UIRecyclePackage> recycleUI;
  Ref<sp2dUIGridView> m_View;

  BagShowType showType = BagShowType::PlayerBag;
  BagType m_CurBagType = BagType::All;
  int m_MaxPageNum = 1;
  int m_CurPageNum = 1;
  int EquipPageNum = 0;
  int DailyPageNum = 0;
  int MaterialPageNum = 0;
  int TaskPageNum = 0;
  Ptr<BagShowParam> m_param;
  bool m_loadingRecycle = false;
};

}  // namespace kelm
