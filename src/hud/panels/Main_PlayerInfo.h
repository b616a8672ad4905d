// The player's own panel: portrait, level, health, mana, experience, fight power, PK sign and buffs.
#pragma once

#include "engine/scene/Component.h"
#include "hud/panels/BuffIcons.h"

namespace kelm {

// Forward declarations are enough because this header uses these types only through references,
// Ptr and Ref. Code that calls their members needs the full headers.
class PlayerProperty;
class ProgressBar;
class Property;
class Sprite;
class TextMesh;
class sp2dUILabel;

class Main_PlayerInfo : public Component {
 public:
  void ShowPlayerInfo(const Ptr<PlayerProperty>& property);
  // Only the numbers and the bars.
  void ShowPlayerInfos(const Property& property);

  void Main_PlayerInfo_OnClick();
  void OnClickStrengthen();
  void Main_PVP_OnClick();
  void OnClickBuffList();
  void CalendarClickEvent();
  void OnClickForum();

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  // The event arrives as an Any, so the signature does not show what it holds. Sender and handler
  // have to agree on the type.
  void PlayerInfoUpdate(const Any& property);
  void PkModeUpdate(const Any& notice);
  void OnTeamUpdate(const Any& unused);
  void BuffUpdateEvent(const Any& change);
  void ShowPkMode();
  void ShowFightPower();

  Ref<Sprite> m_HeadIconSprite;
  Ref<Sprite> m_StateSprite;
  Ref<sp2dUILabel> m_LvTxt;
  Ref<sp2dUILabel> m_HpTxt;
  Ref<sp2dUILabel> m_MpTxt;
  Ref<ProgressBar> m_HpProgressBar;
  Ref<ProgressBar> m_MpProgressBar;
  Ref<Sprite> m_ExpBg;
  Ref<Sprite> m_ExpProgress;
  Ref<Node> m_ExpEndIcon;
  Ref<TextMesh> fight;
  Ref<Node> headfighting;
  Ref<Node> leaderFlag;
  Ref<Node> strengthenIcon;
  Ref<Node> btnForum;
  Ref<Node> BuffContainer;
  Ref<Node> Buff0;
  // Held by value, so BuffIcons.h has to be included above instead of a forward declaration, and
  // the icons live exactly as long as the panel.
  BuffIcons m_buffs;
};

}  // namespace kelm
