/*
 * Checks two kinds of pool that share one rule: an object still held by someone else is not handed
 * out again. The object pool calls hooks on its objects as they are made, returned, reused and
 * discarded, and the tests read the order of those calls from a string. The cache library keeps
 * plain items with no hooks, and releases them to a common pool from which later requests are
 * served.
 */
#include "core/collections/BaseCacheLibrary.h"
#include "core/pools/ObjectPool.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

struct Arrow : IPoolObject {
  // Each hook appends its name, so the string shows both which hooks ran and in what order.
  void Init() override { life += "init "; }
  void UnInit() override { life += "uninit "; }
  void ReSet() override { life += "reset "; }
  void ReUse() override { life += "reuse "; }
  std::string life;
};

TEST(ObjectPoolTest, NeverHandsOutAnObjectThatIsStillHeld) {
  ObjectPool<Arrow> pool;
  Ptr<Arrow> held = pool.Malloc();
  const Ref<Arrow> watcher = held;
  EXPECT_TRUE(pool.Free(held));
  EXPECT_FALSE(pool.Free(held));
  // A weak reference reads as empty once its object is back in the pool, although the strong
  // pointer still keeps the object alive.
  EXPECT_FALSE(watcher);
  // The object lies in the pool but the test still holds it, so the pool has to pass it over and
  // make another.
  EXPECT_NE(pool.Malloc(), held);

  const Ref<Arrow> lateWatcher = held;
  // With the last outside pointer gone the object may be reused. The references taken before and
  // during its stay in the pool do not come back to life with it.
  held = nullptr;
  const Ptr<Arrow> again = pool.Malloc();
  EXPECT_EQ(again->life, "init reset reuse ");
  EXPECT_FALSE(again->_isinPool);
  EXPECT_FALSE(lateWatcher);
  EXPECT_TRUE(pool.Free(again)) << "an object handed out again is in use again";
  EXPECT_EQ(again->life, "init reset reuse reset ");
}

TEST(ObjectPoolTest, AnObjectDroppedByAFullPoolNeverComesBack) {
  ObjectPool<Arrow> pool;
  pool.max = 1;
  const Ptr<Arrow> kept = pool.Malloc();
  const Ptr<Arrow> dropped = pool.Malloc();
  pool.Free(kept);
  // The pool is full with one object, so this one is discarded and gets its uninit. Offering it
  // again after the clear, when there is room, is refused too and runs no second uninit.
  EXPECT_FALSE(pool.Free(dropped));
  pool.Clear();
  EXPECT_FALSE(kept->_isinPool) << "a cleared pool keeps nothing";
  EXPECT_FALSE(pool.Free(dropped));
  EXPECT_EQ(kept->life, "init reset uninit ");
  EXPECT_EQ(dropped->life, "init uninit ");
}

struct Mail {
  int id = 0;
};

TEST(CacheLibraryTest, ReusesItemsButNotThoseThatAnotherLibraryShares) {
  BaseCacheLibrary<Mail> all, unread;
  all.NewItemToEnd()->id = 1;
  unread.AddRange(all);
  // Asking for index 1 in a list of one item makes the second item.
  all.getItemAtIndexWillSetData(1)->id = 2;
  all.ClearAllToCache();

  // The second item comes back with its old id, as reuse does not reset data. The first is still
  // listed by the other library, so the next request gets a fresh item with id 0.
  EXPECT_EQ(all.NewItemToEnd()->id, 2);
  EXPECT_EQ(all.NewItemToEnd()->id, 0);
  EXPECT_EQ(unread.GetItemAtIndex(0)->id, 1);
  EXPECT_FALSE(all.getItemAtIndexWillSetData(-1));
  EXPECT_TRUE(Logged("index<0"));
}

TEST(CacheLibraryTest, AnItemReleasedTwiceIsHandedOutOnce) {
  Ptr<Mail> mail = New<Mail>();
  CachePool::RemoveToPool(mail);
  CachePool::RemoveToPool(mail);
  // Letting go of the item leaves the pool free to reuse it. Had the double release stored it
  // twice, both requests below would get the same item.
  mail = nullptr;
  mail = CachePool::GetDataFromPool<Mail>();
  EXPECT_NE(CachePool::GetDataFromPool<Mail>(), mail);
}

}  // namespace
}  // namespace kelm
