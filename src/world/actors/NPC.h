// A character that greets the main player and can be talked to. What it says is NpcLogic's business.
#pragma once

#include "world/actors/Actor.h"

namespace kelm {

class NPC : public Actor {
 public:
  void ReSet() override;
  int GetConfigId() const;

  using Actor::UpdateBubbleData;
  void UpdateBubbleData() override;
  void ToRun() override;
  void ToSkill(enumActorState state) override;

  // With `needMove` the main player walks here first.
  void Selected(bool needMove) override;
  // By the talk button.
  void selectByTips();
  // Greets a player of that camp, if it is near and has not just been greeted.
  void jingli(uint32_t camp);

 protected:
  void Assemble() override;
  void OnInit() override;
  Ptr<sp2dTopInfo> creatTopInfo() override;

 private:
  void onSelectScene();
  bool IsHurrying() const;

  double jlTime = -kInfinity;  // The real time of the last greeting.
};

}  // namespace kelm
