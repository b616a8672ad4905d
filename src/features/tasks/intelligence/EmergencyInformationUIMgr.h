// The urgent intelligence window: the rewards of every quality, the item of the present quality, the hand-ins left,
// and the two buttons that take the intelligence and that re-roll its quality after a prompt on the main screen. Both
// close the window before they ask; the server's reply opens it again.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

class BaseItemUi;
class Button;
class EmergencyInfoListUIItem;
class ListItemContainer;
class MainBtnTipsParam;
class sp2dUILabel;
enum class MainBtnState;

class EmergencyInformationUIMgr : public IWin {
 public:
  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;

  void UpdateUI();
  // An intelligence task is held.
  bool HasGetEmergencyInformationTask() const;
  bool HasCompleteAllInfoTask(bool showMsg) const;
  bool HasInfoInBag(bool showMsg) const;
  void OnChangeInfoBtn();
  void OnGetInfoBtn();
  void OnCloseBtn();
  void MainBtnCallback(const Any& obj, MainBtnState state);
  void HideRefreshEffect();

  Ref<sp2dUILabel> m_tips;
  Ref<Button> m_closeBtn;
  Ref<Button> m_changeInfoBtn;
  Ref<Button> m_getInfoBtn;
  Ref<ListItemContainer> m_listContainer;
  Ref<BaseItemUi> m_info;
  Ref<Node> m_infoRefreshEffect;
  Ref<sp2dUILabel> m_leftTimesCount;

  int initInfoItemId = 180121208;
  List<Ref<EmergencyInfoListUIItem>> uiitems;  // the rows of the last drawing

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Ptr<MainBtnTipsParam> mainBtnTipsParam;
};

}  // namespace kelm
