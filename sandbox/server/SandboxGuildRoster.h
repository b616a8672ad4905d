// What the other guild features of the sandbox read of its guilds: each guild with its members, kept in
// server/replies/Guild.cpp.
//
//   if (const auto guild = SandboxGuildRoster::OfPlayingRole(server)) for (const auto& mate : guild->members) ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/List.h"

namespace kelm {

class SandboxServer;

struct SandboxGuildRoster {
  struct Mate {
    uint64_t cid = 0;
    std::string name;
    int prof = 1;
    int sex = 1;
    int level = 1;
    uint32_t fight = 0;
    int duty = 0;  // 1 president, 2 vice-president ... 5 member
    bool online = false;
  };

  uint32_t id = 0;
  std::string name;
  int icon = 0;
  int level = 1;
  uint32_t camp = 0;
  std::string leader;
  List<Mate> members;

  uint32_t Fight() const;
  const Mate* Member(uint64_t cid) const;

  static std::optional<SandboxGuildRoster> OfPlayingRole(SandboxServer& server);
  static List<SandboxGuildRoster> All(SandboxServer& server);
};

}  // namespace kelm
