// Makes and finds collectables and drops. It picks up the drops that the main player walks over (PickUp.cpp), and
// offers and runs the gathering of what is within reach (Collecting.cpp).
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class Actor;
class DropThings;
class Effect;
class NormalThings;
enum class MainBtnState;

class ThingsResourceMgr : public ISingleton<ThingsResourceMgr> {
 public:
  static constexpr int GoldID = 180111002;

  // Nearest first, as of the last frame.
  List<Ref<NormalThings>> NormalThingsList() const;
  List<Ref<DropThings>> DropThingsList() const;
  // By actor id.
  Ref<NormalThings> FindNormalThings(uint64_t id) const;
  Ref<DropThings> FindDropThings(uint64_t id) const;
  Ref<NormalThings> FindThingsByServerID(uint64_t serverID) const;
  Ref<NormalThings> GetNearestItemID(int configID) const;
  static bool IsTaskItem(int configID);

  // The caller goes on with SetNetDataThings. An object that a task places has the server id 0.
  Ref<NormalThings> CreateNormalThings(uint64_t cid);
  Ref<DropThings> CreateDropThings(uint64_t cid);
  bool RemoveThingsByServerID(uint64_t serverID);
  // Lets a dead monster be skinned, if its row says so.
  void AddMonsterItem(const Ref<Actor>& actor);
  void ReFreshThingsNameByTask();

  // Picking up.

  void DropUpdate();
  void RequestPickupDrop(const List<uint64_t>& itemIDs);
  // Whether the main player may have it now. If not, it is told why, but not too often.
  bool VerifyPickUp(uint64_t dropID);
  void ResponsePickupDrop(const PakcagePickupDropRet& reply);
  void DropBroadcast(const PackageDropTypeUpdateRsp& notice);
  static float PickArea();

  // Collecting.

  // True if something within reach has been offered on the main button.
  bool NormalThingsUpdate();
  bool VerifyCollect() const;
  // Whether the player's skill is high enough for the target.
  bool VerifyStart() const;
  // Offers the target, and withdraws the offer.
  void StartNormalCollect();
  void ClearNormalCollect();
  void StopNormalCollect();
  void ClearEffect();
  void MainBtnCallback(const Any& parameter, MainBtnState state);
  void NotifyByServer(int state);

  uint64_t normalCollectID = 0;  // The target: the collectable chosen last.
  uint64_t normalTempID = 0;     // The one on the button, or 0.

 private:
  uint64_t GetNormalThingsUniqueID() const;

  bool IsPausedFor(const DropThings& drop) const;
  void ExplainWait(int messageId, int64_t seconds);
  bool HasRoomFor(const DropThings& drop);

  Ref<NormalThings> ChooseTarget() const;
  void OnServerObjectButton(NormalThings& target, MainBtnState state);
  void OnTaskObjectButton(NormalThings& target, MainBtnState state);
  void SkillClicked(NormalThings& target);
  void ChangeState(NormalThings& target);

  // The server's times.
  uint64_t dropCD = 0;                   // Milliseconds: the last request or reply.
  uint32_t verifyTime = 0;               // Seconds: the last "not yours yet".
  uint32_t fullTime = 0;                 // Seconds: the last "bag is full".
  Dict<uint64_t, std::string> iconDict;  // Of the drops that have been asked for.

  bool fastEnd = false;  // The target takes no time.
  Ref<Effect> effect;    // The sparks of mining.
};

}  // namespace kelm
