// The escort NPC's first view for a president or vice-president: an own run or a guild run, each while its activity
// runs.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class EscortGuildUI;
class EscortOwnUI;
class sp2dUILabel;

class EscortPresidentUI : public Component {
 public:
  void SetData();
  void ownBtn_OnClick();
  void guildBtn_OnClick();
  // The row list's back button leads here again.
  void backRetn();

  Ref<sp2dUILabel> txtObj;
  Ref<Node> guildBtn;
  Ref<Node> ownBtn;
  Ref<EscortOwnUI> ownUI;
  Ref<EscortGuildUI> guildUI;

 private:
  void OnCreated() override;
  void OnShown() override;
};

}  // namespace kelm
