// The timer of a gathering or a dig: it fills a bar over its run and calls out three moments of it, each once per
// start. A cut-short run calls its end at once.
#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dFilledSprite;

class CollectTimer : public Component {
 public:
  void SetDurationTime(float time) { m_DurationTime = time; }
  // Every start arms the three moments again.
  void SetWorking(bool flag);
  bool GetWorking() const { return m_IsWorking; }
  // A null sprite keeps the one set before.
  void SetFillSprite(const Ref<sp2dFilledSprite>& sprite);
  // Stops and rewinds the run, then calls its end; the moments already called stay called.
  void Interupt();
  // The quarter of the run reached, 0 to 4.
  int GetCurrentTimeRidio() const;

  Delegate<void()> actionStart;  // when the run reaches actionTime
  Delegate<void()> actionDown;   // when the run reaches showTimeDown
  Delegate<void()> actionEnd;    // when the run reaches its duration
  float actionTime = 0;
  float showTimeDown = 0;

 private:
  void Update() override;

  float m_DurationTime = 0;
  float m_CurTime = 0;
  bool m_IsWorking = false;
  Ref<sp2dFilledSprite> m_FillSprite;
  // Each guards one call: hasStart the end's, hasDown the start's and hasEnd the down's.
  bool hasStart = false;
  bool hasDown = false;
  bool hasEnd = false;
};

}  // namespace kelm
