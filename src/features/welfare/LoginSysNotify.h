// The notices that greet a player who logs in: a stack of entries (the coming events' notice, the day's posters, the
// sign-in pages, the seven-day goals and the first top-up) opened one after another once the main screen is idle.
// Made on first use on a node of its own that outlives scene changes, so that its routines have an owner.
#pragma once

#include <stack>
#include <string>
#include <string_view>

#include "base/List.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace kelm {

struct PostersPostersConfig;
class TimeUnit;

class LoginSysNotify : public Component {
 public:
  // The codes of the stack that are not posters.
  static constexpr int kSevenDays = 1;
  static constexpr int kSevenDaySignIn = 2;
  static constexpr int kDailySignIn = 3;
  static constexpr int kFirstRecharge = 4;
  static constexpr int kPosterBase = 10000;
  static constexpr int kAdvanceNotice = 20000;

  static LoginSysNotify& Inst();

  void SysNotifyReq();
  // The server's word on the player's sign-ins, its answer to the login's request: the greeting is due. Its sign
  // state is not read.
  void SysNotifyRsp(const ProtoBuf::PlayerGetHasSignRep& reply);
  // Each finished game scene: the client is ready, and a greeting that is due gathers its entries and opens them as
  // soon as the main screen is free.
  void LoadSceneFinished();
  void AddNotice();
  void AddPoster();
  void Notify();
  void ImmediateNotify();

  // A table's "yyyy/m/d/h" as "yyyy-MM-dd h:00", a text that reads as a date and time; other texts as they stand.
  static std::string ParseToDefault(std::string_view text);
  static std::string ParseTime(const std::string& text);

  std::stack<int> mSysStack;
  // The coming events' notices that are current; the notice window lists them.
  List<Row<PostersPostersConfig>> m_noticeDatas;
  Ref<TimeUnit> mTimeUnit;
  // False from the sign-state request until the next game scene has loaded.
  bool IsReady = false;

 private:
  // Once the login's answer has come and a scene has loaded: the news and the day's posters, opened by a try each
  // second until the client is free.
  void Greet();

  Routine StartNotify();
  Routine OpenSevenDays();

  bool mGreetingDue = false;

  static inline Ref<LoginSysNotify> mInst;
};

}  // namespace kelm
