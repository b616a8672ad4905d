/*
 * Maps a building type from 1 to 8 to its own level field in the guild message, once for reading
 * and once for writing. Both switches must pair the same number with the same field, or a level
 * that is set would be read back from another building.
 */
#include "config/lookups/GuildBuildings.h"

#include "protocol/Guild.h"

namespace kelm::Utility {

int GuildBuildingLevel(const ProtoBuf::UnionMgrProto& mgr, int buildingType) {
  switch (buildingType) {
    case 1:
      return mgr.hall_lev();
    case 2:
      return mgr.vault_lev();
    case 3:
      return mgr.shop_lev();
    case 4:
      return mgr.warehouse_lev();
    case 5:
      return mgr.magic_lev();
    case 6:
      return mgr.altar_lev();
    case 7:
      return mgr.college_lev();
    case 8:
      return mgr.escort_lev();
    default:
      // An unknown type reads as level 0, with no error.
      return 0;
  }
}

bool SetGuildBuildingLevel(ProtoBuf::UnionMgrProto& mgr, int buildingType, int level) {
  switch (buildingType) {
    case 1:
      mgr.set_hall_lev(level);
      return true;
    case 2:
      mgr.set_vault_lev(level);
      return true;
    case 3:
      mgr.set_shop_lev(level);
      return true;
    case 4:
      mgr.set_warehouse_lev(level);
      return true;
    case 5:
      mgr.set_magic_lev(level);
      return true;
    case 6:
      mgr.set_altar_lev(level);
      return true;
    case 7:
      mgr.set_college_lev(level);
      return true;
    case 8:
      mgr.set_escort_lev(level);
      return true;
    default:
      // The message is left unchanged, and false tells the caller so.
      return false;
  }
}

}  // namespace kelm::Utility
