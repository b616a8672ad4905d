/*
 * Finds the module for a command number by a linear search through a fixed table of ranges. A
 * number outside all of them gets the system module.
 */
#include "net/transport/NetCmdModuleMap.h"

#include "protocol/Enums.h"

namespace kelm {
namespace {

// Both ends belong to the range. The ranges in the table do not overlap, so the order of the rows
// does not affect the result; a new row has to keep it that way.
struct Range {
  int first;
  int last;
  EMODULE_ID module;
};

using enum EMODULE_ID;

// What the servers expect. It is not the same as the _BEGIN and _END markers of the commands: several of their ranges
// travel as the system module.
constexpr Range kRanges[] = {
    {1, 9, EMODULE_ID_LOGIN},           {200, 215, EMODULE_ID_PLAYER},         {220, 230, EMODULE_ID_SKILL},
    {240, 300, EMODULE_ID_PACKAGE},     {310, 350, EMODULE_ID_DUPLICATE},      {360, 390, EMODULE_ID_MOVE},
    {400, 420, EMODULE_ID_TASK},        {430, 450, EMODULE_ID_CHAT},           {460, 500, EMODULE_ID_FRIEND},
    {510, 550, EMODULE_ID_SCENE},       {560, 600, EMODULE_ID_MAIL},           {610, 650, EMODULE_ID_CAMP},
    {700, 720, EMODULE_ID_ACHIEVEMENT}, {730, 750, EMODULE_ID_DEPUTY},         {760, 769, EMOUDLE_ID_COLLECT},
    {770, 779, EMODULE_ID_PVP},         {780, 800, EMODULE_ID_MALL},           {820, 860, EMODULE_ID_ROOM},
    {900, 1000, EMODULE_ID_TEAM},       {1101, 1120, EMODULE_ID_AUCTIONEER},   {1121, 1125, EMODULE_ID_RANKINGLIST},
    {1201, 1300, EMODULE_ID_TREASURE},  {1400, 1500, EMODULE_ID_ARENA},        {1501, 1510, EMODULE_ID_QUERY},
    {1600, 1700, EMODULE_ID_UNION},     {1720, 1750, EMODULE_ID_RUNBUSINESS},  {1800, 1900, EMODULE_ID_WELFARE},
    {2000, 2100, EMODULE_ID_ACTIVITY},  {2200, 2300, EMODULE_ID_OPERATELIMIT}, {2540, 2560, EMODULE_ID_ADVENTURE},
    {2900, 2950, EMODULE_ID_EMBLEM},
};

}  // namespace

EMODULE_ID NetCmdModuleMap::ToModuleId(ClientToServerCmd command) {
  const int id = static_cast<int>(command);
  // Command 215 is the last of {200, 215} and gives the player module, while 216 lies in the gap
  // before 220 and falls through to the return.
  for (const Range& range : kRanges) {
    if (id >= range.first && id <= range.last) return range.module;
  }
  // This is a regular result and is not logged, so a new command numbered in a gap travels as the
  // system module until a row covers it.
  return EMODULE_ID_SERV_SYS;
}

}  // namespace kelm
