// What other parts of the sandbox may read of its guilds: each guild's face and its members, as they stand now.
//
//   if (const auto own = SandboxGuildView::OfRole(server)) Push(own->id, own->icon);
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/List.h"

namespace kelm {

class SandboxServer;

struct SandboxGuildView {
  struct Member {
    uint64_t cid = 0;
    std::string name;
    int level = 1;
  };

  uint32_t id = 0;
  std::string name;
  int icon = 0;
  int level = 1;
  uint32_t camp = 0;
  std::string leader;
  uint32_t fight = 0;  // of all members together
  List<Member> members;

  static List<SandboxGuildView> All(SandboxServer& server);
  // The playing role's guild; nothing without one.
  static std::optional<SandboxGuildView> OfRole(SandboxServer& server);
};

}  // namespace kelm
