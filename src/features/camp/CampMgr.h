// The client's copy of the player's camp: the camp and its leader, the notice and its cooldown, the four rankings,
// the devotion to the gods, the election's candidates, the dividend and the camp-change cooldown; the names of camps,
// offices and peerages; the client's own camp rules; the camp requests and replies. Every change that a window
// follows is told on UI_CampRefresh_Event with the one mRetnObj.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/camp/CampLibrary.h"
#include "features/camp/CampTypes.h"
#include "features/camp/CampVoteLibrary.h"
#include "features/camp/WorshipData.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class MainBtnTipsParam;
enum class MainBtnState;
struct CampGodsConfig;
struct CampKnighthoodConfig;
struct CampOfficialConfig;

// The player's camp honor figures, as the attributes last gave them.
struct CampHonorInfo {
  int killNum = 0;
  int militaryNum = 0;
  int militaryCoin = 0;
  int popularity = 0;
};

class CampMgr : public ISingleton<CampMgr>, public IModule {
 public:
  static constexpr int kBrightNPCID = 240150139;  // the leaders
  static constexpr int kDarkNPCID = 240150140;
  static constexpr int kBrightCampID = 120100001;  // the camps' rows
  static constexpr int kDarkCampID = 120100002;
  static constexpr int kCampShopID = 200200005;  // the camp shop's mall page
  // Constant rows: the lowest peerage and the office limit that may stand for election, per camp.
  static constexpr int kBrightPeerage = 130100132;
  static constexpr int kDarkPeerage = 130100133;
  static constexpr int kBrightOfficer = 130100134;
  static constexpr int kDarkOfficer = 130100135;

  enum class CampRetnType {
    GodInfo,
    Vote,
    Campaign,
    Select,
    CampRankingChanged,
    CampNoticeChanged,
    Worship,
    WorshipAttr,
    WorshipEffect,
    ChangeCamp,
    DividentFlag,
    Count
  };

  // The argument of UI_CampRefresh_Event; a listener reads it during the event and keeps nothing of it.
  //   Select         obj: the destiny id (int)
  //   Worship        obj: after a prayer, its List<Camp_PrayRsp::Attr>; after a prayer notice, unchanged
  //   WorshipAttr    obj: List<Camp_PrayAttrInfoRsp::Attr>
  //   WorshipEffect  obj: whether the devotion rose (bool)
  // Every other kind leaves obj as the last dispatch left it.
  struct CampRetnObj : Object {
    CampRetnType type = CampRetnType::GodInfo;
    Any obj;
  };

  CampMgr();

  bool Reset() override;
  void Update() override;

  // Identity and names.
  // 0 without a camp, 1 Bright, 2 Dark.
  int CampID() const;
  // Copies the camp from the main player's attributes, once they arrive at world entry.
  void SetCampID();
  // The camp's row: kBrightCampID, kDarkCampID, or 0.
  int CampConfigID() const;
  int HostileCampConfigID() const;
  int GetCampConfigByCampType(uint32_t campType) const;
  bool VerifyBright() const;
  // The NPC of the camp's leader, or 0.
  int CampLeaderId() const;
  // Whether that NPC runs the player's camp's affairs.
  bool ShowCampAdmin(int npcId) const;
  // These give the empty text for what they do not know.
  std::string GetCampName(int campConfigID) const;
  std::string GetCurrentCampName() const;
  // Of camp 1 or 2.
  std::string GetCampNameByIndex(int index) const;
  // Of a camp's row, or else of camp 1 or 2.
  std::string GetCampNameById(int id) const;
  // Of the player's own office and peerage, or of a row.
  std::string GetOfficerName();
  std::string GetOfficerName(int officer) const;
  std::string GetPeerageName();
  std::string GetPeerageName(int peerage) const;

  // Camp state.
  // The player's own ranking row, refreshed from the player on every read.
  const Ptr<CampItem>& MyselfItem();
  void SetMyselfItem(const Ptr<CampItem>& item);
  // Read anew from the main player's attributes each time it is asked for.
  const CampHonorInfo& HonorInfo();
  // The leader's name; the leader NPC's name when the server named none.
  std::string CampLeader() const;
  // Whether the server named a leader.
  bool VerifyViewCampLeader() const;
  const std::string& Notice() const { return notice; }
  uint64_t NoticeCD() const { return noticeCD; }
  bool LastCampID() const { return lastCampID; }
  void SetLastCampID(bool changed) { lastCampID = changed; }
  const Ptr<CampLibrary>& LevelLibrary() const { return levelLibrary; }
  const Ptr<CampLibrary>& FightLibrary() const { return fightLibrary; }
  const Ptr<CampLibrary>& OfficerLibrary() const { return officerLibrary; }
  const Ptr<CampLibrary>& PeerageLibrary() const { return peerageLibrary; }
  CampRankType CampRank() const { return campRank; }
  // Any type but the four gives the level list.
  const Ptr<CampLibrary>& GetCurrentLibrary(int rank) const;
  bool BonusFlag() const { return bonusFlag; }
  // Also marks the dividend as waiting to be shown when it is not taken; tells nobody.
  void SetBonusFlag(bool taken);
  bool HasShowBonus() const { return hasShowBonus; }
  // Tells the red dots every time, changed or not.
  void SetHasShowBonus(bool show);
  const Ptr<CampVoteLibrary>& VoteLibrary();
  const Ptr<CampVoteLibrary>& CampVote() const { return campVote; }
  uint64_t VotePlayer() const { return votePlayer; }

  // Offices, peerages and gods.
  void InitOfficerConfig(bool clear);
  void InitPeerageConfig(bool clear);
  // 0 for the player's camp; nothing for a camp without rows. Sorted as the tables are read.
  const List<Row<CampOfficialConfig>>* GetOfficerConfig(int campConfigID);
  const List<Row<CampKnighthoodConfig>>* GetPeerageConfig(int campConfigID);
  // Whether the player's peerage is the highest of its camp.
  bool KnightMax() const;
  // The next peerage of the player's camp, or the player's own at the top.
  int GetNextKnighthood();
  void InitGodsByNpcDict(bool clear);
  // The god whose statue that NPC is.
  Row<CampGodsConfig> GetGodsConfigByNpc(int npcId);
  int GetNPCidByGodID(int godId) const;
  int WorshipGodID() const { return worshipGodID; }
  void SetWorshipGodID(int godId) { worshipGodID = godId; }
  // The statue of the god worshipped, found once.
  int WorshipNpcID();
  const List<Ptr<WorshipData>>& WorshipList() const { return worshipList; }
  // 0 for a god with no entry.
  uint32_t DevotionOf(uint32_t godId) const;
  // Bound and unbound.
  int GetNeededItemCount(int itemId) const;
  // 0 the god worshipped, or any god of the camp while none is; 1 another god of the camp; 2 a god of the other camp.
  int GetWorshipType(int npcId);
  void CampWorship(int npcId);

  // Rules and window openers.
  bool IsCampElectionTime() const;
  bool IsCampBallotoTime() const;
  // Whether the player may stand for election.
  bool VerifyCampain() const;
  // Opens the election window, or says why not.
  void CampElectionWin();
  void CampVoteWin();
  void OpenWorshipUI(int npcId);
  // After a change of camp: the camp channel starts empty and the camp window opens.
  void OpenCampWhenChange();
  // Whether the camp-change task is under way; true without a camp.
  bool VerifyCampChange() const;
  bool VerifyShowName(int skillType, std::string& title) const;
  // Opens one of the camp windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  // The main-screen prompt that leads to an NPC.
  void ShowItem();
  void HideItem();
  void MainBtnCallback(const Any& obj, MainBtnState state);

  // Requests.
  void CampBaseInfoRequest();
  void SelectCampRequest();
  // Camp 1 or 2, or 3 to leave the choice to destiny.
  void JoinCampRequest(int campType);
  void CampChangeRequest();
  void CampInfoRequest();
  void CampRankingInfoRequset(int rankType);
  void CampHonorInfoRequset();
  void CampPublishRequest(const std::string& noticeInfo);
  void DividendRequest();
  void CampWorshipRequest(int godID, int type);
  void ElectionRequest(int rewardNum, uint32_t voteNum, const std::string& content);
  void VoteRequest(uint64_t playerID);
  void ElectionRankRequest();
  // Refused here while the player is in a team.
  void CampChallengeRequest();
  void GetWorshipAttrInfo(int gosID);
  void CampPromotionRequest();

  // Replies.
  void CampBaseInfoResponse(const Camp_GetDataRsp& reply);
  void SelectCampResponse(const Camp_DestinyIdRsp& reply);
  void JoinCampResponse(const Camp_JoinRsp& reply);
  void CampChangeResponse(const Camp_ChangeRsp& reply);
  void CampInfoResponse(const Camp_CampInfoRsp& reply);
  void CampInfoChangeNotify(const CampProtoInfo& info);
  void CampRankingInfoResponse(const Camp_RankInfoRsp& reply);
  void CampHonorInfoResponse(const Camp_HonorInfoRsp& reply);
  void CampPublishResponse(const Camp_PublishNoticeRsp& reply);
  void CampBroadNotice(const Camp_BroadNoticeRsp& reply);
  void DividendResponse(const Camp_DividendRsp& reply);
  void CampWorshipResponse(const Camp_PrayRsp& reply);
  void CampWorshipNotify(const Camp_PrayInfoNotify& notify);
  void ElectionResponse(const Camp_ElectionRsp& reply);
  void VoteResponse(const Camp_VoteRsp& reply);
  void ElectionRankResponse(const Camp_ElectionRankRsp& reply);
  void ResponseCampChallenge(const Camp_ChallengeRsp& reply);
  void ResponseWorshipAttrInfo(const Camp_PrayAttrInfoRsp& reply);
  void CampPromotionResponse(const Camp_KnightUpRsp& reply);
  void CampDupResult(const WCArenaCampChallResult& reply);
  // The duel part of an instance's enter reply.
  void EnterDuplicateResult(const DupCampProto& challProto);

  // Whether the player has beaten the leader in a challenge.
  bool challengeLeader = false;
  // Unix seconds until which a change of camp is refused; 0 for none.
  int64_t changeCampTime = 0;
  // The camp of the last destiny draw.
  int currentCampID = 0;

 private:
  void Raise(CampRetnType type);
  void Raise(CampRetnType type, Any payload);
  void MergeWorship(const List<CampProtoPrayInfo>& prayInfo);
  void TakeCampInfo(const CampProtoInfo& info);
  void ShowDuelResult(bool win);
  bool IsPeriodOpen(int openWeekday, const std::string& openTime, int closeWeekday, const std::string& closeTime) const;

  int CampDackAdminId = 240150122;
  int CampBrightAdminId = 240150123;
  Ptr<CampLibrary> levelLibrary;
  Ptr<CampLibrary> fightLibrary;
  Ptr<CampLibrary> officerLibrary;
  Ptr<CampLibrary> peerageLibrary;
  CampRankType campRank = CampRankType::Level;
  Ptr<CampItem> myselfItem;
  int campID = 0;
  bool lastCampID = false;
  std::string campLeader;
  std::string notice;
  uint64_t noticeCD = 0;
  CampHonorInfo honorInfo;
  std::map<int, Row<CampGodsConfig>> m_godbynpc;
  int worshipGodID = 0;
  int worshipNpcID = 0;
  List<Ptr<WorshipData>> worshipList;
  Ptr<CampVoteLibrary> campVote;
  std::map<int, List<Row<CampOfficialConfig>>> m_officer;
  std::map<int, List<Row<CampKnighthoodConfig>>> m_peerage;
  bool bonusFlag = false;
  bool hasShowBonus = false;
  Ptr<MainBtnTipsParam> mainBtnTipsParam;
  int npcID = 0;
  bool showWorship = false;
  uint64_t tempID = 0;
  Ptr<CampVoteLibrary> voteLibrary;
  uint64_t votePlayer = 0;
  uint32_t destinyID = 0;
  int brightAudio = 580140020;
  int darkAudio = 580140021;
  int tempGodID = 0;
  Ptr<CampRetnObj> mRetnObj;
};

}  // namespace kelm
