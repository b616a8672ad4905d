// Which task chapters the player is offered. The server sends, with the task list, the chapters the player has taken;
// the client offers the first task of every other chapter whose level he has reached and whose requirements hold.
// The same set answers whether a chapter is finished: taken, and none of its tasks held now.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/Dict.h"
#include "base/List.h"
#include "config/Row.h"
#include "core/ISingleton.h"

namespace kelm {

struct TaskchapterConfig;
class TaskItemData;
template <class T>
class DataDict;

class TaskCanGet : public ISingleton<TaskCanGet> {
 public:
  void init();
  void reset();
  // The compact chapter list of the task list reply.
  void initFinish(const List<uint32_t>& chapters);
  // Offers anew what the player's level allows.
  void updateCanGet();
  void updateCanGet(DataDict<TaskItemData>& list, int level, int startLevel);
  void levelUp(int level, int startLevel);
  // Whether the chapter is not taken yet.
  bool _canget(uint32_t chapterId) const;
  bool _canget(const TaskchapterConfig& chapter) const;
  // A task of the quest file takes its chapter.
  void getTask(const TaskItemData& task);
  void submitTask(const TaskItemData& task);
  void giveupTask(const TaskItemData& task);
  // The finished chapters: the taken ones, less one for each task held.
  void _getTaskChapterIDs(List<uint32_t>& result) const;
  bool hasFinishTaskor(const List<uint32_t>& chapters) const;
  bool hasFinishTaskAnd(const List<uint32_t>& chapters) const;
  // The five values of a requirement record, as chapter ids; 0 names none.
  static List<uint32_t> ChaptersOf(int id, int finValue, int param1, int param2, int param3);

  const List<uint32_t>& taken() const { return has; }

  Dict<int, List<Row<TaskchapterConfig>>> levels;
  Dict<int, Row<TaskchapterConfig>> id;

 private:
  void Take(uint32_t chapter);
  bool Finished(uint32_t chapter, const std::unordered_map<uint32_t, int>& held) const;
  std::unordered_map<uint32_t, int> HeldChapters() const;

  List<uint32_t> has;
  // How often each chapter stands in `has`, so that asking is no walk through it.
  std::unordered_map<uint32_t, int> _hasCount;
};

}  // namespace kelm
