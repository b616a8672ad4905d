// The target panel. It hears of every selection, keeps the ring on the target, and drops one that is out of range.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "hud/panels/BuffIcons.h"
#include "world/actors/enumSceneSpriteType.h"

namespace kelm {

class ProgressBar;
class Sprite;
class sp2dUILabel;

class UISelectedActorInfo : public Component {
 public:
  // 0, or an id that no actor has, clears the target.
  void SetActor(uint64_t actorID);
  void Show(bool isShow);
  // A monster's health comes in `maxSection` bars of different colours, one on top of the other.
  void SetProgressValue(int maxSection, uint64_t currentHP, uint64_t maxHP, enumSceneSpriteType type, bool isEnemy);

  void HeadClicked();
  void OnClickBuffList();

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnShown() override;
  void OnHidden() override;
  void Update() override;
  void SelectedEvent(const Any& actorId);
  void BuffUpdateEvent(const Any& change);
  void ShowPlayer(const Ref<Actor>& target);
  void ShowMonster(const Ref<Actor>& target);
  void ShowCreature(const Ref<Actor>& target, const std::string& icon, Color nameColor, int sections);
  void ShowIdentity(const Ref<Actor>& target, const std::string& icon, Color nameColor);
  void SetNormal(float val);

  Ref<sp2dUILabel> Label_level;
  Ref<sp2dUILabel> Label_name;
  Ref<sp2dUILabel> Label_progress;
  Ref<sp2dUILabel> Label_num;
  Ref<ProgressBar> Progress_hp_front;
  Ref<ProgressBar> Progress_hp_back;
  Ref<Sprite> typeIcon;
  Ref<Node> BuffContainer;
  Ref<Node> Buff0;
  BuffIcons m_buffs;
  uint64_t TempId = 0;  // The target that is shown, even if the selection was cleared without an event.
};

}  // namespace kelm
