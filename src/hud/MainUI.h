// The main screen: the spine on which its panels hang. It only decides which of them are shown; each feeds itself.
// The handlers of the feature buttons are defined in MainUIButtons.cpp.
#pragma once

#include "base/Signal.h"
#include "ui/framework/IWin.h"

namespace kelm {

class DuplicateMainUI;
class FightUI;
class MainEntryUnlockEffect;

class MainUI : public IWin {
 public:
  enum class PlayerState { Normal, AutoFighting };

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void Register() override;

  // True shows the first layer, the ordinary display, and false the second, the character menu.
  void HandlerActive(bool first);
  bool IsSecondLayerShown() const;
  void CloseSecondLayer();
  void PlayerIconClickEvent();

  bool IsTopShow() const { return m_IsTopShow; }
  void ScrollTopMenu();
  void TopMuneSwitchClickEvent();

  void SetPlayerState(PlayerState state);
  void ShowUIByScene();
  void ShowWaitOpen();
  void ShowUninto();

  // The top menu and the shortcuts.
  void WelfareClickEvent();
  void OperateClickEvent();
  void ActivityClickEvent();
  void ShopClickEvent();
  void WelfareMallClickEvent();
  void ArenaClickEvent();
  void RankClickEvent();
  void StrengthTipClickEvent();
  void RechargeActivityClickEvent();
  void TodayLimitClickEvent();
  void FirstRechargeClickEvent();
  void GMClickEvent();
  void FriendClickEvent();
  void GoToLevelClickEvent();
  void GoToCampClickEvent();
  void SaleClickEvent();
  void SmithingClickEvent();
  void StarSoulOpenEvent();
  void SevenDaysEvent();

  // The character menu.
  void RoleBtnEvent();
  void EquipBtnEvent();
  void RideBtnEvent();
  void SkillBtnEvent();
  void FuYeBtnEvent();
  void AchieventBtnEvent();
  void CampBtnEvent();
  void SportsBtnEvent();
  void EmailEvent();
  void SetBtnEvent();
  void GuideBtnEvent();
  void GuildBtnEvent();

  // These only say that the feature is not open yet.
  void VipBtnClickEvent();
  void BuyTiLiClickEvent();
  void BuyGoldClickEvent();
  void BuyDiamondClickEvent();
  void DisCountClickEvent();
  void RechargeClickEvent();
  void OkClickEvent();
  void GoToUnionClickEvent();
  void GeniusClickEvent();
  void MercenaryClickEvent();
  void SidelineClickEvent();
  void DailyBtnEvent();
  void DressBtnEvent();
  void BecomeStrongEvent();
  void PKBtnEvent();
  void RechargeEvent();

  // Where features put effects that cover the screen.
  static inline Ref<Node> mainEffectObj;
  // The character menu has been opened from the portrait.
  Signal<> OnUIOpened;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void AwaitParts();
  void UISceneRes(const Any& show);
  void SevenDays(const Any& unused);
  void SetTopMenuState(const Any& unused);
  void ScrollTopMenuComplete();
  static void SetObjsActive(const List<Ref<Node>>& nodes, bool active);

  Ref<Node> m_FristLayer;
  Ref<Node> m_SecondLayer;
  Ref<Node> commonSceneUI;
  Ref<DuplicateMainUI> dupSceneUI;
  Ref<Node> m_instanceSettings;  // In an instance, the way to the settings and out.
  Ref<Node> uiEffectObj;
  Ref<Node> sevenDaysObj;
  Ref<FightUI> m_FightUI;
  bool lastSecondeLayer = false;

  Ref<Node> m_TopMiddleScrollContent;
  Ref<Node> m_TopMenuSwithObj;
  Ref<Node> m_TopTargetPoint;  // Where the content goes when the menu shuts.
  Ref<MainEntryUnlockEffect> topmenuEfx;
  std::optional<Vec3> m_TopInitPos;  // Local, so that it outlasts a change of the screen's shape.
  double m_TopLastClickTime = 0;
  float m_LimitTime = 0.1f;
  float m_ScrollTime = 0.5f;
  bool m_IsTopShow = true;

  List<Ref<Node>> m_HideFightingObjs;
  List<Ref<Node>> m_HideNormalObjs;
  PlayerState m_CurState = PlayerState::Normal;
};

}  // namespace kelm
