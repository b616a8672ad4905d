/*
 * Turns one player's record into lines of text for three tables, working from three fixed arrays
 * of attribute ids. InitData stores the record and draws at once; later an info event draws again,
 * but only when the record is the main player's. Both ways run through SetUIData and Fill, and
 * GetAttDesc makes each line from the attribute's name, its row in the config table and the
 * record's value.
 */
#include "features/bag/sheet/PlayerDetailAttrUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Attribute.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "protocol/Attributes.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using enum ProtoBuf::PlayerAttr;

constexpr int kNameColour = 8;
constexpr int kTableOffset = 2;  // The attribute table keeps attribute n under n - 2.

// Fill keeps the order of these arrays, so moving an entry moves its line.
constexpr std::array baseAttData = {P_POWER, P_INTELLIGENCE, P_AGILITY, P_PHYSIQUE, P_ENDURANCE, P_PRECISION};
constexpr std::array detailAttData = {P_MAX_HP,       P_MAX_MP,     P_AP,         P_DP,         P_MAT,
                                      P_MDP,          P_PHYHIT,     P_PHYDODGE,   P_MAGHIT,     P_MAGDODGE,
                                      P_PHYCRIT,      P_PHYCRITMUL, P_MAGCRIT,    P_MAGCRITMUL, P_PHYTOUGHNESS,
                                      P_MAGTOUGHNESS, P_RESTORE_HP, P_RESTORE_MP, P_MSPEED};
constexpr std::array specialAttData = {
    P_PHYDAMCHECK,  P_PHYDEFCHECK,      P_MAGDAMCHECK, P_MAGDEFCHECK,  P_PHYHITRATE,  P_PHYDODGERATE,
    P_PHYCRITRATE,  P_PHYTOUGHNESSRATE, P_MAGHITRATE,  P_MAGDODGERATE, P_MAGCRITRATE, P_MAGTOUGHNESSRATE,
    P_CONTROLDAWN,  P_CONTROLUP,        P_PERSISTDOWN, P_PERSISTUP,    P_WEAKDOWN,    P_WEAKUP,
    P_DISPLACEDOWN, P_DISPLACEUP,       P_CUREADDITION};

}  // namespace

COMPONENT(PlayerDetailAttrUI, Component, FIELDS(baseTable, detailTable, specialTable));

void PlayerDetailAttrUI::InitData(const Ptr<PlayerProperty>& shown, bool mainPlayer) {
  isMainPlayer = mainPlayer;
  SetEnabled(true);
  property = shown;
  SetUIData();
}

void PlayerDetailAttrUI::SetEnabled(bool shown) { GetNode()->SetActive(shown); }

void PlayerDetailAttrUI::SetUIData() {
  // Without a record the tables keep their former lines. GetAttDesc reads the record with no test
  // of its own, so this one has to come first.
  if (!property) return;
  Fill(baseTable, baseAttData);
  Fill(detailTable, detailAttData);
  Fill(specialTable, specialAttData);
}

void PlayerDetailAttrUI::Fill(const Ref<ItemContainer>& table, std::span<const ProtoBuf::PlayerAttr> attributes) const {
  List<std::string> lines;
  for (const ProtoBuf::PlayerAttr attribute : attributes) lines.Add(GetAttDesc(static_cast<int>(attribute)));
  table->ShowItems(lines);
}

std::string PlayerDetailAttrUI::GetAttDesc(int attribute) const {
  const auto key = static_cast<ProtoBuf::PlayerAttr>(attribute);
  std::string text = UIUtility::HandlerFontColor(kNameColour, UIUtility::GetAttrNameById(key)) + ": ";
  const auto row = ConfigMgr::GetAttributeAttributeCfg(attribute - kTableOffset);
  // The row decides how the value is written, so without one the line ends after the name and the
  // colon.
  if (!row) return text;
  const uint32_t value = property->GetAttr(key);
  // Percent rows hold hundredths of a percent: 1250 becomes 12.5 before the sign. The cast to
  // double keeps the fraction, which integer division would drop.
  if (row->percent == 1) {
    text += ToText(static_cast<double>(value) / 100) + "%";
  } else if (key == P_MSPEED) {
    // Speed is kept in thousandths, so 4500 is written as 4.5. The percent test comes first and
    // would win if the row carried that mark.
    text += ToText(static_cast<double>(value) / 1000);
  } else {
    text += ToText(value);
  }
  return text;
}

void PlayerDetailAttrUI::OnShown() {
  // Looked up once, inactive nodes included, and kept for later showings.
  if (!_scrollbar) _scrollbar = GetNode()->GetComponentInChildren<ScrollArea>(Inactive::Include);
  if (_scrollbar) _scrollbar->SetValue(0);
  // Heard whoever is shown, since the panel may be given another player while it is up; only the main player's lists
  // follow the changes.
  WhileShown::Of(this).Listen(enumGameEvent::Player_Info_Update, {this, &PlayerDetailAttrUI::OnInfoUpdate});
}

void PlayerDetailAttrUI::OnInfoUpdate(const Any&) {
  // Another player's lists stay as InitData drew them.
  if (isMainPlayer) SetUIData();
}

}  // namespace kelm
