// The treasure hunt: fragments composed into a map, the one map that is active and the area it leads to, the dig
// prompt offered while the player stands in that area, and the dig that the server reports in states. It sends the
// treasure requests, takes their replies and tells the treasure window and widgets with the event Treasure.
#pragma once

#include "base/Any.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class BagCommonItem;
class BagItem;
class MainBtnTipsParam;
enum class MainBtnState;

class TreasureMgr : public ISingleton<TreasureMgr>, public IModule {
 public:
  enum class TreasureRetnType { Show = 0, Notify = 1, Active = 2, UnActive = 3, Success = 4, Count = 5 };
  // The one argument of the event Treasure; listeners read it during the call only.
  struct TreasureRetnObj : Object {
    TreasureRetnType type = TreasureRetnType::Show;
    Any obj;
  };

  static constexpr int kNormalDistanceID = 130100041;
  static constexpr int kRareDistanceID = 130100042;
  static constexpr int kLegendDistanceID = 130100043;
  static constexpr int kArea = 130100054;
  static constexpr int kTime = 130100039;
  static constexpr int kDigButton = 570120011;
  // The states of a dig notice.
  static constexpr int kDigRunning = 1, kDigStopped = 2, kDigFinished = 3;

  bool Init() override { return false; }
  bool Reset() override;
  bool UnInit() override { return false; }
  // After a reconnection: the window closes and no map is active until the bag marks one.
  void Reconnect();

  void TreasureComposeRequest(uint32_t gid);
  void TreasureActiveRequest(uint32_t gid);
  void TreasureUnActiveRequest();
  void TreasureDigRequest(uint32_t gid);
  void TreasureBreak();

  void TreasureActiveResponse(const ProtoBuf::TreasureActiveRsp& reply);
  void TreasureUnActiveResponse();
  void TreasureItemNotify(const ProtoBuf::TreasureItemIdxNotify& reply);
  void TreasureDigResponse(const ProtoBuf::TreasureDigRsp& reply);
  void TreasureNotify(const ProtoBuf::TreasureDigNotice& reply);

  // The area of the active map; 0 without one.
  int TreasureID();
  bool IsTreasuring() const { return isTreasring; }
  // The player stands in the active map's area.
  bool ShowMainTreasure() const { return show; }
  int Distance();
  // Whether that map is the active one.
  bool IsTreasure(uint32_t gid) const;
  void SetTreasureID(int gid);
  // The first map that the bag marks active becomes the active map; it sends nothing.
  void TreasureActiveInfoRequest();
  void SetTreasureFirst() { firstEnter = false; }
  // The area check of the main player's move update: true while the dig is offered.
  bool UpdateTreasure();
  // The player stands within the active area's radius, whatever the scene.
  bool VerifyTreasure();
  void StartCollect();
  void ClearCollect();
  void StopCollect();
  void ClearTreasureData();
  void MainBtnCallback(const Any& obj, MainBtnState state);
  void SkillClicked();
  void NotifyByServer(int state);
  // The preview camera's distance for a map, by its quality.
  static int GetCameraDistanceByGid(const Ptr<BagItem>& gid);
  static int GetCameraDistanceByGid(int quality);

  Ptr<BagCommonItem> BagGid;  // the active map, or nothing
  bool firstEnter = true;

 private:
  void Fire(TreasureRetnType type, Any obj = {});

  int treasureID = 0;
  bool isTreasring = false;
  int distance = -1;
  float time = 0;  // seconds until the in-area message may show again
  bool show = false;
  Ptr<TreasureRetnObj> mRetnObj = New<TreasureRetnObj>();
  uint64_t tempID = 0;
  Ptr<MainBtnTipsParam> mainBtnTipsParam;
};

}  // namespace kelm
