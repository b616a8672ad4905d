// The parts of a head plate. Each template has those that its plate class uses.
#pragma once

#include <optional>
#include <string>

#include "base/Color.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

namespace kelm {

class Effect;
class GuildBadge;
class ProgressBar;
class sp2dUILabel;
class Sprite;
class TopTimeInfo;
class UITable;

class PlayerTopInfo : public Component {
 public:
  void hideAll();
  void ReSet();
  // The whole view.
  void Show(bool shown);
  void SetHeatState(bool heated);
  void UpdateSpecialTable();
  // Shows with the next frame, so that of several changes in one only the last is laid out.
  void SetUpdateData(std::string_view name, Color color, std::string_view hpSprite);
  // At once, as plain text, and keeping the label's alpha.
  void ShowName(std::string_view name, Color color);
  void ShowMarkedUpName(std::string_view markup);
  // Qualities from 1 to 5 have an effect.
  void SetEfx(uint32_t quality);

  Ref<sp2dUILabel> nameObj;
  Ref<ProgressBar> hpProgressBar;
  Ref<ProgressBar> heatBackProgressBar;
  Ref<ProgressBar> mpProgress;
  Ref<Sprite> campSign;
  Ref<sp2dUILabel> titleName;
  Ref<Node> specialTitle;
  Ref<UITable> specialTable;
  Ref<TopTimeInfo> titleTime;
  Ref<Sprite> worldBoss;  // Marks the cursed.
  Ref<GuildBadge> guildBadge;
  Ref<Node> efxAnchor;
  Ref<Sprite> m_sign;           // An NPC's task sign.
  Ref<ProgressBar> hpProgress;  // An escort's.
  Ref<sp2dUILabel> hpTxtObj;
  Ref<ProgressBar> monsterHpProgressBar;
  Ref<Sprite> monsterIcon;

 private:
  void Update() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;
  void SetName(std::string_view name, Color color);

  // The heat state last shown. Only SetHeatState shows or hides those two parts, and a refresh of a crowd asks most
  // plates for the state they already have, so their nodes are not visited then.
  std::optional<bool> m_heated;
  // Whether the view stands shown, likewise known after the first call.
  std::optional<bool> m_shown;
  bool dirty = false;
  // The label and bar show the data last set, and nothing since.
  bool m_dataShown = false;
  std::string tname;
  Color tcolor;
  std::string tsprite;
  Ref<Effect> efx;
  uint32_t m_efxQuality = 0;
  // The plates that stand shown, for PlateSpacing.
  Roster<PlayerTopInfo> m_listing;
};

}  // namespace kelm
