/*
 * Maps a currency type to the name of its sprite through a fixed switch, where a type without a
 * case gives an empty name.
 */
#include "features/trade/CurrencyMgr.h"

namespace kelm {

namespace {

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
      return "";
  }
}

}  // namespace

// The variant is formed by name alone, Diamond becoming icon_bag_money_diamond1, so a sprite of
// that exact name has to exist for a currency shown with `add`.
std::string CurrencyMgr::GetCurrencyIconByType(CurrencyType type, bool add) { return IconOf(type) + (add ? "1" : ""); }

}  // namespace kelm
