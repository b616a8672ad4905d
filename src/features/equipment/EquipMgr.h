// Equipment enhancement: what the pages of the equipment window act on, every enhancement request, and the one
// event (Equip) that each successful reply raises. Replies carry no equipment; the pieces themselves arrive through
// the worn-equipment and bag updates.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;
class BagLibrary;
class EquipItem;
class EquipSlotItem;

class EquipMgr : public ISingleton<EquipMgr> {
 public:
  enum class EquipRetnType {
    OneKeyStrengthen = 1,
    Strengthen,
    Refine,
    RefineBreak,
    RefineInherit,
    OpenSlot,
    UnloadGem,
    Inaly,
    ComposeGem,
    Recycle,
    ComposeMaterial,
    Rune,
    RuneUnload,
    TakeOffAll,
    ClearReplace,
    ClearEquip,
    ClearUnlock,
    MAX
  };
  // The argument of Equip. One object serves every reply: read it while the event runs.
  struct EquipRetnObj : Object {
    EquipRetnType type = EquipRetnType::MAX;
    Any obj;  // a reply that does not set it leaves the last one's
  };

  EquipMgr();

  // Not in the module lists, so nothing calls these by itself.
  bool Init();
  bool Reset();
  bool UnInit();

  // The selection. Reading it settles on something that exists: the worn piece, or a fallback.
  Ptr<EquipItem> equipItem();
  void set_equipItem(const Ptr<EquipItem>& item);
  // Reading it selects a worn slot, the weapon's when bag equipment was selected.
  Ptr<EquipSlotItem> equipSlotItem();
  void set_equipSlotItem(const Ptr<EquipSlotItem>& slot);

  // Requests: they check nothing; the pages do. Holes are 0 to 3.
  void RequestStrength(const Ptr<EquipSlotItem>& slot);
  void RequestStrengthOneKey();
  void RequestRefine(const Ptr<EquipItem>& equipment, uint32_t scrollId, bool bless, bool bind);
  void RequestRefineBreak(const Ptr<EquipItem>& equipment, const Ptr<BagItem>& material, bool bindFirst);
  void RequestRefineInherit(const Ptr<EquipItem>& equipment, const Ptr<EquipItem>& material);
  void RequestComposeGem(int composeId, int count, const Ptr<BagItem>& gem);
  void RequestCompose(int itemId, int count);
  void RequestRecyle(const Ptr<EquipItem>& equipment);
  void RequestOpenSlot(const Ptr<EquipItem>& equipment, int hole);
  void RequestInlay(const Ptr<EquipItem>& equipment, int hole, const Ptr<BagItem>& gem);
  void RequestUnload(const Ptr<EquipItem>& equipment, int hole);
  void RequestTakeOffAll(const Ptr<EquipItem>& equipment);
  void RequestRune(const Ptr<EquipItem>& equipment, uint32_t runeIndex);
  void RequestRuneUnLoad(const Ptr<EquipItem>& equipment);
  void RequestClear(const Ptr<EquipItem>& equipment, const List<uint32_t>& lockedIds, bool isFirstBind, bool isex);
  void RequestReplace(const Ptr<EquipItem>& equipment);
  void RequestClearUnlock(const Ptr<EquipItem>& equipment);

  // Successful replies only: the handlers show a refusal themselves.
  void ResponseStrengthen(const ProtoBuf::EquipForge_StrenRsp& reply);
  void ResponseRefine(const ProtoBuf::EquipForge_RefineRsp& reply);
  void ResponseRefineBreak(const ProtoBuf::EquipBreakRsp& reply);
  void ResponseRefineInherit(const ProtoBuf::EquipInheritRsp& reply);
  void ResponseOpenSlot(const ProtoBuf::EquipForge_DigHoleRsp& reply);
  void ResponseUnloadGem(const ProtoBuf::EquipForge_TakeOffRsp& reply);
  void ResponseInlay(const ProtoBuf::EquipForge_InlayRsp& reply);
  void ResponseComposeGem(const ProtoBuf::EquipForge_ComposeRsp& reply);
  void ResponseRecycle(const ProtoBuf::EquipForge_DecomposeRsp& reply);
  void ResponseComposeMaterail(const ProtoBuf::EquipForge_ComposeMaterialRsp& reply);
  void ResposeTakeOffAll(const ProtoBuf::EquipForge_TakeOffAllRsp& reply);
  void ResposeReplace(const ProtoBuf::EquipReplaceRsp& reply);
  void ResposeClear(const ProtoBuf::EquipScrutinyRsp& reply);
  void ResponseClearUnlock(const ProtoBuf::EquipScrutinyUnlockRsp& reply);

  int slotIndex = -1;  // the gem hole chosen for the next inlay, or -1
  int gid = 0;         // the selection: a slot number when worn, else a bag place; 0 before any
  bool isPlayerEquip = false;
  Ptr<BagItem> bagItem;            // what a page hands the next: a gem to compose or inlay
  Ptr<EquipItem> equipRecyleItem;  // what the decompose page shows first
  int openSlotIndex = -1;          // the hole of the last request of its kind, which every such reply reports
  int uUnloadIndex = -1;

 private:
  // Sets the event's type (and its value, when given), and tells the pages.
  void Announce(EquipRetnType type);
  void Announce(EquipRetnType type, Any obj);

  Ptr<BagLibrary> lib;
  Ptr<EquipRetnObj> mRetnObj;
};

}  // namespace kelm
