// The arena's ranks and fights, and the duels between two players: the own arena card, the offered opponents, the
// reward brackets, and the count-down of the fight inside an arena, challenge or duel instance. Every change that
// the open arena panels need is told with UI_Arena and the one ArenaRetnObj.
#pragma once

#include <cstdint>
#include <string>

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/instances/arena/ArenaItem.h"
#include "protocol/Forward.h"

namespace kelm {

class ChatItem;
struct ArenaRankawardConfig;

class ArenaMgr : public ISingleton<ArenaMgr>, public IModule {
 public:
  static constexpr int kArenaShopID = 200200007;
  static constexpr float kDuelModelScale = 1.5f;

  enum class ArenaRetnType { Start = 0, Refresh = 1 };
  // The argument of UI_Arena; read it during the call only.
  struct ArenaRetnObj : Object {
    ArenaRetnType m_Type = ArenaRetnType::Start;
  };

  void ArenaInfoRequset();
  void ArenaInfoResponse(const WCArenaRankInfoRsp& reply);
  void ArenaRefreshOppRequset();
  void ArenaRefreshOppResponse(const WCArenaUpdateOpponentInfoRsp& reply);
  void ArenaTopListRequset();
  // The ranking window shows the top list.
  void ArenaTopListResponse(const WCArenaTopListRsp& reply);
  void ArenaChallRequset(const Ptr<ArenaItem>& opponent);
  void ArenaChallResponse(const WCArenaChallRsp& reply);
  void ChallResultNotify(const WCArenaChallResult& reply);
  // The result that an instance's enter reply carries.
  void EnterDuplicateResult(const DupArenaProto* arena);
  void StartChallRequest();
  void StartChallResponse(const Duplicate_StartChallengeRsp& reply);
  void SendStartMessage();
  // After every map load: back in town after a fight, the arena window opens again.
  void LoadSceneFinished();

  // Duels. The invitation is a line of the world channel whose link a second player taps.
  void CompeteReq(const Ptr<ChatItem>& item);
  void CompeteRsp(const ProtoBuf::CompeteRsp& reply);
  void CompeteReplyReq(uint64_t challengerId);
  void CompeteReplyRsp(const ProtoBuf::CompeteReplyRsp& reply);
  void CompeteReadyNotify(const ProtoBuf::CompeteReadyNotify& notice);
  // Only the challenger's side confirms.
  void CompeteEnsureReq();
  void CompeteEnsureRsp(const ProtoBuf::CompeteEnsureRsp& reply);
  void CompeteResult(const ProtoBuf::CompeteResult& notice);

  const Ptr<ArenaLibrary>& Lib();
  // The own card, refreshed from the main player's data on every read; rank and challenges are the server's.
  const Ptr<ArenaItem>& MyArenaInfo();
  int ShowBestDiamond() const { return showBestDiamond; }
  void SetShowBestDiamond(int diamonds);
  // Sorted by PrizeId.
  const List<Row<ArenaRankawardConfig>>& GetRewardConfig();
  void InitRewardConfig(bool clear);
  // 0 when no bracket holds the own rank.
  int GetMyRewardPrizeId();

  // Server seconds: when the fight's count-down ends (0: none runs), and when the instance was shown.
  uint32_t LeftTime = 0;
  uint32_t EnterTime = 0;
  bool isBest = false;
  bool lastUIisArena = false;
  bool isCompeteChallenger = false;
  uint64_t competerID = 0;
  std::string competerName;
  int combo = 0;

 private:
  void SetNetData(const List<ArenaRankInfo>& entries);
  void Announce(ArenaRetnType type);
  void OpenResult(bool win, int rank, int point);
  void ShowCompeteResult(const std::string& path, const Any& loaded);

  Ptr<ArenaLibrary> lib;
  Ptr<ArenaItem> myArenaInfo;
  int showBestDiamond = 0;
  List<Row<ArenaRankawardConfig>> configs;
  const Ptr<ArenaRetnObj> retnObj = New<ArenaRetnObj>();
  // Of the outcome that waits for its panel.
  std::string competePicture;
  std::string competeText;
};

}  // namespace kelm
