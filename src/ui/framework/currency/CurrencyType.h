// The kinds of money. Gold is the coin, counted in copper.
#pragma once

namespace kelm {

enum class CurrencyType { None, Gold, BindDiamond, Diamond, Camp, Guild, Arena, RunBusiness, Exp, Prestige, Emblem };

}  // namespace kelm
