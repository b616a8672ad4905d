// Starts and stops the automatic fight, answers its settings, counts what it gains, and keeps its log.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "base/Math.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class TimeUnit;

enum class EnumAutofightInfoType {
  Start,
  AutoSell,
  Death,
  BackToAutofight,
  End,
  LostConnectEnd,
  TimeoutEnd,
  Exile,
  Quit,
  Relogin
};

// An entry of the log. Both texts may carry colour tags.
struct AutofightInfoData : Object {
  std::string time;
  std::string content;
};

// What a death or a sale adds to its entry.
struct AutofightInfoParam {
  struct Loss {
    int itemid = 0;
    uint32_t itemnum = 0;
  };

  std::string killerName;
  int killerConfigId = 0;
  bool useDoubleDolls = false;  // An item saved the player from losing anything.
  List<Loss> drops;
  int sellQuality = 0;
  int sellNumber = 0;
  int sellMoney = 0;
};

class AutoFightSetMgr : public ISingleton<AutoFightSetMgr>, public IModule {
 public:
  static constexpr int infoCount = 100;
  // The sell options count down from this quality.
  static constexpr int kBestSellQuality = 6;

  void StartAutoFight();
  void StopAutoFight();
  // The player has taken over, by the joystick or a button: stops a running automatic fight, and logs its end.
  void Interrupt();
  void IsReliveToAutofight();

  // The settings. While no automatic fight runs they are the widest radius, and 0.
  int fightArea() const;
  int itemPickupQuality() const;
  int sellEquipQuality() const;
  // In percent. These also hold for a quest's fight and for the potion timer.
  float recoveryHPThreshold() const;
  float recoveryMPThreshold() const;

  void StartTimer(bool start);
  void CountExpAndGold(int exp, int money);
  // The server's notice of the time that is left, which nothing shows.
  void ReplyActiveTime(int remaining);
  static std::string GetMoneyString(int money);
  static std::string ShowTimeYMDH(int seconds);

  void AddInfo(EnumAutofightInfoType type, const AutofightInfoParam& param = {});
  // These log only while the automatic fight runs. The last three also stop it.
  void logDeathInfo(const std::string& killer, uint32_t killerConfigId, bool usedItem, const List<stDropInfo>& lost);
  void logSellInfo(int quality, int number, int money);
  void logQuitGame();
  void logReloginGame();
  void logLostConnect();
  // Once after each revival away from the fight.
  void logBackToAutofightPoint();

  int fightedTime = 0;  // Seconds.
  std::string fightedTimeString;
  int64_t fightedExp = 0;
  int fightedMoney = 0;
  int autofightMapId = 0;
  Vec3 startAutofightPosition{0};
  int lastReliveMapId = 0;
  bool isBackToAutofight = false;
  List<Ptr<AutofightInfoData>> infos;  // The newest first.
  int selectTargetId = 0;              // The row of the preferred monster; 0 for any.
  List<int> targetLists;
  const List<int> fightAreas{10, 25, 40, 60};  // The radius of each setting.

 private:
  void Tick();
  bool MustReturn() const;
  void StopAndLog(EnumAutofightInfoType reason);
  std::string Describe(EnumAutofightInfoType type, const AutofightInfoParam& param) const;
  std::string Summary(int messageId) const;

  Ref<TimeUnit> m_timer;
};

}  // namespace kelm
