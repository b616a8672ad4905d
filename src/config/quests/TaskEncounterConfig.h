// A random encounter: the action and the conditions that set it off, and the chapter that it offers.
#pragma once

#include "config/quests/TaskchapterConfig.h"

namespace kelm {

struct TaskEncounterConfig : EncounterEncounter_confConfig {
  static const TableInfo kInfo;

  void parseComplete();

  List<Ptr<TaskComplex>> m_conds;
  Ptr<TaskComplex> m_action = New<TaskComplex>();
  Row<TaskchapterConfig> m_chapter;
};

using TaskEncounterTable = Table<TaskEncounterConfig>;

}  // namespace kelm
