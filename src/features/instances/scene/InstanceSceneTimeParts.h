// The two parts that a goal panel of an instance holds: the time left, and the count-down to the next wave.
#pragma once

#include "base/Ref.h"
#include "core/time/TimeUnit.h"
#include "engine/scene/Component.h"

namespace kelm {

class ArenaLeftTimeUI;
class sp2dUILabel;

class InstanceSceneLeftTimeBaseUI : public Component {
 public:
  void ShowTime();
  void ShowLeftTime();
  void InstanceRetn(const Any& change);

  int leftTime = 0;

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnPaused(bool paused);

  Ref<sp2dUILabel> timeObj;
  Ref<ArenaLeftTimeUI> startTime;  // may be absent
  Ref<TimeUnit> timer;
};

class InstanceSceneWaveBaseUI : public Component {
 public:
  void WaveRetn(const Any& change);
  void ShowLeftTime();

  int leftTime = 0;

 private:
  void OnShown() override;
  void OnHidden() override;
  void Restart();
  void Stop();

  Ref<sp2dUILabel> timeObj;
  Ref<sp2dUILabel> waveObj;
  Ref<Node> monsterShowObj;
  Ref<TimeUnit> timer;
};

}  // namespace kelm
