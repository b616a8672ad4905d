// The festival's top-up rate: the player opens the offer and the server draws a rate; for a day after the opening,
// and not beyond the festival's end, the next top-up earns present diamonds at that rate. The rate can be drawn
// again for diamonds a few times, the purchase window is a press away, and the present is claimed once earned.
#pragma once

#include <cstdint>
#include <string>

#include "features/welfare/festival/FestivalPage.h"
#include "protocol/Forward.h"

namespace kelm {

enum class AlertReturnType;
class Button;
class Node;
class Sprite;
class sp2dUILabel;
class UIEffect;

class FestivalRecharge : public FestivalPage {
 public:
  void ShowStep1();
  void ShowStep2();
  void SetTimeView(const ProtoBuf::FestivalRechargeProto& info, int totalCount);
  void CountDownTime();
  void StartCountDown();
  void CancelCountDown();
  void OpenRateEvent();
  void RefreshRateEvent();
  void ConfirmEvent(AlertReturnType answer);
  void RechargeEvent();
  void GetEvent();
  void PlayEffect();
  void DestroyEffect();

 protected:
  void Initialize() override;
  void InitComponent() override;
  void OnHidden() override;

 private:
  Ref<Button> BOpen;
  Ref<Button> BRefresh;
  Ref<Button> BGet;
  Ref<Button> BRecharge;
  Ref<sp2dUILabel> LRefreshCost;
  Ref<sp2dUILabel> LPresentDiamond;
  Ref<sp2dUILabel> LDownTime;
  Ref<Sprite> LeftTitleBg;
  Ref<sp2dUILabel> LTitleDes;
  Ref<sp2dUILabel> LBottleDes;
  Ref<sp2dUILabel> LRate;
  Ref<Node> LUnknow;
  Ref<sp2dUILabel> LRefreshCount;
  Ref<Node> RefreshDes;
  Ref<Node> RefreshDiaImg;
  Ref<sp2dUILabel> LRecharged;
  Ref<sp2dUILabel> LOver;
  uint32_t mInitLeftTime = 0;
  uint32_t mInitTime = 0;
  std::string refreshCountStr;
  std::string rateStr;
  std::string efxPath = "Efx_festival_zhekou";
  int RefRateCost = 0;
  Ref<UIEffect> m_effect;
};

}  // namespace kelm
