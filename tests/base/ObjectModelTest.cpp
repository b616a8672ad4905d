/*
 * Exercises object handles, type-erased values, containers, callbacks and enum names, mostly at
 * awkward moments: an object destroyed or recycled while something still refers to it, or a
 * container or signal changed from within its own walk or call. A Ptr keeps its object alive,
 * while a Ref, a delegate or an Any made from Get() only watches it and turns empty or silent once
 * it is gone. Misuse such as a bad index or cast must raise Fault.
 */
#include <memory>
#include <random>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/EnumNames.h"
#include "base/Signal.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The two counters let a test tell which method ran and how often.
struct Animal : Object {
  void Feed(int amount) { fed += amount; }
  void Pat() { ++pats; }
  int fed = 0;
  int pats = 0;
};
struct Cat : Animal {};
struct Dog : Animal {};
// Has no == of its own, so two Anys that hold equal ones still compare unequal.
struct Plain {
  int value;
};
// The negative value and the gap between 0 and 7 put the name lookup to work: 3 has no name.
enum class Side { None = -1, Left, Right = 7 };

TEST(Handles, AnEmptyPtrThrowsAndNamesItsClass) {
  const Ptr<Cat> cat;
  EXPECT_THAT([&] { cat->Pat(); }, testing::ThrowsMessage<Fault>(testing::HasSubstr("Cat")));
}

TEST(Handles, ARefGoesEmptyWhenItsObjectIsDestroyedOrRecycled) {
  auto cat = New<Cat>();
  // Taken before Recycle, this goes empty although the Ptr still holds the same object; only a Ref
  // taken afterwards reaches it.
  const Ref<Animal> before = cat;
  cat->Recycle();
  const Ref<Animal> after = cat;
  EXPECT_FALSE(before);
  EXPECT_THROW(before->Pat(), Fault);
  EXPECT_TRUE(after == cat);

  // A Ref must compare the same as a key after its object dies, or its entry could never be
  // removed.
  Dict<Ref<Animal>, int> keyed{{after, 1}};
  cat = nullptr;
  EXPECT_FALSE(after);
  EXPECT_TRUE(keyed.Remove(after));
}

TEST(Any, AsGivesNothingOnTheWrongTypeAndCastThrows) {
  EXPECT_EQ(As<int>(Any(3)), 3);
  EXPECT_FALSE(As<float>(Any(3)));
  EXPECT_EQ(Cast<std::string>(Any("text")), "text");
  EXPECT_EQ(Cast<Plain>(Any(Plain{4}))->value, 4);
  // Left is 0, yet an Any that holds the int 0 is not a Side: the stored type has to match.
  EXPECT_THROW(Cast<Side>(Any(0)), Fault);
  EXPECT_THROW(Cast<int>(Any()), Fault);
  EXPECT_TRUE(Any(3) == Any(3));
  EXPECT_FALSE(Any(Plain{4}) == Any(Plain{4}));

  Ptr<Animal> animal = New<Cat>();
  const Any watching = animal.Get();
  EXPECT_TRUE(As<Cat>(Any(animal)) == animal);
  EXPECT_TRUE(As<Cat>(watching) == animal);
  EXPECT_FALSE(As<Dog>(watching));
  EXPECT_THROW(Cast<Dog>(animal), Fault);
  animal = nullptr;
  EXPECT_FALSE(watching);
}

TEST(List, ABadIndexThrows) {
  List<int> list{1, 2};
  EXPECT_THROW(list[-1], Fault);
  EXPECT_THROW(list[2], Fault);
  EXPECT_THROW(list.Insert(3, 0), Fault);
  EXPECT_THROW(list.RemoveRange(1, 2), Fault);
  EXPECT_THROW(List<bool>().Last(), Fault);
}

TEST(List, AWalkSeesTheItemsThatWereThereWhenItBegan) {
  auto list = New<List<std::string>>(List<std::string>{"a", "b", "c"});
  std::string seen;
  for (const std::string& item : *list) {
    // The list appends itself and becomes a b c a b c; at "b" the first c is removed, yet the walk
    // still reaches it.
    if (item == "a") list->AddAll(*list);
    if (item == "b") list->Remove("c");
    if (item == "c") {
      EXPECT_THAT(*list, ElementsAre("a", "b", "a", "b", "c"));
      // Destroys the list in mid-walk; item is read just below, so the walk must keep the items
      // alive itself.
      list = nullptr;
    }
    seen += item;
  }
  EXPECT_EQ(seen, "abc");

  // Cleared during its walk, a list leaves the walk its items: they live until the walk ends.
  auto item = std::make_shared<int>(7);
  const std::weak_ptr<int> watch = item;
  List<std::shared_ptr<int>> cleared{item};
  // Leaves the list as sole owner, so that watch expires exactly when the list's old items are let
  // go.
  item.reset();
  for (const auto& held : cleared) {
    cleared.Clear();
    cleared.Add(nullptr);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(*held, 7);
  }
  EXPECT_TRUE(watch.expired());
  EXPECT_THAT(cleared, ElementsAre(nullptr));
  cleared.Clear();
  EXPECT_TRUE(cleared.IsEmpty());

  // With no walk about, a cleared list keeps its room for the next items; one never used clears to nothing.
  List<int> refilled{1, 2, 3};
  refilled.Clear();
  refilled.Add(4);
  EXPECT_THAT(refilled, ElementsAre(4));
  EXPECT_GE(refilled.View().capacity(), 3u);
  List<int> unused;
  unused.Clear();
  EXPECT_TRUE(unused.IsEmpty());
  Dict<int, int> none;
  none.Clear();
  EXPECT_FALSE(none.Contains(0));
}

TEST(List, SortIsStableAndSurvivesAnyComparer) {
  List<int> list{31, 12, 30, 11, 25};
  // Compares tens only, so ties keep their order: 12 stays before 11, and 31 before 30.
  list.Sort([](int a, int b) { return a / 10 - b / 10; });
  EXPECT_THAT(list, ElementsAre(12, 11, 25, 31, 30));

  std::mt19937 random;
  for (int i = 0; i < 200; ++i) list.Add(i);
  const List<int> before = list;
  // This comparer contradicts itself, which would be undefined behaviour in std::sort. Any order
  // will do here, but no item may be lost or doubled.
  list.Sort([&](int, int) { return random() % 2 == 0; });
  EXPECT_THAT(list, testing::UnorderedElementsAreArray(before));
}

TEST(Dict, KeepsInsertionOrderThroughChangesMadeInAWalk) {
  Dict<int, char> dict{{5, 'a'}, {1, 'b'}, {3, 'c'}};
  // The walk covers the first three entries only. 5 adds 15; 1 is removed and adds 11; 3
  // overwrites 5, which keeps its place at the front.
  for (const auto& [key, value] : dict) {
    if (key == 1) dict.Remove(key);
    dict.Set(key == 3 ? 5 : key + 10, value);
  }
  EXPECT_THAT(dict, ElementsAre(Pair(5, 'c'), Pair(3, 'c'), Pair(15, 'a'), Pair(11, 'b')));
  EXPECT_THROW(dict[1], Fault);
  EXPECT_THROW(dict.Add(3, 'x'), Fault);
}

TEST(Dict, AgreesWithTheStandardMap) {
  // Built without a seed, the generator gives the same sequence on each run, so a failure can be
  // repeated.
  std::mt19937 random;
  Dict<int, int> dict;
  std::map<int, int> expected;
  for (int step = 0; step < 5000; ++step) {
    const int key = random() % 100;
    // Stored values are step numbers from 0 up, so -1 can only mean that the key is absent.
    ASSERT_EQ(dict.GetOr(key, -1), expected.contains(key) ? expected[key] : -1);
    if (step % 1000 == 999) {
      dict.Clear();
      expected.clear();
      ASSERT_FALSE(dict.Contains(key));
    }
    if (random() % 2) {
      dict.Set(key, expected[key] = step);
    } else {
      ASSERT_EQ(dict.Remove(key), expected.erase(key) == 1);
    }
  }
}

TEST(Delegate, IsEqualByObjectAndMethodAndSilentOnceTheObjectIsGone) {
  using Callback = Delegate<void(int)>;
  auto cat = New<Cat>();
  const auto dog = New<Dog>();
  const Callback feed{cat, &Cat::Feed};
  // Feed is inherited, so both spellings name one method; the kind of handle makes no difference
  // either.
  EXPECT_TRUE(feed == Callback(cat.Get(), &Animal::Feed));
  EXPECT_FALSE(feed == Callback(dog, &Dog::Feed));
  EXPECT_FALSE(feed == Callback(cat, &Cat::Pat));
  feed(2);
  EXPECT_EQ(cat->fed, 2);

  const Delegate<int()> lambda{cat, [] { return 7; }};
  EXPECT_EQ(lambda(), 7);
  cat = nullptr;
  feed(2);
  // With its object gone the lambda is not run, and the caller gets 0 instead of 7.
  EXPECT_EQ(lambda(), 0);
}

TEST(Signal, ListenersMayRemoveThemselvesAndOthersOrThrow) {
  Signal<int> signal;
  const auto cat = New<Cat>();
  // Unhooks itself and Pat while the signal is calling; Pat comes later in line and must not run,
  // now or in the next call.
  Signal<int>::Listener once = [&] {
    signal -= once;
    signal -= {cat, &Cat::Pat};
    Fail("oops");
  };
  signal += once;
  signal += {cat, &Cat::Pat};
  signal += {cat, &Cat::Feed};
  signal += {cat, &Cat::Feed};
  signal(1);
  signal(1);
  EXPECT_EQ(cat->pats, 0);
  EXPECT_EQ(cat->fed, 2);
  EXPECT_TRUE(Logged("oops"));
}

TEST(Signal, AListenerMayDestroyItsOwnerAndTheSignal) {
  auto signal = New<Signal<>>();
  auto cat = New<Cat>();
  const auto dog = New<Dog>();
  *signal += {cat, [&, self = cat.Get()] {
                // Drops the listener's owner and then the signal that is calling it; the dog, next
                // in line, must not be reached.
                cat = nullptr;
                signal = nullptr;
                self->Pat();
              }};
  *signal += {dog, &Dog::Pat};
  (*signal)();
  EXPECT_EQ(dog->pats, 0);
}

TEST(EnumNames, GoBothWays) {
  EXPECT_EQ(EnumName(Side::None), "None");
  EXPECT_EQ(EnumName(static_cast<Side>(3)), "");
  EXPECT_EQ(EnumFromName<Side>("Right"), Side::Right);
  EXPECT_FALSE(EnumFromName<Side>("Up"));
}

}  // namespace
}  // namespace kelm
