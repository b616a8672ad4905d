// Turns what the player gains into notices: from the server's notices, from the bag, from the features that hand out
// rewards, and from the rises of the player's currencies. It also lets the icons of picked-up drops fly to the bag one
// at a time, and plays the sounds of gains.
#pragma once

#include <cstdint>
#include <string>

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class AudioChannel;
class BagItem;
class GainTipsLibrary;
class PolylinePathway;

class GainTipsMgr : public ISingleton<GainTipsMgr>, public IModule {
 public:
  // When the player has entered the world: what is held now is taken as seen.
  bool Init() override;
  bool Reset() override;
  bool UnInit() override;
  void Update() override;

  void ShowExpByServer(const NoticeShowExpRsp& notice);
  void ShowAttrByServer(const NoticeShowAttrRsp& notice);
  void ShowGoldByServer(const NoticeShowExpGold& notice);
  void ShowBagItem(const Ptr<BagItem>& item);
  void ShowGainTips(const std::string& text);

  // Queues the icon of a picked-up drop.
  void AddItem(const std::string& icon);
  // The next icon, or the empty text.
  std::string GetItemInfo() const;
  void RemoveItem();

  Ptr<GainTipsLibrary> GetGainTipsLibrary();
  // The curve of a flight to the bag.
  Ptr<PolylinePathway> MPolyLine();
  void RemoveCurrentItem();

  void PlayPickAudio();
  // 1 a level, 2 gold, 3 diamonds.
  void PlayerAudio(int type);

  static constexpr int soundId = 580140002;
  static constexpr int levelUpAudio = 580140003;
  static constexpr int goldGetAudio = 580140015;
  static constexpr int diamondGetAudio = 580140016;

 private:
  void InfoDataUpdate(const Any& unused);
  void BagDataChange(const Any& event);
  void GuildDataUpdate(const Any& event);
  void StopListening();

  Ptr<GainTipsLibrary> gainTipsLibrary;
  Ptr<PolylinePathway> mPolyLine;
  float time = 0;
  uint64_t lastGold = 0;
  uint64_t lastLevel = 0;
  uint64_t lastDiamond = 0;
  uint64_t lastBindDiamond = 0;
  uint64_t lastCampPopularity = 0;
  uint64_t lastPopularity = 0;
  uint64_t lastIntimacy = 0;
  uint64_t lastCampValue = 0;
  uint64_t lastCampCoin = 0;
  int lastUnionCoin = 0;
  Ref<AudioChannel> audio;
  List<std::string> itemList;
};

}  // namespace kelm
