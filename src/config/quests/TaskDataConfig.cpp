/*
 * Turns the text cells of a task row into conditions, awards, dialogue lines and effects, and
 * answers questions that also need the chapter's row. parseComplete() splits the cells, and
 * GetDataConfig() then ties the parsed dialogue to NPC and monster rows, so it must run second. A
 * list item that does not parse is logged with its column and task id and left out, while the rest
 * of its cell still counts.
 */
#include "config/quests/TaskDataConfig.h"

#include <array>

#include "base/Text.h"
#include "config/DescribeTable.h"
#include "config/quests/TaskConfigTable.h"
#include "core/Log.h"

namespace kelm {
namespace {

constexpr int kCampRequirement = 4;
// In the order in which a cell writes them: piece i of the text fills field i.
constexpr std::array kComplexFields = {&TaskComplex::type_0,   &TaskComplex::id_1,     &TaskComplex::finValue_2,
                                       &TaskComplex::param1_3, &TaskComplex::param2_4, &TaskComplex::param3_5};

std::vector<std::string> Items(std::string_view cell) {
  // An empty cell means no entries, so it must not reach the parser as one empty item and be
  // reported.
  return cell.empty() ? std::vector<std::string>() : Split(cell, '&');
}

void ReportBadItem(std::string_view column, int id, std::string_view item) {
  Log::Error("Task {1}: bad {0} \"{2}\"", column, id, item);
}

List<Ptr<TaskMsg>> Dialogue(std::string_view cell, int id, std::string_view column) {
  List<Ptr<TaskMsg>> list;
  TaskDataConfig::parseMsg(cell, list, id, column);
  return list;
}

List<int> Effects(std::string_view cell, int id, std::string_view column) {
  List<int> effects;
  // Both signs separate alike here, so "3=5&7" gives 3, 5 and 7.
  for (const std::string& item : SplitAny(cell, "&=", EmptyPieces::Drop)) {
    if (const auto effect = ParseInt(item)) {
      effects.Add(*effect);
    } else {
      ReportBadItem(column, id, item);
    }
  }
  return effects;
}

// Id 0 has no speaker to look up. The NPC table goes first, so an id found in both tables belongs
// to the NPC.
void FindSpeakers(const List<Ptr<TaskMsg>>& dialogue) {
  for (const auto& line : dialogue) {
    if (line->id == 0) continue;
    line->npc = ConfigMgr::GetNpcNpcCfg(line->id);
    if (!line->npc) line->monster = ConfigMgr::GetMonsterMonsterCfg(line->id);
  }
}

Row<TaskchapterConfig> ChapterOf(const TaskDataConfig& task) {
  return ConfigMgr::Inst().Task.taskChapter.GetData(task.chapter);
}

}  // namespace

constinit const TableInfo TaskDataConfig::kInfo =
    DescribeTable<TaskDataConfig, &TaskDataConfig::id>("Task", "Config/csv/task.csv", TableForm::Quest);

void TaskDataConfig::parseComplex(std::string_view text, List<Ptr<TaskComplex>>& list, int id,
                                  std::string_view column) {
  int index = 0;
  for (const std::string& item : Items(text)) {
    auto condition = New<TaskComplex>();
    // The index advances for a rejected item too, so the others keep their place in the cell: with
    // the second of three bad, the list holds indexes 0 and 2.
    if (parseComplex2(item, *condition, index++, id, column)) {
      list.Add(condition);
    } else {
      ReportBadItem(column, id, item);
    }
  }
}

List<Ptr<TaskComplex>> TaskDataConfig::Conditions(std::string_view cell, int id, std::string_view column) {
  List<Ptr<TaskComplex>> list;
  parseComplex(cell, list, id, column);
  return list;
}

bool TaskDataConfig::parseComplex2(std::string_view text, TaskComplex& condition, int index, int id,
                                   std::string_view column) {
  const std::vector<std::string> parts = Split(text, '=');
  if (parts.size() < 2) return false;
  // Too many pieces are only logged; the first six are still used.
  if (parts.size() > kComplexFields.size())
    Log::Error("Task {1}: {0} has more than six conditions: {2}", column, id, text);
  // Parsing fills a copy, so a bad number halfway leaves the caller's record untouched. The copy
  // also carries the defaults of fields that the text leaves out: for "2=15", param1_3 stays -1.
  TaskComplex parsed = condition;
  for (size_t i = 0; i < std::min(parts.size(), kComplexFields.size()); ++i) {
    // An empty piece is 0 and not the field's default: "2=15==7" has target 0 and param1 7.
    const std::optional<int> value = parts[i].empty() ? 0 : ParseInt(parts[i]);
    if (!value) return false;
    parsed.*kComplexFields[i] = *value;
  }
  parsed.index = index;
  condition = parsed;
  return true;
}

void TaskDataConfig::parseMsg(std::string_view text, List<Ptr<TaskMsg>>& list, int id, std::string_view column) {
  for (const std::string& item : Split(text, '&', EmptyPieces::Drop)) {
    const size_t equals = item.find('=');
    // Only the first '=' separates, so the line may contain more: "12=a=b" is speaker 12 saying
    // "a=b". With nothing before the sign, the speaker is 0.
    const std::optional<int> speaker = equals == 0 ? 0 : ParseInt(item.substr(0, equals));
    if (equals == std::string::npos || !speaker) {
      ReportBadItem(column, id, item);
      continue;
    }
    auto line = New<TaskMsg>();
    line->id = *speaker;
    line->msg = item.substr(equals + 1);
    list.Add(line);
  }
}

// The first entry of the type wins; null when there is none.
Ptr<TaskComplex> TaskDataConfig::GetListType(int type, const List<Ptr<TaskComplex>>& list) {
  for (const auto& entry : list) {
    if (entry->type_0 == type) return entry;
  }
  return nullptr;
}

// Only rows of the table are ever visited.
void TaskDataConfig::Visit(ColumnVisitor& visitor) {
  TaskTask_confConfig::Visit(visitor);
  iscsv = true;
}

void TaskDataConfig::parseComplete() {
  m_receAdd = Conditions(receadd, id, "receadd");
  m_cond = Conditions(comcond, id, "comcond");
  m_sub = Conditions(subaward, id, "subaward");
  m_subOptional = Conditions(subawardrand, id, "subawardrand");
  // The record is created before parsing, so it exists with its defaults even when the cell holds
  // no valid condition.
  m_tracker = New<TaskComplex>();
  parseComplex2(trackertype, *m_tracker, 0, id, "trackertype");
  m_receMsg = Dialogue(recemsg, id, "recemsg");
  m_condMsg = Dialogue(condmsg, id, "condmsg");
  m_subMsg = Dialogue(submsg, id, "submsg");
  m_receEffect = Effects(receeffect, id, "receeffect");
  m_comEffect = Effects(comeffect, id, "comeffect");
  m_subEffect = Effects(subeffect, id, "subeffect");
}

void TaskDataConfig::GetDataConfig() {
  FindSpeakers(m_receMsg);
  FindSpeakers(m_condMsg);
  FindSpeakers(m_subMsg);
}

int TaskDataConfig::lv() const {
  const auto chapterRow = ChapterOf(*this);
  // The stricter level holds: a task of 25 in a chapter of 30 needs 30.
  return chapterRow ? std::max(truelv, chapterRow->lv) : truelv;
}

int TaskDataConfig::campID() const {
  const auto chapterRow = ChapterOf(*this);
  // Where there is a chapter row, its list is searched in place of the task's own, which is not
  // tried even if that search finds nothing. The answer is then 0.
  const auto requirement = GetListType(kCampRequirement, chapterRow ? chapterRow->m_rece : m_rece);
  return requirement ? requirement->id_1 : 0;
}

Row<TaskDataConfig> TaskDataConfig::m_nextConfig() const { return ConfigMgr::Inst().Task.GetData(nexttask); }

}  // namespace kelm
