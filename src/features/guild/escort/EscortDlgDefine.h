// The texts of the escort strip, by their ids in the escort dialogue table, and the experience that a run pays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelm::EscortDlgDefine {

inline constexpr int ESCORT_OWN_DESC = 480500001;
inline constexpr int ESCORT_GUILD_DESC1 = 480500002;
inline constexpr int ESCORT_GUILD_DESC2 = 480500003;
inline constexpr int ESCORT_OWN_RECV_DESC = 480500004;
inline constexpr int ESCORT_OWN_ERROR1 = 480500005;
inline constexpr int ESCORT_OWN_ERROR2 = 480500006;
inline constexpr int ESCORT_GUILD_DESC3 = 480500007;
inline constexpr int ESCORT_GUILD_RECV_DESC = 480500008;
inline constexpr int ESCORT_GUILD_ERROR1 = 480500009;
inline constexpr int ESCORT_GUILD_SUBMIT1 = 480500010;
inline constexpr int ESCORT_GUILD_SUBMIT2 = 480500011;
inline constexpr int ESCORT_GUILD_SUBMIT3 = 480500012;
inline constexpr int ESCORT_GUILD_ERROR2 = 480500013;
inline constexpr int ESCORT_GUILD_ERROR3 = 480500014;
inline constexpr int ESCORT_OWN_ERROR3 = 480500015;
inline constexpr int ESCORT_ERROR1 = 480500016;
inline constexpr int ESCORT_ERROR2 = 480500017;
inline constexpr int ESCORT_OWN_ERROR4 = 480500018;
inline constexpr int ESCORT_GUILD_ERROR4 = 480500019;
inline constexpr int ESCORT_OWN_ERROR5 = 480500020;

// The dialogue's text; empty without its row.
std::string Text(int dialogueId);
// With `{0}` filled.
std::string Text(int dialogueId, int value);
// "a,b,c,d" gives pow(L, a) * b + L * c + d at level L, in single precision, cut toward zero.
int64_t ExpReward(std::string_view formula, uint32_t level);

}  // namespace kelm::EscortDlgDefine
