/*
 * Checks the containers that hold an actor's states: a stack ordered by entry whose table settles
 * conflicts and which reports each change to a callback, a set of bits, and a map of keys to
 * values.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "core/state/MutexStack.h"
#include "core/state/StateBit.h"
#include "core/state/StateKey.h"

namespace kelm {
namespace {

TEST(MutexStackTest, TheLowestConflictDecides) {
  std::string told;
  // The row is the state asking and the column one already held: 1 lets both stay, 0 refuses the
  // newcomer, 2 drives the held one out.
  const MutexStack::Table table = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 2, 1, 0}, {1, 0, 1, 1}};
  MutexStack stack(table, [&](int row, enumPhase phase) { told += Format("{0}{1} ", phase, row); });
  for (const int row : {3, 0, 1}) stack.Set(row);
  told.clear();

  // State 2 would drive out 1, but 3 lies lower and refuses it, so nothing changes.
  stack.Set(2);
  stack.Exit(3, false);
  // Entering 0 again moves it above 1. State 2 then removes everything from 1 upwards, top first,
  // hence Exit0 before Exit1.
  stack.Set(0);
  stack.Set(2);
  stack.Pop();
  stack.Pop();
  EXPECT_EQ(told, "Mutex2 Exit3 Enter0 Exit0 Exit1 Enter2 Exit2 ");
  EXPECT_EQ(stack.Top(), -1);
  EXPECT_THROW(stack.Set(4), Fault);
}

TEST(StateTest, BitsGoAllOrNothingAndKeysKeepTheirLastValue) {
  StateBit bits;
  bits.add(1).add(1ULL << 63);
  // The mask 3 includes bit 2, which is not held, so bit 1 is not removed either; the later remove
  // of 1 still succeeds.
  EXPECT_FALSE(bits.remove(3));
  EXPECT_TRUE(bits.remove(0));
  EXPECT_TRUE(bits.remove(1));
  EXPECT_EQ(bits.v(), 1ULL << 63);

  StateKey keys;
  keys.add(enumPhase::Enter, 5);
  keys.add(1, 0);
  // A key stored with value 0 still counts as present.
  EXPECT_TRUE(keys.has(1));
  EXPECT_EQ(keys.get(enumPhase::Enter), 0u);
}

}  // namespace
}  // namespace kelm
