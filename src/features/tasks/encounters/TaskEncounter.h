// Random encounters: optional chapters that the server offers while the player moves about. The client knows which
// player actions may start one, and reports such an action only when an encounter of it could start; when the server
// starts one, its button and window offer it until it is answered or times out.
#pragma once

#include <cstdint>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/ISingleton.h"

namespace ProtoBuf {
class AdventureProto;
class Adventure_AcceptRsp;
}  // namespace ProtoBuf

namespace kelm {

struct TaskComplex;
struct TaskEncounterConfig;

class TaskEncounter : public ISingleton<TaskEncounter> {
 public:
  static constexpr int kTimeoutConstant = 130100199;
  static constexpr int kDefaultTimeout = 300;  // seconds
  static constexpr int kBlockingShowType = 6;  // a branch chapter of this show type blocks encounters

  // One adventure that the server started.
  struct AdvenData : Object {
    uint32_t id = 0;          // the encounter row; 0 for none
    uint32_t accepttime = 0;  // server seconds at its start
    bool effect = false;      // its arrival was played, or is not wanted
    Row<TaskEncounterConfig> conf;

    void reset();
  };

  // Clears the adventures; reads the encounter rows the first time.
  void init();
  void reset();
  void update();
  // Whether an encounter of that action may start; the parameters are not looked at.
  bool execType(int actType, int param1, int param2, int param3);
  bool canTrigger();
  bool _execTypeItem(const TaskEncounterConfig& row);
  Ptr<AdvenData> _get(int i);
  Ptr<AdvenData> _set(int i, const ProtoBuf::AdventureProto& p);
  // Seconds since the adventure started.
  uint32_t restTime(int i);
  static int timeout();

  void net_init(const ProtoBuf::AdventureProto& rsp);
  void net_update(const ProtoBuf::AdventureProto& rsp);
  void net_getrsp(const ProtoBuf::Adventure_AcceptRsp& rsp);
  // Refuses or accepts the current adventure.
  void net_get(bool isgiveup);

  Dict<int, List<Row<TaskEncounterConfig>>> all;  // by action, in table order
  Dict<int, Row<TaskEncounterConfig>> allid;
  List<Ptr<AdvenData>> now;  // only the first is used

 private:
  friend class ISingleton<TaskEncounter>;
  TaskEncounter() = default;
};

}  // namespace kelm
