/*
 * Builds an NPC's offer list and reads its entries back. Both add overloads end in _add, which
 * keeps one entry for each pair of text and data, and task and link read the one data field as one
 * kind or the other.
 */
#include "features/tasks/npc/NPCMultData.h"

#include "config/quests/TaskDataConfig.h"
#include "config/tables/Link.h"
#include "features/tasks/TaskItemData.h"

namespace kelm {
bool NPCMultData::add(List<Ptr<NPCMultData>>& list, const Ptr<TaskItemData>& d, Delegate<void()> callback) {
  // The task's config name is the entry's text; a null task or one without a config gives an empty
  // text.
  return _add(list, d && d->config ? d->config->name : std::string(), Any(d), std::move(callback));
}

bool NPCMultData::add(List<Ptr<NPCMultData>>& list, const std::string& t, const Any& d, Delegate<void()> callback) {
  return _add(list, t, d, std::move(callback));
}

bool NPCMultData::_add(List<Ptr<NPCMultData>>& list, const std::string& t, const Any& d, Delegate<void()> callback) {
  for (const auto& entry : list) {
    if (entry->text == t && entry->data == d) {
      // The entry keeps its place in the list, so adding the same offer again changes what it runs
      // but not the order shown.
      entry->callback = std::move(callback);
      return false;
    }
  }
  const auto entry = New<NPCMultData>();
  entry->text = t;
  entry->data = d;
  entry->callback = std::move(callback);
  list.Add(entry);
  return true;
}

Ptr<TaskItemData> NPCMultData::task() const { return As<TaskItemData>(data); }

Row<LinkLinkConfig> NPCMultData::link() const { return As<LinkLinkConfig>(data); }

bool NPCMultData::autoexec() const {
  const Row<LinkLinkConfig> row = link();
  return row && row->exectype == 1;
}

void NPCMultData::Destroy() {
  data = {};
  text.clear();
  callback = {};
}

}  // namespace kelm
