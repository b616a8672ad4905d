// The services that an NPC's dialog offers.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"

namespace kelm {

enum class enumNPCdlgType;
class NPCMultData;
class NPCdlgUI;

class NpcMultiFunction {
 public:
  using CloseRetn = Delegate<void(bool)>;

  // Carries out a link of that type; see the types in the .cpp file. `dataParam` is a boxed int where one is used.
  static bool exec(int functionType, const std::string& functionParameter, const CloseRetn& closeRetn = {},
                   const Ref<NPCdlgUI>& npcRoot = {}, const Any& dataParam = {}, int flytype = 0);
  // The name of the place or creature that a link leads to, or empty.
  static std::string GetFunctionTargetName(int functionType, const std::string& functionParameter);
  // NPCs of rooms and of feature strips: sets the dialogue and opens the window itself, and says so.
  static bool FilterData(int npcId, enumNPCdlgType& type, List<Ptr<NPCMultData>>& datas);
  // Appends the NPC's function links that the player may use now.
  static void GetMultData(List<Ptr<NPCMultData>>& datas, int npcId);
  // Whether the NPC's functions want to ask the server first.
  static bool SendCMD(int npcId);
  static int getFuncCount(int npcId);
  // Opens the window of a link function, if the function is unlocked and the place allows it.
  static void openUI(int functionId);
  // Follows a row of the link table for that item. `closeRetn` is told true once the link has led elsewhere.
  static void OpenLink(int linkId, Delegate<void(bool)> closeRetn, int itemId);
  // Follows a row of the link table that says where items of a kind are found.
  static void OpenItemLink(int linkId);
  // Follows the link that the constant row names.
  static bool OpenLinkConst(int constantId);
};

}  // namespace kelm
