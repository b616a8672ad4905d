// What the sandbox keeps of a role's welfare pages that count days, time and points: the sign-ins (the events
// window's among them), the online time, the vow, the lottery's points, the experience back, the world master's week
// and the reservations. The day turns at midnight on the sandbox's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/Welfare.h"
#include "protocol/World.h"

namespace kelm {

class SandboxPeer;
class SandboxServer;

struct SandboxWelfarePages {
  int64_t firstDay = 0;            // the role's first day with the pages, in days since 1970
  std::set<uint32_t> signedDays;   // rows taken: the daily sign-in's of the running month, the level, spending
                                   // and world master pages' for good
  int64_t signMonth = -1;          // which month of thirty days since the first day they belong to
  uint32_t sevenDays = 0;          // seven-day sign-in: days signed
  int64_t sevenLastDay = -1;       // and the last day of a sign-in
  int64_t onlineDay = -1;          // online gifts: the day of the first entry
  uint64_t onlineSince = 0;        // and its time, in seconds since 1970
  std::set<uint32_t> onlineTaken;  // today's gifts taken
  uint32_t diamondsSpent = 0;      // all diamonds spent, for the spending rewards
  int64_t vowDay = -1;             // the day of the last vow's state
  ProtoBuf::WishData vow;
  uint32_t points = 0;  // the lottery's points, and the draws taken of them
  uint32_t drawsTaken = 0;
  uint32_t lotteryDiamonds = 0;  // bound diamonds won and not yet collected
  int64_t pointsDay = -1;        // the day of the last entry's points
  std::set<std::string> codesUsed;
  int64_t expBackDay = -1;  // the day on which the experience was taken back
  ProtoBuf::MultActOrderProto orders;
  std::set<uint32_t> fundsBought;  // growth funds: the rows paid for at the store
  std::set<uint64_t> fundPayouts;  // and each payout taken, as row x 1000 + level
  uint32_t signInDays = 0;         // the events window's sign-in: days signed
  int64_t signInLastDay = -1;      // and the last day of a sign-in
};

namespace SandboxWelfarePagesClaims {

// Judges a claim of the pages above, takes what it costs and records it; the answer's code. Nothing for a claim of
// another page, which the welfare answers judge.
std::optional<uint32_t> Claim(SandboxServer& server, const ProtoBuf::PlayerGetOperateWelfareGiftReq& request);
// Puts a reward box's first content in the role's bag and purse.
void Gain(SandboxServer& server, int boxId);
// Whether the role's bag has room for all of that content.
bool HasRoomFor(SandboxServer& server, int boxId);

}  // namespace SandboxWelfarePagesClaims
}  // namespace kelm
