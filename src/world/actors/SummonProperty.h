// A summoned creature's record. Its speed is numbered like a monster's.
#pragma once

#include "world/actors/ActorProperty.h"

namespace kelm {

struct SkillSummonConfig;

class SummonProperty : public ActorProperty<SkillSummonConfig> {
 public:
  Any getConfig() const override;
  void SetConfigId(int rowId) override;
  uint32_t uspeed() const override;

 protected:
  bool OnSetConfig(const Row<SkillSummonConfig>& row) override;
};

}  // namespace kelm
