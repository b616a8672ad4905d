// Something to gather: a herb, an ore vein, a fishing spot, a corpse to skin, or an object that a task asks for.
// Its actor id is a local one; the server knows it by `serverID`.
#pragma once

#include "world/actors/things/CollectSkillType.h"
#include "world/actors/things/Things.h"

namespace kelm {

struct ThingCollectConfig;

// Who times the collecting: the server, or the client for an object that it has placed for a task.
enum class CollectTaskType { None, Collect, Task };

class NormalThings : public Things {
 public:
  void ReSet() override;
  void Destroy() override;
  bool OnLoadComplete(const Ref<Node>& model) override;

  void SetNetDataThings(int collectId, Vec3 position);
  void SetNetDataThings(const Row<ThingCollectConfig>& row, Vec3 position);
  // Under "Scene/". Empty for no model.
  void SetThingsPath(const std::string& path);

  Row<ThingCollectConfig> GetConfig() const;
  bool IsLifeSkillResource() const;
  bool IsTaskObject() const;
  bool IsWantedByTask() const;
  // A task object has a name and a marker only while a task wants it.
  void RefreshTaskSign();
  void SetThingsEffect(bool show);

  // The marker of a corpse.
  void CreateMonsterEffect();
  void ClearMonsterEffect();

  CollectTaskType collectTaskType = CollectTaskType::None;
  CollectSkillType m_enumThingsType = CollectSkillType::Medicinal;
  int sonType = 0;
  bool serverRefresh = false;  // The player has not begun on it since its data came.

 private:
  void ThingsEffect(bool show);

  bool task_res = false;
  Ref<Effect> monsterEffect;
};

}  // namespace kelm
