// A cart that a player or a guild escorts. It wears a marker for those near it, offers its owner a speed-up, and tells
// the escort run where it is and how long it has moved.
#pragma once

#include "base/Any.h"
#include "world/actors/monsters/Monster.h"

namespace kelm {

class Effect;
class EscortItem;
class MainBtnTipsParam;
enum class MainBtnState;
struct GuildescortEscortConfig;

class EscortActor : public Monster {
 public:
  // The seconds that the current run has moved since its last quick-time event. The run resets it.
  static inline float qteTime = 0;

  void ReSet() override;
  bool Update() override;
  void newCreateToScene() override;
  void Selected(bool needMove) override;
  void OnDeadLogic(bool already) override;

  bool isOwnEscort() const;
  bool isGuildEscort() const;
  bool isMyAllEscort() const;
  // After a change of attributes, which may have restarted the speed-up's cool-down.
  void UpdateEscortAttri();

 protected:
  Ptr<sp2dTopInfo> creatTopInfo() override;

 private:
  // The run that is under way, if this is the player's cart or the guild's.
  Ptr<EscortItem> MyRun() const;
  void AdvanceQuickTimeEvent(EscortItem& run);
  bool HasArrived(const EscortItem& run);

  Ref<Effect> ShowEffect(std::string_view effectName, float seconds);
  std::string_view MarkerName(const GuildescortEscortConfig& row) const;
  void UpdateMarker(const GuildescortEscortConfig& row, float thousandths);
  void RemoveEffect();

  void UpdateButton(const GuildescortEscortConfig& row, float thousandths);
  // Without `isAdd`, only if the speed-up has been used since the button was last set up.
  void AddBtn(bool isAdd);
  void RemoveBtn();
  void Callback();
  void BtnClickCallback(const Any& parameter, MainBtnState state);

  Ref<Effect> m_marker;
  Ptr<MainBtnTipsParam> mainBtnTipsParam;
  uint32_t lastSetTime = 0;
  bool isEscortBtn = false;
};

}  // namespace kelm
