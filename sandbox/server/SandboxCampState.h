// The two camps as the server keeps them: each camp's leader, notice and members (the sandbox's people of that camp
// and some invented ones), and what it keeps of each role's camp (`CampStanding`, in the role's state, so it lasts
// across logins): the last destiny drawn, the notice's cooldown, the dividend, the leadership and the change cooldown.
//
//   SandboxCampState& camps = SandboxCampState::Of(server);
//   camps.MoveRole(server, client, 2, true);   // the role changes to Dark, and the client is told
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "base/List.h"
#include "protocol/Camp.h"

namespace kelm {

class KeptArchive;
class SandboxPeer;
class SandboxServer;
struct SandboxRole;

struct CampMember {
  uint64_t id = 0;
  std::string name;
  int level = 1;
  uint32_t fight = 0;
  int official = 0;  // an office row, 0 for none
  int knight = 0;    // a peerage row
};

struct CampSide {
  std::string leaderName;  // of an invented member, unless a role leads
  std::string notice;
  List<CampMember> members;
};

struct CampStanding {
  uint32_t destinyId = 0;  // of the last draw, and its camp
  uint32_t destinyCamp = 0;
  uint64_t noticeCd = 0;                  // Unix seconds
  int64_t dividendDay = -1;               // the day whose dividend was taken
  bool challengeWon = false;              // beat the leader
  uint64_t changeCampTick = 0;            // Unix seconds until which a change is refused
  std::map<uint32_t, uint32_t> devotion;  // by god
  uint32_t godsId = 0;                    // the god worshipped
};

class SandboxCampState {
 public:
  static constexpr uint32_t kBright = 1;
  static constexpr uint32_t kDark = 2;

  // Peopled on first use.
  static SandboxCampState& Of(SandboxServer& server);
  static CampStanding& StandingOf(SandboxRole& role);
  static uint32_t CampOf(const SandboxRole& role);
  static int64_t Now();

  SandboxCampState();

  // Camp 1 or 2; throws for any other.
  CampSide& Side(uint32_t camp);
  bool Leads(const SandboxRole& role) const;
  // The role leads its camp from now on.
  void MakeLeader(SandboxRole& role);
  bool DividendTaken(SandboxRole& role) const;
  // The role's camp as the camp messages carry it.
  CampProtoInfo InfoFor(SandboxRole& role);
  // A member of either camp by id, or by name with id 0, as another player's details are asked for: an invented one, or
  // one of the sandbox's people of that camp.
  std::optional<std::pair<uint32_t, CampMember>> Member(uint64_t id, const std::string& name) const;
  // Sets the role's camp attribute and tells the client with 466; `changed` marks a change of camp.
  void MoveRole(SandboxServer& server, SandboxPeer& client, uint32_t camp, bool changed);

 private:
  friend void Keep(KeptArchive& archive, SandboxCampState& camps);

  CampSide m_sides[2];
  uint64_t m_leaderRole[2] = {0, 0};  // the role that leads each camp, 0 for an invented leader
};

}  // namespace kelm
