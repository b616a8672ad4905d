/*
 * Shows one gold and one diamond envelope out of the guild's list and lets the player grab them.
 * Init picks the two by index and fills both halves; CountDownTime then rewrites the times and
 * asks for fresh envelopes when the gold one's time is up. The indices point into the list held by
 * GuildData, which is fetched again at each use, so every reader checks the index first. InitTime
 * is the shared base from which both countdowns run.
 */
#include "features/guild/windows/supplies/GuildSuppliesReceive.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildSuppliesReceive, Component,
          FIELDS(TotalGold, LGoldLevel, LGoldTopDefault, LGoldTopName, TopGold, BGoldReceive, LGoldTime,
                 BDiamondsReceive, LDiamondsTotal, LDiamondsLevel, LDiamondsTopDefault, LDiamondsTopName,
                 LDiamondsTopNum, GDiamondsIcon, LDiamondsTime),
          HANDLERS(GoldReceiveEvent, DiamondsReceiveEvent));

namespace {

using Envelope = ProtoBuf::UnionRedPacketProto;

constexpr int kMsgNextEnvelope = 101818;

// The time to the guild's next envelope of a kind, said as such: a bare clock under a grabbed envelope names nothing.
std::string NextIn(const Envelope& envelope, uint32_t since, uint32_t& left) {
  const int leftSec = envelope.left_sec();
  // A negative number is cut to 0 before the cast, as -1 would turn into over four billion
  // seconds. The seconds still left come back through the last reference, beside the text.
  const std::string clock =
      GuildData::Inst().GetLeftTimeHMS(leftSec > 0 ? static_cast<uint32_t>(leftSec) : 0, since, left, true);
  return Utility::getMsgContentFromId(kMsgNextEnvelope, clock);
}

// Gives an empty list before any envelope data has arrived, so callers need no check of their own.
List<Envelope> Envelopes() {
  const auto& info = GuildData::Inst().UnionRedInfoData;
  return info && info->has_info() ? info->info().red() : List<Envelope>();
}

bool Grabbable(const Envelope& envelope) {
  // Closed once the player has grabbed it or all its shares are taken, as with 10 taken out of 10.
  return envelope.is_rob() != 1 && envelope.already_num() != envelope.total_num();
}

std::string Shares(const Envelope& envelope) {
  // Counts the shares that remain: 3 taken out of 10 reads "7/10".
  return Format("{0}/{1}", envelope.total_num() - envelope.already_num(), envelope.total_num());
}

}  // namespace

void GuildSuppliesReceive::Init(bool fromRefresh) {
  // Both are cleared first, so that a kind missing from the new list does not keep its old place.
  IGoldDataIndex = kNoEnvelope;
  IDiamondsDataIndex = kNoEnvelope;
  const List<Envelope> envelopes = Envelopes();
  // Backwards, so that the first envelope of each kind is the one shown.
  for (int i = envelopes.Count() - 1; i >= 0; --i) {
    const Envelope& envelope = envelopes[i];
    if (envelope.red_type() == kGold) {
      // Overwritten by each earlier gold envelope: for the kinds 1, 2, 1 the walk sets gold to 2,
      // diamonds to 1, and then gold to 0.
      IGoldDataIndex = i;
    } else if (envelope.red_type() == kDiamonds) {
      IDiamondsDataIndex = i;
    }
  }
  // A refresh whose envelope has no time left would only ask again at once.
  AllowReFresh = !fromRefresh || LeftOf(IGoldDataIndex) > 0;
  // With no gold envelope the half shows a zero sum, and both the button and the time are hidden.
  if (IGoldDataIndex == kNoEnvelope) {
    TotalGold->BindData(CurrencyType::Gold, uint64_t{0});
    LGoldLevel->SetText("");
    ShowGoldDefault();
    BGoldReceive->GetNode()->SetActive(false);
    LGoldTime->GetNode()->SetActive(false);
  } else {
    const Envelope& gold = envelopes[IGoldDataIndex];
    // The guild's sum, not a price: never coloured for the player's own purse.
    TotalGold->BindData(CurrencyType::Gold, static_cast<uint64_t>(std::max(gold.total_count(), 0)), true);
    LGoldLevel->SetText(Shares(gold));
    // An empty best name means there is no best share to show, so the default text takes its
    // place.
    if (gold.best_name().empty()) {
      ShowGoldDefault();
    } else {
      ShowGoldName(gold.best_name(), gold.best_count());
    }
    const bool grabbable = Grabbable(gold);
    // The button and the time exclude each other: the time appears just when the envelope can't be
    // grabbed.
    BGoldReceive->GetNode()->SetActive(grabbable);
    LGoldTime->GetNode()->SetActive(!grabbable);
  }
  // The diamond half shows the guild's diamond envelope the same way, when there is one.
  if (IDiamondsDataIndex == kNoEnvelope) {
    LDiamondsTotal->SetText("0");
    LDiamondsLevel->SetText("");
    ShowDiamondsDefault();
    BDiamondsReceive->GetNode()->SetActive(false);
    LDiamondsTime->GetNode()->SetActive(false);
  } else {
    const Envelope& diamonds = envelopes[IDiamondsDataIndex];
    LDiamondsTotal->SetText(ToText(diamonds.total_count()));
    LDiamondsLevel->SetText(Shares(diamonds));
    if (diamonds.best_name().empty()) {
      ShowDiamondsDefault();
    } else {
      ShowDiamondsName(diamonds.best_name(), diamonds.best_count());
    }
    const bool grabbable = Grabbable(diamonds);
    BDiamondsReceive->GetNode()->SetActive(grabbable);
    LDiamondsTime->GetNode()->SetActive(!grabbable);
  }
  // Writes the times at once rather than at the next tick. It must follow the choice of indices
  // and AllowReFresh, since it uses both and may send a request right here when the tab opens on a
  // gold envelope whose time is up.
  CountDownTime();
  Show();
}

void GuildSuppliesReceive::Show() { SetActive(true); }

void GuildSuppliesReceive::Hide() { SetActive(false); }

// The opposite of ShowGoldName; each sets all three parts, so either may follow the other.
void GuildSuppliesReceive::ShowGoldDefault() {
  TopGold->GetNode()->SetActive(false);
  LGoldTopName->GetNode()->SetActive(false);
  LGoldTopDefault->SetActive(true);
}

void GuildSuppliesReceive::ShowGoldName(const std::string& name, int amount) {
  LGoldTopName->SetText(name);
  // A negative amount is shown as 0, because the cast to unsigned would make it huge.
  TopGold->BindData(CurrencyType::Gold, static_cast<uint64_t>(std::max(amount, 0)));
  TopGold->GetNode()->SetActive(true);
  LGoldTopName->GetNode()->SetActive(true);
  LGoldTopDefault->SetActive(false);
}

void GuildSuppliesReceive::ShowDiamondsDefault() {
  GDiamondsIcon->SetActive(false);
  LDiamondsTopNum->GetNode()->SetActive(false);
  LDiamondsTopName->GetNode()->SetActive(false);
  LDiamondsTopDefault->SetActive(true);
}

void GuildSuppliesReceive::ShowDiamondsName(const std::string& name, int amount) {
  LDiamondsTopName->SetText(name);
  LDiamondsTopNum->SetText(ToText(amount));
  GDiamondsIcon->SetActive(true);
  LDiamondsTopNum->GetNode()->SetActive(true);
  LDiamondsTopName->GetNode()->SetActive(true);
  LDiamondsTopDefault->SetActive(false);
}

void GuildSuppliesReceive::OnShown() {
  WhileShown::Of(this).Repeat(0, 1, {this, &GuildSuppliesReceive::CountDownTime});
}

uint32_t GuildSuppliesReceive::LeftOf(int index) const {
  const List<Envelope> envelopes = Envelopes();
  // No envelope counts as no time left, so a refresh that brings no gold envelope also turns
  // further asking off.
  if (!envelopes.HasIndex(index)) return 0;
  const int leftSec = envelopes[index].left_sec();
  uint32_t left = 0;
  // Called for the seconds it puts in left; the clock text it returns is not used here.
  GuildData::Inst().GetLeftTimeHMS(leftSec > 0 ? static_cast<uint32_t>(leftSec) : 0, InitTime, left, true);
  return left;
}

void GuildSuppliesReceive::CountDownTime() {
  const List<Envelope> envelopes = Envelopes();
  // The diamond time comes first because a missing gold envelope ends the method below. It is
  // display only and never causes a request.
  if (envelopes.HasIndex(IDiamondsDataIndex)) {
    uint32_t left = 0;
    LDiamondsTime->SetText(NextIn(envelopes[IDiamondsDataIndex], InitTime, left));
  }
  if (!envelopes.HasIndex(IGoldDataIndex)) return;
  uint32_t left = 0;
  LGoldTime->SetText(NextIn(envelopes[IGoldDataIndex], InitTime, left));
  if (AllowReFresh && left == 0) {
    // Cleared before the request, so the ticks that follow while the time stays at 0 do not send
    // more. Init sets it again when a refresh brings a gold envelope with time left, or when the
    // tab is opened anew.
    AllowReFresh = false;
    GuildData::Inst().ReFreshUnionRedInfoReq();
  }
}

void GuildSuppliesReceive::Grab(int index, int redType) {
  const List<Envelope> envelopes = Envelopes();
  // Checked again against the current list, since the envelope may have changed after the button
  // was drawn.
  if (envelopes.HasIndex(index) && Grabbable(envelopes[index])) GuildData::Inst().UnionRobRedReq(redType);
}

void GuildSuppliesReceive::GoldReceiveEvent() { Grab(IGoldDataIndex, kGold); }

void GuildSuppliesReceive::DiamondsReceiveEvent() { Grab(IDiamondsDataIndex, kDiamonds); }

}  // namespace kelm
