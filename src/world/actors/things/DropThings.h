// An item, a piece of equipment or gold that lies on the ground. Its actor id is its `serverID`.
#pragma once

#include "protocol/World.h"
#include "world/actors/things/Things.h"

namespace kelm {

// Whose a drop is. From Private on, `dropTypeList` holds the ids of the owners.
enum class DropType { Alone = 1, Public, Private, Team, Camp, Union };

class DropThings : public Things {
 public:
  bool OnLoadComplete(const Ref<Node>& model) override;
  void ReSet() override;

  void SetNetDataThings(const CreaturesCreateData::Drop& drop);
  // Under "Scene/".
  void SetThingsPath(const std::string& path);
  // Whether it is worth picking up, by the player's settings.
  bool VerifyPickUp() const;
  // It has a plate and a glow.
  bool IsPrecious() const;
  std::string Icon() const;

  int quality = 0;
  DropType dropType = DropType::Alone;
  List<uint64_t> dropTypeList;
  int dropTime = 0;       // In the server's seconds.
  int protectedTime = 0;  // Milliseconds.
  bool hasSend = false;   // It has been asked for, and there is no answer yet.

 protected:
  void Assemble() override;

 private:
  void ShowGlow();

  Ptr<DisplayObject> effect;
};

}  // namespace kelm
