#include "features/bag/windows/UIPackage.h"

#include "engine/scene/Registration.h"
#include "features/bag/BagShowParam.h"
#include "features/bag/windows/PlayerBagUI.h"
#include "features/bag/windows/PlayerDetailsInfoUI.h"
#include "features/bag/windows/UIPackageParam.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(UIPackage, IWin, FIELDS(m_PlayerBag), OPTIONAL(m_Details), HANDLERS(btnClose_OnClick));

void UIPackage::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const Ptr<UIPackageParam> param = As<UIPackageParam>(winParam);
  ShowDetails(param ? param->EquipType : 0);
  m_PlayerBag->InitData(0, BagShowType::PlayerBag);
}

// The details panel keeps the tab that was chosen in it. The window is shown first, so that the panel can show its
// figure.
void UIPackage::ReShow() {
  IWin::ReShow();
  if (m_Details) {
    m_Details->InitData(GameData::playerProperty(), true, true);
    m_Details->ShowTabs(PlayerDetailsInfoUI::CurrentWorkEquipmentType);
  }
  m_PlayerBag->Reshow();
}

void UIPackage::ShowDetails(int equipType) {
  if (!m_Details) return;
  m_Details->InitData(GameData::playerProperty(), true, true);
  m_Details->ShowTabs(static_cast<FashionData::EquipmentType>(equipType));
}

void UIPackage::btnClose_OnClick() { UIMgr::Inst().Close(WinID::Package); }

}  // namespace kelm
