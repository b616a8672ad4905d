// The query window: another character's sheet with its figure, worn equipment and attributes, as the server tells it,
// or an arena robot's, made from its table row.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class PlayerAttrControlUI;
class PlayerDetailsInfoUI;
class QueryInfoItem;

class QueryMainUI : public IWin {
 public:
  bool Init() override;
  bool UnInit() override;
  void Open(const Ptr<IWinParam>& param) override;
  void ReShow() override;
  void Close() override;

  void ShowPlayerInfo();
  void ShowPetInfo();
  void OnclickPlayerEvent();
  void OnclickPetEvent();
  void CloseUI();

 private:
  void Register() override;
  void UnRegister() override;
  void QueryCallback(const Any& data);

  Ref<PlayerDetailsInfoUI> detailsInfoUI;
  Ref<PlayerAttrControlUI> attrisInfoUI;
  Ptr<QueryInfoItem> m_queryInfo;
};

}  // namespace kelm
