// What a feature posts to get the main screen's context button or progress bar, and the timed action that follows.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "config/Row.h"

namespace kelm {

struct ButtonButtonConfig;

// The best-known rows of the button table.
namespace MainBtnType {
inline constexpr int NONE = 0;
inline constexpr int TranMaping = 570130001;
inline constexpr int ResponseTeam = 570130002;
inline constexpr int UseMonster = 570130003;
inline constexpr int PickMonster = 570130005;
inline constexpr int EscortSpeeding = 570130006;
inline constexpr int EmergencyInformation = 570130007;
inline constexpr int Medicinal = 570120001;
inline constexpr int Mining = 570120002;
inline constexpr int Fishing = 570120003;
inline constexpr int Peeling = 570120004;
inline constexpr int Worship = 570120010;
inline constexpr int Treasure = 570120011;
inline constexpr int MarrySend = 570190001;
}  // namespace MainBtnType

// CDing is a press during the cooldown.
enum class MainBtnState { Click, CDing, Complete, Break };
using MainBtnCallback = Delegate<void(const Any&, MainBtnState)>;

// What a prompt hands on to its progress. Texts and times that are left out come from the row; times are seconds.
struct MainBtnAction {
  // Nothing for MainBtnType::NONE.
  Row<ButtonButtonConfig> config() const;
  void Report(MainBtnState state) const;

  int btnType = MainBtnType::NONE;
  uint64_t uid = 0;  // Whatever the poster tells its prompts apart by: an NPC, a thing, a quest.
  float progressTime = 0;
  std::string progressDesc;
  bool isShowByAddButton = false;
  Any paramObj;  // Handed back in the callback.
  MainBtnCallback callback;
};

class MainBtnTipsParam : public Object, public MainBtnAction {
 public:
  float ProgressTime() const;
  // A prompt without one is a progress that starts at once.
  std::string Icon() const;
  std::string BtnDesc() const;
  // The whole seconds since `waitTime`.
  uint64_t beginWaitTime() const;

  float beginCDTime = 0;  // How much of the cooldown is already past.
  float maxCDTime = 0;
  uint64_t waitTime = 0;  // The server's milliseconds.
  float maxWaitTime = 0;
  std::string btnDesc;
  std::string iconObj;
};

class MainBtnProgressParam : public Object, public MainBtnAction {
 public:
  void CopyFrom(const Ptr<MainBtnTipsParam>& prompt);
  // Whether it lasts as long as the player's animation.
  bool FollowsAnimation() const;
  float CurProgressTime() const;
  float ProgressTime() const;
  std::string ProgressDesc() const;

  double progressBeginTime = 0;  // Real time.
  Ptr<MainBtnTipsParam> btnTipsParam;

 private:
  float ClipSeconds() const;
};

}  // namespace kelm
