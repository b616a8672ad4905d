// A creature that the server places to be fought. It decides nothing: it shows its birth, its fight and its death, and
// clears its body away.
#pragma once

#include "world/actors/Actor.h"

namespace kelm {

struct MonsterMonsterConfig;

class Monster : public Actor {
 public:
  void ReSet() override;
  bool OnLoadComplete(const Ref<Node>& model) override;
  void newCreateToScene() override;
  void Selected(bool needMove) override;
  void _MoveStart(Movebase& mover, const List<Vec3>& path, int pathCount) override;

  bool InUseSkill() const override;
  // Walks, or chases if it goes faster than its row says.
  void ToRun() override;
  void ToHurt() override;
  void ToSkill(enumActorState state) override;
  void OnDeadLogic(bool already) override;
  // Sinks the body and then removes it. The time counts from the end of the fall.
  void TryDead(float animatorTime) override;

  // Its row. Every column is 0 or empty for a summon, which has none.
  const MonsterMonsterConfig& Config() const;

 protected:
  void OnInit() override;
  Ptr<sp2dTopInfo> creatTopInfo() override;

 private:
  bool IsSelectable() const;
  void Present(const std::string& effect, const std::string& triggers, int audioId);
  void ScheduleRemoval();
  void onAutoDestroy();
  void onAutoDestroy2();
  void RemoveBody();
};

}  // namespace kelm
