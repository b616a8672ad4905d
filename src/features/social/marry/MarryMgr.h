// Marriage between players: the spouse, the conditions of an application at the marriage NPC, the proposal to the
// partner, divorce, and a spouse's call, which the main screen offers as a button.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "protocol/Forward.h"

namespace kelm {

class MarryItemData;
class SocialItem;

class MarryMgr : public ISingleton<MarryMgr>, public IModule {
 public:
  static constexpr int kMarryNpc = 240170038;
  static constexpr int kConditionCount = 5;

  enum class MarryRetnType {
    Apply,
    ApplyNotify,
    ProposeInfo,
    ProposeNotify,
    Divorce,
    SpouseInfo,
    CallSpouse,
    CallNotify,
    EchoCall,
    Count
  };
  // The argument of UI_Marry: what has happened.
  struct MarryRetnObj : Object {
    MarryRetnType type = MarryRetnType::Apply;
  };

  MarryMgr();

  bool Reset() override;

  void RequestSpouseInfo();
  void RequestApply(uint64_t partner);
  void RequestDivorce();
  void RequestAgree(bool yes);
  void RequestCallSpouse();
  void RequestEchoSpouse();

  void ResponseSpouseInfo(const WCSpouseInfoRsp& reply);
  void ResponseApply(const WCMarryApplyRsp& reply);
  void ResponseDivorce(const WCDivorceApplyRsp& reply);
  void ResponsePropose(const WCMarryEchoReq& reply);
  void NotifyMarry(const WCMarryNotify& notice);
  void ResponseCallSpouse(const WCCallSpouseRsp& reply);
  void CallSpouseNotify(const WCECallSpouseNotify& notice);
  void ResponseEchoSpouse(const LCEchoSpouseCallRsp& reply);
  void ChangeInfo(const LCSpouseChange& notice);

  // The five conditions of an application, judged anew: 1 met, 0 not, 2 cannot be judged.
  const List<Ptr<MarryItemData>>& GetMarryInfo();
  // Whether the NPC offers marriage.
  bool ShowMarry(int npcId) const;
  void ShowEffect();
  void CloseEffect();
  void TimerCallBack();
  void MainBtnCallback(const Any& obj, MainBtnState state);
  // The main player's team member at index 1, the partner of an application; 0 when there is none.
  static uint64_t PartnerId();

  Ptr<SocialItem> spouse;
  uint32_t lastSendTime = 0;  // the friend list's spouse call keeps its cooldown by it
  uint32_t requestTime = 0;
  uint64_t proposeID = 0;
  std::string proposeName;
  uint32_t marryTime = 0;
  bool first = false;
  const Ptr<MainBtnTipsParam> mainBtnTipsParam;
  uint32_t mapID = 0;
  Vec3 pos{0};

 private:
  void Announce(MarryRetnType type);

  List<Ptr<MarryItemData>> marryInfo;
  bool m_callPending = false;
  const Ptr<MarryRetnObj> mRetnObj;
};

}  // namespace kelm
