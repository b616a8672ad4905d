// Another player. It does only what the server relays, and a relayed skill is not cut short by relayed moves or hits.
#pragma once

#include "world/actors/Actor.h"

namespace kelm {

class sp2dTopInfoRemoterPlayer;

class RemotePlayer : public Actor {
 public:
  // The plate, which is always the one for other players; null before Init.
  sp2dTopInfoRemoterPlayer* Plate() const;
  // Asks for the memory that holds the plate and the record, ahead of a scan over the crowd.
  void Prefetch() const;

  void ToRun() override;
  void ToIdle() override;
  void ToHurt() override;
  void ToWalkBack() override;
  void ToInvisible() override;
  void ToVisible() override;

 protected:
  void OnInit() override;
  Ptr<sp2dTopInfo> creatTopInfo() final;

 private:
  Ref<Actor> FindPet() const;
};

}  // namespace kelm
