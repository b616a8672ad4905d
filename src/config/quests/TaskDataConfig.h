// A task of the quest file, or one made up for a task category, with its list cells parsed.
#pragma once

#include <string_view>

#include "base/Ptr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Quest.h"

namespace kelm {

struct TaskDataConfig : TaskTask_confConfig {
  static const TableInfo kInfo;

  // Append the '&'-separated items of a cell. The id and the column name only serve the error lines.
  static void parseComplex(std::string_view text, List<Ptr<TaskComplex>>& list, int id, std::string_view column = {});
  static void parseMsg(std::string_view text, List<Ptr<TaskMsg>>& list, int id, std::string_view column = {});
  static List<Ptr<TaskComplex>> Conditions(std::string_view cell, int id, std::string_view column = {});
  // One item. On failure the condition is left as it was.
  static bool parseComplex2(std::string_view text, TaskComplex& condition, int index, int id,
                            std::string_view column = {});
  static Ptr<TaskComplex> GetListType(int type, const List<Ptr<TaskComplex>>& list);

  void Visit(ColumnVisitor& visitor);
  // Builds the lists below from the cells, anew on each call.
  void parseComplete();
  // Looks up the speakers of the three dialogues.
  void GetDataConfig();

  int lv() const;
  // The camp that the task is for, or 0.
  int campID() const;

  bool iscsv = false;  // read from the quest file
  std::string maintypeName;

  // Not columns: the task code copies these, m_rece and m_receMsg from the chapter.
  int type = 0;
  int showtype = 0;
  int recetype = 0;
  int recenpc = 0;
  std::string recemsg;

  List<Ptr<TaskComplex>> m_rece;         // accept requirements
  List<Ptr<TaskComplex>> m_receAdd;      // items given on accepting
  List<Ptr<TaskComplex>> m_cond;         // conditions
  List<Ptr<TaskComplex>> m_sub;          // rewards
  List<Ptr<TaskComplex>> m_subOptional;  // rewards to pick one from
  Ptr<TaskComplex> m_tracker;            // set by parseComplete; of type 0 when the cell is empty
  List<Ptr<TaskMsg>> m_receMsg;
  List<Ptr<TaskMsg>> m_condMsg;
  List<Ptr<TaskMsg>> m_subMsg;
  List<int> m_receEffect;
  List<int> m_comEffect;
  List<int> m_subEffect;

  // Looked up on each call: a stored handle would make the rows of the table own one another.
  Row<TaskDataConfig> m_nextConfig() const;
};

}  // namespace kelm
