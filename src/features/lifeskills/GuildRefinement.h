// The guild's research as the crafts see it: a button of a research, what the player has learned of one, and a
// step of one with its college row.
#pragma once

#include "base/Object.h"
#include "config/Row.h"

namespace kelm {

struct GuildCollegeConfig;

class ManufacturingButtonItem : public Object {
 public:
  int childType = 0;  // The research's practice type.
};

class GuildRefinement : public Object {
 public:
  int level = 0;
};

class GuildRefinementConfig : public Object {
 public:
  Row<GuildCollegeConfig> config;
};

}  // namespace kelm
