// Asks the server for another character's details and keeps the answer for the interaction menu and the query window.
// Each reply replaces what the last one filed, and is told with UI_Query_Event.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class QueryDataLibrary;

class QueryMgr : public ISingleton<QueryMgr>, public IModule {
 public:
  // The kinds of a query; the wire carries them as bits, shifted left by one.
  static constexpr int CQTE_ROLE_TYPE = 1;
  static constexpr int CQTE_PET_TYPE = 2;
  // The wire kinds that the views read: the role alone, and the role with its pet.
  static constexpr uint32_t kRoleQuery = 2;
  static constexpr uint32_t kRoleAndPetQuery = 6;

  QueryMgr();

  void RequestCharacterInfo(uint64_t charID, int type, const std::string& name);
  void RequestCharacterAndPetInfo(uint64_t charID, const std::string& name);
  void ReceiveCharacterInfo(const WCCharacterDetailRsp& reply);
  // Files an arena robot's sheet, made from its row, as a role-and-pet entry.
  void AddRobotInfo(int id);

  const Ptr<QueryDataLibrary>& QueryInfoLib() const { return queryInfoLib; }

 private:
  const Ptr<QueryDataLibrary> queryInfoLib;
};

}  // namespace kelm
