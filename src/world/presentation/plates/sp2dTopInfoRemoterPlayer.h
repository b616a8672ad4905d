// Another player's plate. Its "heat" bar stands in for the health bar of one whom the main player may strike back at.
#pragma once

#include <cstdint>

#include "world/presentation/plates/sp2dTopInfoHuman.h"

namespace kelm {

// What the names on other players' plates depend on besides their owners. It is the same for every plate, so a
// refresh of the whole crowd reads it once.
struct OtherPlayerNames {
  // The scenes that colour other players by a rule of their own, in the order in which they are tried.
  enum class Scene { Open, GuildCombat, CampWar, Duel };

  static OtherPlayerNames Now();

  Scene scene = Scene::Open;
  bool shown = false;     // The setting asks for them, and no NPC dialogue hides them.
  uint32_t ownGuild = 0;  // Read in a guild combat only.
  uint32_t ownCamp = 0;   // Read in a camp war only.
};

class sp2dTopInfoRemoterPlayer : public sp2dTopInfoHuman {
 public:
  void OnInit() override;
  bool UpdateHp() override;
  bool UpdateName() override;
  bool UpdateName(const OtherPlayerNames& names);
  void ShowBeatBack(bool show) override;
  void SetDefaultView() override;
  void SetHeatState(bool heated);

 protected:
  void onInitShow() override;
  void OnSetVisible(bool visible) override;

 private:
  void SetDefaultView(const OtherPlayerNames& names, bool teamMember);
};

}  // namespace kelm
