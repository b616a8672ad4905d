// The guild's practice and research as the crafts see them: a button of a practice type, what the player has trained
// of one on a page, a step of one with its college row, and a research of the guild.
#pragma once

#include <string>

#include "base/Object.h"
#include "config/Row.h"

namespace kelm {

struct GuildCollegeConfig;

class ManufacturingButtonItem : public Object {
 public:
  int mainType = 0;
  int childType = 0;  // the practice type, or the make type
  std::string icon;
  std::string name;
  bool sel = false;
  int isBase = 0;  // for practice, its page
};

class GuildRefinement : public Object {
 public:
  int classify = 0;  // the page, as the server calls it the main type
  int level = 0;
  int refineType = 0;
  int proficiency = 0;  // the practices done toward the next level
};

class GuildRefinementConfig : public Object {
 public:
  int classify = 0;
  int refineId = 0;
  int level = 0;
  int refineType = 0;
  Row<GuildCollegeConfig> config;
};

class MakeSkillRefinement : public Object {
 public:
  int level = 0;
  int proficiency = 0;  // the research time the guild reports
  bool state = false;   // running
};

}  // namespace kelm
