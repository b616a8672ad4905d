// The cloud train's panel inside its dungeon: the time left, the wave, the monsters down or the wave's boss in an
// info panel that slides aside, the announcements of a new wave and of a boss, and the tips that the time is running
// out and that it is over.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Math.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
class sp2dUILabel;

class CloudTrainDup : public SBasePanel {
 public:
  enum class TipType { None = 0, Next = 1, Boss = 2, Over = 3, Coming = 4, Result = 5 };

  static constexpr float TweenTime = 0.5f;
  static constexpr float kSlide = 300;  // how far the info panel moves aside
  static constexpr int kResultTicks = 4;

  void HideAll();
  void InitCloudWaveInfo();
  void BtnArrowEvent();
  void InfoPanelOpen();
  void InfoPanelClose();
  uint32_t GetRealLeftTime() const;
  void Event(const Any& data);
  void StartNext();
  void StartBoss();
  void StartOver();
  void StartResult();
  void NextWaveTimeEvent();
  void CountDownTime();
  bool IsInfoPanelOpen() const;

  Ref<Node> OverTip;
  Ref<sp2dUILabel> OverSecondsTip;
  Ref<Node> ResultTip;
  Ref<sp2dUILabel> NextSecondsTextMesh;
  Ref<Node> BtnArrow;
  Ref<Node> InfoPanel;
  Ref<sp2dUILabel> LWave;
  Ref<sp2dUILabel> LMonster;
  Ref<sp2dUILabel> LBoss;
  Ref<sp2dUILabel> LTime;
  std::string LWaveStr;
  std::string LMonsterStr;
  std::string LBossStr;
  std::string LTimeStr;
  TipType CurrentTipType = TipType::None;
  int NextTime = 0;
  int ResultTime = kResultTicks;
  Vec3 InfoPanelOriginalPos{0};

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  void OnShown() override;
  void OnHidden() override;
  void Update() override;
  void SetArrowMirrored(bool mirrored);
  std::string BossName(uint32_t monsterId) const;
};

}  // namespace kelm
