// The first stage of a cast: it keeps what the cast aims at, and tells what kind of aim the skill needs.
#pragma once

#include <cstdint>
#include <optional>

#include "base/List.h"
#include "base/Math.h"
#include "base/Object.h"

namespace kelm {

class ICastSkillStage : public Object {
 public:
  virtual void EnterStage() = 0;
  virtual void ExitStage() = 0;
  virtual void Prepare() = 0;
  virtual void Dispose() = 0;

  // Without a list the targets stay as they are.
  virtual void SetParam(const std::optional<List<uint64_t>>& multi, Vec3 selpos) = 0;
  // The stage's own list, which some searches add to.
  virtual List<uint64_t>& GetParamActor() = 0;
  virtual Vec3 GetParamPos() const = 0;

  // At most one of these is true.
  virtual bool NeedSelectActor() const = 0;
  virtual bool NeedSelectPoint() const = 0;
  virtual bool NeedSelectDirection() const = 0;
  virtual bool NeedSelectPointScopeActors() const = 0;
  virtual bool NeedSelfScope() const = 0;
  virtual bool NeedSelf() const = 0;
  virtual bool NeedMultiPoint() const = 0;
};

}  // namespace kelm
