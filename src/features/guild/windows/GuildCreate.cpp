/*
 * Gathers a name and a badge for a new guild and sends them in one request. The badge lives in
 * GuildData, where the list's selection event writes it, while the name is read from the input
 * when CreateEvent runs. CreateEvent tests the name first and stops at the first failure with its
 * message, leaving the panel open to correct it.
 */
#include "features/guild/windows/GuildCreate.h"

#include "config/ConfigMgr.h"
#include "config/lookups/SensitiveWords.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagMgr.h"
#include "features/guild/GuildData.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/NameRule.h"

namespace kelm {

COMPONENT(GuildCreate, Component, FIELDS(LName, LIGuildIcon, LPrice),
          HANDLERS(CloseEvent, CreateEvent, NoticeTextChange));

namespace {

constexpr int kConstantRow = 170100001;
constexpr int kMsgNoName = 100466;
constexpr int kMsgNameRule = 100468;
constexpr int kMsgNameNotAllowed = 100212;

}  // namespace

void GuildCreate::Init() {
  LName->wideUnits = 2;
  LName->SetText("");
  StrGuildName.reset();
  GuildData& guilds = GuildData::Inst();
  // The change-badge panel uses this same field of GuildData, so it is reset here; otherwise a
  // badge from there would carry over.
  guilds.ISelectedBadge = 0;
  LIGuildIcon->m_selIndexRes += {this, &GuildCreate::GuildIconEvent};
  LIGuildIcon->selIndex = 0;
  LIGuildIcon->ShowNewItems(guilds.GuildBadgeList, guilds.ISelectedBadge);
  const auto constant = ConfigMgr::GetGuildConstantCfg(kConstantRow);
  // The price is one piece of the configured item. It shows in red when the bag holds none, and
  // also when the config row is missing.
  const bool held = constant && BagMgr::Inst().GetBagItemCount(constant->setItem, ItemBindType::All) >= 1;
  LPrice->SetText(held ? "1" : "[FF0000]1[-]");
  Show();
}

void GuildCreate::Show() { SetActive(true); }

void GuildCreate::Hide() { SetActive(false); }

void GuildCreate::Jurisdiction() {}

void GuildCreate::CloseEvent() { Hide(); }

void GuildCreate::GuildIconEvent(int index, const Any&) { GuildData::Inst().ISelectedBadge = index; }

// A guild's name keeps its blanks and full stops, as a sentence does, but no square bracket, as a name.
void GuildCreate::NoticeTextChange(const Ref<TextInput>& input) {
  std::string cleaned = Utility::InputStringSpecial(input->GetText(), false);
  // Square brackets mark colours in label text, as in the price above, so they are taken out of
  // the name: Ab[c] becomes Abc.
  std::erase_if(cleaned, [](char letter) { return letter == '[' || letter == ']'; });
  input->SetText(cleaned);
}

void GuildCreate::CreateEvent() {
  StrGuildName = LName->GetText();
  AlertMgr& alerts = AlertMgr::Inst();
  // An empty name is tested first, so it gets its own message and not the one on the name rule.
  if (StrGuildName->empty()) return alerts.ShowMsg(kMsgNoName);
  if (Utility::IsForbiddenName(*StrGuildName)) return alerts.ShowMsg(kMsgNameNotAllowed);
  // The name goes as typed or not at all: the message says what a guild's name may hold and how long it is.
  const bool fits = StrGuildName->size() >= kShortestName && UIUtility::GetCharNum(*StrGuildName) <= kLongestName;
  // A wrong length and a letter that may not be written share one message.
  if (!fits || !UIUtility::IsWritableName(*StrGuildName)) return alerts.ShowMsg(kMsgNameRule);
  const int badge = GuildData::Inst().ISelectedBadge;
  // A badge of -1 sends nothing, and as Hide comes after this test the panel stays open.
  if (badge == -1) return;
  Hide();
  GuildData::Inst().UnionCreateReq(badge, *StrGuildName, "");
}

}  // namespace kelm
