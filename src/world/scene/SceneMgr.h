// The map that the player stands on: loads it, answers questions about it, and asks the server for transfers to others.
// Map 0 is the login scene, which has no row and no placements. The transfers are defined in Transfers.cpp.
#pragma once

#include <cstdint>

#include "base/Delegate.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"
#include "world/scene/SJO.h"

namespace kelm {

class Map;
class Node;
class SceneLoadAndProgress;
struct MapMapConfig;

// The values of TransSceneReq's `typeId`.
enum class TransferType {
  Test,
  TransPoint,  // Through a teleporter: the id is the teleporter's, where otherwise it is the destination map's.
  Route,       // To a point of the current map.
  Free,
  Force,
  NearestTransPoint,
};

class SceneMgr : public ISingleton<SceneMgr>, public IModule {
 public:
  static constexpr int kLoginMap = 0;
  static constexpr int kFallbackMap = 210106003;
  static constexpr int kPrisonMap = 210111001;
  static constexpr int kGuildMap = 210189001;
  static constexpr int kOwnCamp = -1;

  bool Init() override;
  bool UnInit() override;
  void Update() override;

  // Loading.

  // True if a load began. A request during a load waits for its end, and the newest wins.
  bool LoadScene(int sceneID, bool isclearAll);
  // Shuts the scene scripts down.
  void loadSceneNew(bool isclearAll);
  // Ends a running load as if it had finished.
  void CancelSceneProgress();

  bool IsLoadComplete() const;
  bool IsLoading() const;
  // The map is loaded and no loading screen covers it.
  bool IsShown() const { return m_shown; }

  // The current map.

  bool isInLoginScene() const;
  bool IsPrison() const;
  // Whether random transfers are allowed.
  bool EnableTrans() const;
  bool IsSafeMap() const;
  // Instances.
  bool IsDuplicate() const;
  static bool isDuplicateMap(int mapId);
  bool LastSceneIsDuplicate() const;
  // Also true for an area without a row.
  static bool isThisScene(int areaConfigid);
  void GetInArea(Vec3 position, List<Ptr<PlacedArea>>& found, uint64_t planeId = 0) const;
  // The parent of the teleporters.
  Ref<Node> GetTransform() const { return m_transform; }
  // The seconds that a dead player must wait, or -1. Asking uses up `deadTime`.
  int reliveTime();

  // Transfers. True means that the request was taken, though a later check may still hold it back.

  // With `check`, leaving an instance is refused.
  bool TrySendToChange(int tId, TransferType type, Vec3 dspoint, bool check);
  bool TrySendToChange(Vec3 point);
  bool TrySendToChange(int sceneid, Vec3 point, bool chk);
  bool TrytoByTele(int teleporterId);
  // With `usetype`, a map without a fitting born point is entered at its scene point.
  bool TryToSceneBorn(int toSceneId, TransferType type, bool usetype);
  bool TryToByArea(int areaid, bool chk);
  // To the map's teleport NPC, which it returns. The camp may be kOwnCamp.
  Ptr<PlacedNpc> TryTobyNpc(int sceneid, int camp);
  // Sends at once, unchecked and without becoming pending. Always false.
  bool TryToNearestTransitPoint(int targetMapId, TransferType type, Vec3 point);
  // Leaves a map that cannot be downloaded for the fallback map.
  void loadByUnAsset();

  static TransSceneReq GetTransSceneReq(int tId, TransferType type, Vec3 dspoint);
  // False, with that message, if the way leads to the guild map and the player has no guild.
  bool canToByGuild(int tId, TransferType type, int msgId) const;
  // True if the transfer would leave an instance, which is refused.
  bool IsDuplicateMsg(bool isShowmsg, int tId);

  // Whether a transfer awaits its answer. Asking tells the player when it is late, and gives up when it is too late.
  bool hasSendCMD();
  bool isTranSceneCompleteAndNotSendCmd();

  // Random teleports.

  const List<Ptr<PlacedArea>>& TeleArea();
  bool IsInTeleportableArea(Vec3 pt);
  static bool IsAroundTele(const Ptr<PlacedTeleporter>& teleporter, Vec3 pt);
  bool IsAroundAnyTele(Vec3 pt) const;
  // Away from the player and the teleporters, if five draws can manage that.
  Vec3 GetRandomPoint();

  // How far below itself an actor looks for the ground.
  static inline int downHeight = 0;

  int m_sceneID = -1;
  int lastSceneID = -1;
  Row<MapMapConfig> mapConfig;
  Ptr<SceneJsonItem> json;
  List<Ptr<PlacedArea>> areas;
  Ref<SceneLoadAndProgress> sceneLoad;
  Ref<Map> sceneNav;
  bool canLogic = false;  // The scene can be played.
  float mapChangeTimeOut = 5;
  double sceneLoadFinishTime = 0;  // Real time.
  double sendCMDTime = 0;          // The real time of the pending transfer, or 0.
  uint64_t deadTime = 0;           // The server time of the player's death, or 0.

 private:
  void EnterMap(const Row<MapMapConfig>& row);
  void EnterLoginScene();
  void loadStartDelay(Delegate<void(float)> progress);
  void onSceneLoadedComplete();
  void loadScript();
  void onLoadComplete();
  void AdoptCamera();
  void loadSceneCallBack();
  void HideLoadingScreen();
  void Reveal();

  bool onChanegScene(int tId, TransferType type, Vec3 dspoint);
  bool realChangeScene(int tId, TransferType type, Vec3 dspoint);

  Ref<Node> m_curRunScene;  // Holds the scene scripts.
  Ref<Node> m_transform;
  int m_localmap = 0;  // The map that was asked for last.
  bool needSendSuccess = false;
  bool m_shown = false;
  List<Ptr<PlacedArea>> teleArea;
};

}  // namespace kelm
