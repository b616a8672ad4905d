/*
 * Checks the small containers behind lookups: what adding, replacing and removing do to the list
 * and the update list, and what a missing key gives.
 */
#include "core/collections/DataDict.h"
#include "core/collections/Dic.h"
#include "core/collections/LogicLib.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

using testing::ElementsAre;

struct Task : DataItem {
  explicit Task(int id = 0) { m_id = id; }
  void Clear() override { m_id = -1; }
};

TEST(DataDictTest, RefusesTheSameItemAndReplacesAnotherOfItsId) {
  DataDict<Task> tasks;
  const auto old = New<Task>(1);
  const auto other = New<Task>(2);
  const auto fresh = New<Task>(1);
  tasks.Add(old, true);
  tasks.Add(other, true);
  EXPECT_FALSE(tasks.Add(old, true));
  EXPECT_TRUE(tasks.Add(fresh, false));
  EXPECT_FALSE(tasks.Remove(old, true));
  // The item fresh shares id 1 with old, so it replaced it, but it stands at the end of the list.
  // Added with false, it is not in the update list, and old has left that too.
  EXPECT_THAT(tasks.GetData().list(), ElementsAre(other, fresh));
  EXPECT_THAT(tasks.UpdateList(), ElementsAre(other));

  for (const auto& task : tasks.GetData().list()) EXPECT_TRUE(tasks.Remove(task, true));
  EXPECT_EQ(tasks.count(), 0);
  EXPECT_EQ(fresh->m_id, -1);
}

TEST(LookupTest, MissingKeysGiveTheDefault) {
  LogicLib<DataItem> kinds;
  const auto first = kinds.add<Task>(7);
  EXPECT_EQ(kinds.add<Task>(7), first);
  EXPECT_TRUE(Logged("has ContainsKey 7"));
  EXPECT_EQ(kinds.get(8, true), kinds.def);
  EXPECT_FALSE(kinds.get(8, false));

  int sign = 3;
  EXPECT_FALSE((Dic<int, int>().tryget(1, sign)));
  EXPECT_EQ(sign, 3);
}

}  // namespace
}  // namespace kelm
