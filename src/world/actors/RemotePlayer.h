// Another player. It does only what the server relays, and a relayed skill is not cut short by relayed moves or hits.
#pragma once

#include "world/actors/Actor.h"

namespace kelm {

class RemotePlayer : public Actor {
 public:
  void ToRun() override;
  void ToIdle() override;
  void ToHurt() override;
  void ToWalkBack() override;
  void ToInvisible() override;
  void ToVisible() override;

 protected:
  void OnInit() override;
  Ptr<sp2dTopInfo> creatTopInfo() override;

 private:
  Ref<Actor> FindPet() const;
};

}  // namespace kelm
