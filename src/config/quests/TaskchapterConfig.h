// A chapter of tasks, with its requirements and rewards parsed.
#pragma once

#include "base/Ptr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Quest.h"

namespace kelm {

struct TaskchapterConfig : TaskchapterTask_confConfig {
  static const TableInfo kInfo;

  void parseComplete();

  List<Ptr<TaskComplex>> m_rece;      // requirements
  List<Ptr<TaskComplex>> m_award;     // shown before the chapter is accepted
  List<Ptr<TaskComplex>> m_comAward;  // given when it is completed
};

using TaskConfigChapterTable = Table<TaskchapterConfig>;

}  // namespace kelm
