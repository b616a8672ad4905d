// Another player's plate. Its "heat" bar stands in for the health bar of one whom the main player may strike back at.
#pragma once

#include <cstdint>
#include <optional>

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

// What a refresh decides for another player's plate. A part left empty stays as it stands.
struct PlateLook {
  std::optional<bool> shown;
  std::optional<bool> heated;
  std::optional<TopInfoState> state;

  bool operator==(const PlateLook&) const = default;
};

class sp2dTopInfoRemoterPlayer : public sp2dTopInfoHuman {
 public:
  void OnInit() override;
  bool UpdateHp() override;
  // Reads the owner's name anew, with the rest.
  bool UpdateName() override;
  // The refresh of a crowd: a plate whose look stays as it last set it is not visited further. A change of the
  // owner's name comes with a refresh of the owner's own, above.
  bool UpdateName(const OtherPlayerNames& names);
  // Asks for the memory that UpdateName reads, ahead of a refresh of many plates.
  void Prefetch() const;
  void ShowBeatBack(bool show) override;
  void SetDefaultView() override;
  void SetHeatState(bool heated);

 protected:
  void onInitShow() override;
  void OnSetVisible(bool visible) override;

 private:
  void SetDefaultView(const OtherPlayerNames& names, bool teamMember);
  PlateLook DefaultLook(const OtherPlayerNames& names, bool teamMember) const;
  void Show(const PlateLook& look);

  PlateLook m_look;  // Good while m_lookKept.
};

}  // namespace kelm
