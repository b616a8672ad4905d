// Function links: the rows of the link table that send the player somewhere or open something. An NPC offers its
// links as buttons, and many windows run one by id. This class knows which links each NPC offers, finds a link's
// target (the best map, dungeon, monster, NPC or area for the player) and carries it out.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "core/ISingleton.h"

namespace kelm {

enum class enumNPCdlgType;
struct LinkLinkConfig;
struct NpcNpcConfig;
class NPCMultData;
class NPCdlgUI;
class UIPackageParam;

class NpcMultiFunction : public ISingleton<NpcMultiFunction> {
 public:
  // Told whether the NPC window that chose the link may close.
  using CloseRetn = Delegate<void(bool)>;

  NpcMultiFunction();

  // With `clear` the NPCs' lists are made anew; otherwise only when there are none yet.
  void init(bool clear);
  static int getFuncCount(int npcId);
  // The links of the NPC, by their order.
  const List<Row<LinkLinkConfig>>& Links(int npcId) const;
  static int getNpcLinkCount(int npcid);
  // Whether the NPC's functions want to ask the server first.
  static bool SendCMD(int npcId);
  // NPCs of rooms and of feature strips: sets the dialogue and opens the window itself, and says so.
  static bool FilterData(int npcId, enumNPCdlgType& dlgType, List<Ptr<NPCMultData>>& dataList);
  // Appends the NPC's function links that the player may use now, by their order.
  static void GetMultData(List<Ptr<NPCMultData>>& data, int npcId);
  // Whether the NPC shows the window link `winid`, and the task category link `funcParam`.
  static bool verifyUI(int winid, int linkNpc);
  static bool verifyLogic_3(const std::string& funcParam, int linkNpc);
  static bool canDlgWithNPC(int npcid);
  static bool canDlgWithNPC(const Row<NpcNpcConfig>& npc);

  // Carries out a link of that type; see the types in the .cpp file. `dataParam` is a boxed int where one is used.
  static bool exec(int functionType, const std::string& functionParameter, const CloseRetn& closeRetn = {},
                   const Ref<NPCdlgUI>& npcRoot = {}, const Any& dataParam = {}, int flytype = 0);
  // A row of the link table; when it fails, its own failure message is shown.
  static bool OpenLink(int linkid, const CloseRetn& closeRetn = {}, const Any& dataParam = {},
                       const Ref<NPCdlgUI>& npcRoot = {});
  // The link that a constant row names.
  static bool OpenLinkConst(int confid);
  // The first source link of the item.
  static bool OpenItemLink(int itemid);
  // The window links (function type 1).
  static bool openUI(int t, const CloseRetn& closeRetn = {}, const Ref<NPCdlgUI>& npcRoot = {},
                     const Any& dataParam = {});
  static bool openUI(const std::string& type, const CloseRetn& closeRetn = {}, const Ref<NPCdlgUI>& npcRoot = {},
                     const Any& dataParam = {});
  // The function whose unlock row lists the window link, or 0.
  static int GetFunctionByType(int type);
  static void OpenLifeSkillMakeUI(int typeInt, const Any& dataParam);
  static void OpenLifeSkillCollectUI(int typeInt, const Any& dataParam);
  // The name of the place or creature that a link leads to, or empty.
  static std::string GetFunctionTargetName(int functionType, const std::string& functionParameter);

  // The steps of the route links. Each answers 0 when nothing is found.
  int FindMonster(const std::string& param);
  int FindSelfLvMonster();
  int FindMap(const std::string& param);
  int FindSelfLvMap();
  int FindDuplicate(const std::string& param);
  int FindSelfLvDuplicate();
  int FindArea(const std::string& param);
  int FindNpc(const std::string& param);

  Ptr<UIPackageParam> packageParam;  // the last one made for the package window

 private:
  static void ClearPlayerAction();
  static bool TransMap(int sceneId, const CloseRetn& closeRetn);
  static bool execLogic_3(int key, const CloseRetn& closeRetn, const Ref<NPCdlgUI>& npcRoot);
  static bool execActivity(const std::string& param, const CloseRetn& closeRetn);
  void Fill(const std::string& param);
  bool FindLvMonster(int level);
  int FindMonsterInList();
  int FindMapID();
  int GetAreaByDuplicate();

  Dict<int, List<Row<LinkLinkConfig>>> m_funcs;
  List<int> tmplist;
  List<int> npcTmpList;
};

}  // namespace kelm
