// What the records of all players share: the row of their profession and sex, and what is read from it.
#pragma once

#include "world/actors/ActorProperty.h"

namespace kelm {

struct RoleBornConfig;

class RoleProperty : public ActorProperty<RoleBornConfig> {
 public:
  Any getConfig() const override;
  uint32_t sex() const override;
  int audioAttacked() const override;
  int audioDead() const override;
  int audioRelive() const override;
  int walkAudioInterval() const override;
  int dlgModelOffsetX() const override;
  int dlgModelOffsetY() const override;
  int dlgModelScale() const override;

 protected:
  // Binds the row of the present profession and sex. If there is none, logs that after `logPrefix`.
  bool BindBornRow(std::string_view logPrefix);
};

}  // namespace kelm
