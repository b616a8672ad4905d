// The compass: the player's travel marks and the item whose uses pay for each journey to one of them, the transport
// effects that play while the compass carries him, and, after a free relive, the offer to travel to the reborn mark.
// It is the client's copy of that state on the server, and the one place that talks to the server about it.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/mounts/compass/CompassEfxData.h"
#include "features/mounts/compass/CompassItemData.h"
#include "protocol/Forward.h"

namespace kelm {

class Actor;
class Any;
class Effect;
class MainBtnTipsParam;
enum class AlertReturnType;
enum class CompassEventType;
enum class MainBtnState;

class CompassMgr : public ISingleton<CompassMgr>, public IModule {
 public:
  static constexpr int transId = 570130001;  // the button row of the transport's sing
  static constexpr char settingKey[] = "compasstip";
  static constexpr int RECORDCOUNT = 10;

  bool Init() override;
  bool Reset() override;
  bool UnInit() override;

  void RequestCompassData();
  void RequestUnlock(int index);
  // Records the current position into the selected mark.
  void RequestRelocate();
  void RequestInlay(uint32_t gid);
  // The fixed mark goes as -1.
  void RequestTransport(int index);
  void ReqEffectInfo();
  void ReqEffectActive(uint32_t id, int itemId);
  void ReqEffectUse(uint32_t id);
  void ReqEffectPrepare();

  void RecieveCompassInfo(const ProtoBuf::PandosInfoRsp& reply);
  void RecieveCompassUnlock(const ProtoBuf::PandosUnlockRsp& reply);
  void RecieveCompassMark(const ProtoBuf::PandosMarkRsp& reply);
  void RecieveCompassInlay(const ProtoBuf::PandosInlayRsp& reply);
  void RecieveCompassSend(const ProtoBuf::PandosSendRsp& reply);
  void RevEffectActive(const ProtoBuf::PandosEffectActivateRsp& reply);
  void RevEffectUse(const ProtoBuf::PandosEffectUseRsp& reply);
  void RevEfxBoardCast(const ProtoBuf::PandosReadySendBroadcast& reply);

  const Ptr<CompassDataLibrary>& Data() const { return data; }
  uint32_t CostItemID() const { return costItemID; }
  uint32_t CostItemTimes() const { return costItemTimes; }
  float TransSingTime() const { return transSingTime; }
  // The player switched the reborn tip off.
  bool DisableTip() const;
  void SetDisableTip(bool value);

  // Travels to the mark of that index once the transport's sing completes.
  void TryTransport(int index);
  void MainBtnCallback(const Any& slot, MainBtnState state);
  // The effect efxId around that actor; nothing for no actor.
  void ShowTransEffect(const Ref<Actor>& actor, uint32_t efxId);
  void RemoveEffect();
  // The whole days of an activation item's "effect,seconds"; -1 for good, 0 when it says neither.
  static int GetItemDay(const std::string& value);
  // After a successful relive: the offer to travel to the reborn mark.
  void ShowRebornTip();
  void RebornCallback(AlertReturnType result);
  void RebornSetting(bool value);
  // The first known effect becomes the one in use.
  void SetDefaultEfx();
  // Stops the player, and ignores how the sing ends.
  void Stop();

  int curItemIndex = 0;  // the mark selected in the window, and the one that mark and unlock replies fill
  uint32_t curEfx = 0;   // the transport effect in use
  List<Ptr<CompassEfxData>> EfxData;
  int useItemId = 0;
  bool rebornByFree = false;  // the relive window asked for the free relive
  bool reborn = false;        // the player took the reborn tip; the window shows its highlight until told otherwise
  Delegate<void(bool)> ShowEfx;

 private:
  void Fire(CompassEventType type);
  void OnNoCompassAnswer(AlertReturnType answer);

  Ptr<CompassDataLibrary> data = New<CompassDataLibrary>();
  uint32_t costItemID = 0;
  uint32_t costItemTimes = 0;
  bool stopped = false;
  List<Ref<Effect>> showingEfx;
  float transSingTime = 0;
  Ptr<MainBtnTipsParam> mainBtnTipsParam;
};

}  // namespace kelm
