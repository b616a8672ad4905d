// The heads-up panel of the lost-city battle: the time left, the own side's score and the holding guild's badge. A
// click on it asks for the score board.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class GuildBadge;
class sp2dUILabel;

class UIGuildBattleMain : public SBasePanel {
 public:
  // The badge of the player's side, by its place in the guild's badge list; 0 until the first badge push.
  static inline int GuildBadgeId = 0;
  // The shown panel's UpdateBadge; nothing while none is shown.
  static inline Delegate<void()> UpdateBadgeAction;

  // Shows the panel again after the player's relive.
  void Visible();
  void UpdateBadge();
  void CountDownTime();
  void OnClick();

  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LScore;
  Ref<GuildBadge> Badge;
  std::string StrTime;

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnShown() override;
  void OnHidden() override;
  void Update() override;
  void OnMainScreen(const Any& shown);
};

}  // namespace kelm
