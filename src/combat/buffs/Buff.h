// One live instance of a bag: it waits out its delay, shows the bag on its receiver, and ends itself when its time is
// up.
#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "config/Row.h"

namespace kelm {

class Actor;
class Effect;
struct SkillBuffConfig;

class Buff : public Object {
 public:
  // Times are milliseconds.
  void Init(uint32_t instId, const Row<SkillBuffConfig>& bag, uint64_t continuance, uint32_t delay,
            const Ref<Actor>& receiver);
  // Takes everything that it shows off the receiver, and cancels its timers.
  void StopEffect();

  const Ref<Actor>& GetRecver() const { return mRecver; }
  bool HoldsIce() const { return m_iced; }

 private:
  void StartEffect();
  void PlayEffect();
  void SelfStopBuff();
  bool Freezes() const;

  uint32_t mBuffStateBagInstId = 0;
  Row<SkillBuffConfig> mSkillBuffConfig;
  float m_seconds = 0;
  Ref<Actor> mRecver;
  uint64_t ReceiverId = 0;
  Ref<Effect> mEffect;
  bool m_iced = false;  // Its freeze put ice on the receiver.
};

}  // namespace kelm
