// The window in which a player who has died outside an instance sees why and what was lost, and chooses to get up at
// the relive point for free or where the death happened for an item or diamonds. When the count-down has run out the
// free relive is asked for, again and again, until the player lives.
#pragma once

#include <string>

#include "base/List.h"
#include "ui/framework/IWin.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class BaseItemUi;
class Button;
class Sprite;
class TimeUnit;
class sp2dUILabel;

class WildReliveUIMgr : public IWin {
 public:
  static constexpr int kInplaceRelive = 1;
  static constexpr int kFreeRelive = 2;
  static constexpr int kGuideRelive = 3;

  // Opens the window if the map lets the dead get up.
  static void tryOPen();
  // The type of the last relive asked for, which the revival reads.
  static inline int lastReliveType = 0;
  // The seconds of the next opening.
  static inline int reliveTime = 0;

  bool Init() override;
  bool UnInit() override;
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void Update() override;

  void LeaveAndRelive();
  void InplaceRelive();
  static void reliveRequest(int type, bool close);

 private:
  void InitInfo();
  void SetDeathInfo();
  void UpdateLeftTime();
  void UpdateGrayButton();
  void RequestRelive();
  void StartCountDown(float delay);
  void ShowSeconds();
  void StopTimers();
  void OnInplaceConfirmed(AlertReturnType answer);

  Ref<Button> m_leaveBtn;
  Ref<sp2dUILabel> m_leaveWait;  // while the relive point is grey, how long it stays so
  Ref<sp2dUILabel> m_reliveTip;
  Ref<Node> m_deathTip;
  Ref<Node> m_exileTIP;
  Ref<Node> m_deathDrop;
  List<Ref<BaseItemUi>> dropList;
  Ref<Node> m_listNode;
  Ref<sp2dUILabel> m_recoverTip;
  Ref<Button> m_inplaceReliveBtn;
  Ref<sp2dUILabel> m_inplaceRelive_cost;
  Ref<Sprite> m_inplaceRelive_icon;

  std::string initDeathTip;
  std::string diamondIconName;
  int inplaceReliveDiamond = 100;
  int inplaceReliveItemId = 180115033;
  std::string tip;
  Ref<TimeUnit> _timer;
  Ref<TimeUnit> _stopTimer;
  Ref<TimeUnit> _grayTimer;
  float timeRest = 0;
  int leaveWaitSeconds = 0;
};

}  // namespace kelm
