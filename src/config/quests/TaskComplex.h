// One condition, accept requirement or award of a task. In a cell it is "type=id=target=param1=param2=param3", of
// which all after the id may be left out.
//
// The rows' lists hold these records, and so do the tasks and the dungeon tracker: the numbers come from the cell or
// from the server, and the task code fills in the rest (the kind that acts on the record, its owner, its progress and
// texts). This layer only names those classes; the members that need them are defined with the tasks.
#pragma once

#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/Ptr.h"
#include "base/Ref.h"

namespace kelm {

class TaskType;
class TaskItemData;
class interfaceTaskComplexData;

struct TaskComplex {
  int type_0 = 0;
  int id_1 = 0;
  int finValue_2 = 0;
  int param1_3 = -1;
  int param2_4 = 0;
  int param3_5 = 0;
  int index = 0;  // position in its cell; for an optional reward, what the submit request sends

  Ptr<TaskType> logic;  // the kind, shared by every record of the type
  int curValue = 0;     // as the server reports it
  std::string trackerbar;
  std::string tracker;
  std::string trackerNumber;
  Ref<TaskItemData> task;                // the owner, when it is a task
  Ref<interfaceTaskComplexData> tcData;  // the owner, when it is another holder of conditions

  const Ref<Object>& data() const { return _data; }
  // Sets the owner, and task or tcData by its class.
  void data(Object* owner);

  // Takes the numbers, the kind, the texts and the task of another record; keeps its own value, index and owner.
  void copy(const TaskComplex& other) {
    type_0 = other.type_0;
    id_1 = other.id_1;
    finValue_2 = other.finValue_2;
    param1_3 = other.param1_3;
    param2_4 = other.param2_4;
    param3_5 = other.param3_5;
    logic = other.logic;
    trackerbar = other.trackerbar;
    tracker = other.tracker;
    task = other.task;
  }

  // Unfinished: no target, or the value is still below it.
  bool isOn() const { return finValue_2 == 0 || curValue < finValue_2; }

  // The owner's id as requests send it (a task's dynamic id), its row id, and whether routes to it may fly.
  int id() const;
  int configId() const;
  int fly() const;

  // "value<separator>target", the completed text, or nothing for a condition without a count.
  std::string GetProgress(std::string_view separator, bool fullCount) const;

 private:
  Ref<Object> _data;
};

}  // namespace kelm
