// What collectables and drops share: they lie about with a name and a model, and have no record, states or skills.
#pragma once

#include <string>

#include "world/actors/Actor.h"

namespace kelm {

class Effect;

class Things : public Actor {
 public:
  void ReSet() override;
  void Destroy() override;
  bool isRelease() const override;
  // With `needMove` the main player walks up to it.
  void Selected(bool needMove) override;

  const std::string& ThingName() const { return thingName; }
  void set_ThingName(std::string text);
  void ShowTopInfo(bool show);
  // Refreshes the plate.
  void UpdateData() override;

  void CreateCollectEffect();
  void ClearCollectEffect();

  uint64_t serverID = 0;
  int configID = 0;
  float toDistance = 0;  // From the main player, along the ground, when the manager last looked.

 protected:
  static inline const std::string resBase = "Scene/";
  static constexpr float kEffectSeconds = 100;

  bool IsCreature() const override;
  void Assemble() override;
  Ptr<sp2dTopInfo> creatTopInfo() override;
  // Stands the loaded model on the ground, with the plate above it.
  void Settle();

 private:
  void SetName(const std::string& configName);

  std::string thingName;
  Ref<Effect> collectEffect;
};

}  // namespace kelm
