// A button for talking to a character or doing a task's timed action. Only the developer console shows it.
#pragma once

#include "config/Row.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

class ActionMenuScript;
class ProgressBar;
class Sprite;
class sp2dUILabel;

struct ButtonButtonConfig;

enum class enumActionMenuType { None, Task, NPC };

class ActionMenuUI_bak : public UIprefabData<ActionMenuUI_bak, ActionMenuScript> {
 public:
  // No row hides it.
  void SetData(const Row<ButtonButtonConfig>& cfg, uint64_t id, enumActionMenuType t);
  void SetNPCtalk(uint64_t npcId);
  void SetTaskButton(uint64_t btnId, uint64_t taskid);

  Row<ButtonButtonConfig> config;
  enumActionMenuType type = enumActionMenuType::None;
  uint64_t uid = 0;  // Of the task or the character.

 private:
  void Offer(uint64_t id, enumActionMenuType t);
  void onUpdateData() override;
};

class ActionMenuScript : public UIPrefabScript {
 public:
  void SetData(const ActionMenuUI_bak& menu);
  void onClick();

 private:
  enum class Phase { Idle, Animating, Timed };

  void Update() override;
  void AdvanceTimedAction();
  void callback();

  Ref<Sprite> icon;
  Ref<sp2dUILabel> iconName;
  Ref<ProgressBar> progress;
  Ref<sp2dUILabel> desc;
  float totalTime = 0;
  float passTime = 0;
  Phase istart = Phase::Idle;
};

}  // namespace kelm
