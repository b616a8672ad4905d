// A skill's hits on their way to the server and back: the caster's client reports whom it touched, and every client
// shows what the server made of that.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "protocol/Forward.h"

namespace kelm {

class Actor;
class SkillDB;

struct CSkillHurtData {
  uint64_t attackerId = 0;
  Vec3 atkpos{0};
  int skillid = 0;
  List<uint64_t> allTargets;
  int index = 0;  // The hits of this cast so far.
};

class SkillHurt : public Object {
 public:
  explicit SkillHurt(Ptr<SkillDB> skilldb);

  // Also without targets.
  void HurtBalance(const CSkillHurtData& hurtdata) const;
  void NetHurtBalance(const UseSkillResult& skillResult) const;

 private:
  bool IsHelpful() const;
  void ShowImpact(const Ref<Actor>& target, int turn) const;
  void ShowImpactEffect(const Ref<Actor>& target, const std::string& path, int slot) const;
  // Answers whether the target may flinch.
  bool React(const Ref<Actor>& target, bool dies) const;
  // Answers whether any of them is damage.
  bool ShowNumbers(const Ref<Actor>& caster, const Ref<Actor>& target, const List<DigPerfor>& numbers) const;
  void SteerAutoFight(const Ref<Actor>& player, bool hitSomething) const;

  Ptr<SkillDB> mSkillDB;
};

}  // namespace kelm
