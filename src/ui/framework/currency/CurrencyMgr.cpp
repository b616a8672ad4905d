/*
 * Answers three questions about a currency by switching on its type: how much the player holds,
 * which sprite shows it and what it is called. Amounts are read from the player's property object,
 * except for the currencies whose features install a reading function through SetSource. A second
 * table, filled by SetTopUp, holds the functions that OpenTopUp runs. Both tables start empty, so
 * a feature must install its function before the first query that depends on it; until then the
 * amount is 0 and OpenTopUp returns false.
 */
#include "ui/framework/currency/CurrencyMgr.h"

#include <algorithm>

#include "base/Dict.h"
#include "base/Format.h"
#include "config/tables/Msg.h"
#include "core/Log.h"
#include "protocol/Attributes.h"
#include "world/actors/GameData.h"

namespace kelm {

namespace {

// Rows of the message table. The text is looked up when a name is asked for, so the table must be
// loaded by then.
constexpr int kMsgGold = 100140;
constexpr int kMsgDiamond = 100142;
constexpr int kMsgBindDiamond = 100143;

// The guild's figure is signed; a negative one holds nothing rather than a vast sum.
uint64_t Held(int value) { return static_cast<uint64_t>(std::max(value, 0)); }

// Built on the first call, so a static initialiser in another file can install a source without
// depending on the order in which files are initialised.
Dict<CurrencyType, CurrencyMgr::Source>& Sources() {
  static Dict<CurrencyType, CurrencyMgr::Source> sources;
  return sources;
}

// Separate from the sources: a currency may have a source, a top-up, both or neither.
Dict<CurrencyType, CurrencyMgr::TopUp>& TopUps() {
  static Dict<CurrencyType, CurrencyMgr::TopUp> topUps;
  return topUps;
}

uint64_t FromSource(CurrencyType type) {
  const auto* source = Sources().Find(type);
  // The first test covers a currency with no entry, the second an entry that holds a null
  // function.
  return source && *source ? (*source)() : 0;
}

uint64_t Attribute(PlayerAttr attribute) { return GameData::playerProperty()->GetAttr(attribute); }

std::string IconOf(CurrencyType type) {
  switch (type) {
    case CurrencyType::BindDiamond:
      return "icon_bag_money_diamond_bind";
    case CurrencyType::Diamond:
      return "icon_bag_money_diamond";
    case CurrencyType::Camp:
      return "icon_pk_money_military_exploit";
    case CurrencyType::Guild:
      return "icon_guild_devote";
    case CurrencyType::Arena:
      return "icon_arena_001";
    case CurrencyType::RunBusiness:
      return "icon_trade_coin";
    case CurrencyType::Exp:
      return "icon_cp_prize_exp";
    case CurrencyType::Prestige:
      return "icon_pk_prestige";
    case CurrencyType::Emblem:
      return "icon_wenz_jinghua";
    default:
      // Gold, None and integers cast from outside the enum end here.
      return "";
  }
}

// The message as it stands in the table, placeholders and all.
std::string RawMessage(int id) {
  if (const auto message = ConfigMgr::GetMsgMsgCfg(id)) return message->content;
  // A missing row does not fail the caller: the id itself becomes the text, so the gap shows on
  // the screen as 100140, for instance.
  Log::Error("MsgTable don't have id = {0}", id);
  return ToText(id);
}

}  // namespace

uint64_t CurrencyMgr::GetMoneyTypeNum(CurrencyType type) {
  switch (type) {
    case CurrencyType::Gold:
      // The coin is the one attribute that can outgrow 32 bits.
      return GameData::playerProperty()->GetAttr64(PlayerAttr::P_GOLD);
    case CurrencyType::BindDiamond:
      return Attribute(PlayerAttr::P_DIAMOND_BIND);
    case CurrencyType::Diamond:
      return Attribute(PlayerAttr::P_DIAMOND);
    case CurrencyType::Camp:
    case CurrencyType::RunBusiness:
    case CurrencyType::Prestige:
      // These three have no attribute here, so their amount is whatever the installed function
      // returns at this moment.
      return FromSource(type);
    case CurrencyType::Guild:
      return Held(GameData::playerProperty()->canUseContri);
    case CurrencyType::Arena:
      return Attribute(PlayerAttr::P_ARENA_SCORE);
    case CurrencyType::Emblem:
      return Attribute(PlayerAttr::P_EMBLEM_ELITE);
    default:
      return 0;
  }
}

void CurrencyMgr::SetSource(CurrencyType type, Source source) { Sources().Set(type, source); }

void CurrencyMgr::SetTopUp(CurrencyType type, TopUp topUp) { TopUps().Set(type, topUp); }

bool CurrencyMgr::OpenTopUp(CurrencyType type) {
  const auto* topUp = TopUps().Find(type);
  // True means that the installed function was called, not that it managed to open something.
  if (!topUp || !*topUp) return false;
  (*topUp)();
  return true;
}

// The cast is unchecked; a number without an enumerator falls to the default case and gives 0.
uint64_t CurrencyMgr::GetMoneyTypeNum(int32_t type) { return GetMoneyTypeNum(static_cast<CurrencyType>(type)); }

// With `add`, Diamond gives "icon_bag_money_diamond1". The sprite must exist under that exact
// name.
std::string CurrencyMgr::GetCurrencyIconByType(CurrencyType type, bool add) { return IconOf(type) + (add ? "1" : ""); }

std::string CurrencyMgr::GetCurrencyIconByType(int32_t type, bool add) {
  return GetCurrencyIconByType(static_cast<CurrencyType>(type), add);
}

std::string CurrencyMgr::GetmoneyTypeName(CurrencyType type) {
  switch (type) {
    case CurrencyType::Gold:
      return RawMessage(kMsgGold);
    case CurrencyType::BindDiamond:
      return RawMessage(kMsgBindDiamond);
    case CurrencyType::Diamond:
      return RawMessage(kMsgDiamond);
    default:
      // The enumerator's position is the text, so Camp gives "4", and reordering the enum would
      // change it.
      return ToText(static_cast<int>(type));
  }
}

}  // namespace kelm
