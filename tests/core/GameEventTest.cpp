/*
 * Checks the order in which listeners are called and what happens when they add, remove, destroy
 * or fail during a dispatch. GameEvent calls the newest first, EventDispatch its once-only
 * listeners before the lasting ones.
 */
#include "core/events/GameEvent.h"

#include "core/GlobalSettings.h"
#include "core/events/EventDispatch.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

constexpr auto kEvent = enumGameEvent::PlotOver;

struct Ear : Object {
  void Hear(const Any& plot) { sum += Cast<int>(plot); }
  int sum = 0;
};

TEST(GameEventTest, NewestFirstOverTheListenersThatWereThereAndPastAFault) {
  GameEvent& bus = GameEvent::Inst();
  std::string heard;
  const GameEventCallBack oldest = [&] { heard += "a"; };
  const GameEventCallBack late = [&] { heard += "z"; };
  bus.AddEventListener(kEvent, oldest);
  bus.AddEventListener(kEvent, [&] {
    heard += "b";
    bus.RemoveEventListener(kEvent, oldest);
    bus.AddEventListener(kEvent, late);
    Fail("slip");
  });

  bus.DispatchEvent(kEvent);
  EXPECT_TRUE(Logged("event 92"));
  bus.DispatchEvent(kEvent);
  EXPECT_TRUE(Logged("slip"));
  // First round: b, then a, which is still called though just removed, while z waits. Second
  // round: z, now the newest, then b.
  EXPECT_EQ(heard, "bazb");
}

TEST(GameEventTest, AListenerIsKnownByObjectAndMethodAndEndsWithItsObject) {
  GameEvent& bus = GameEvent::Inst();
  GlobalSettings::logLevel = 2;  // warnings too
  std::vector<std::string> warned;
  const LogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warned.emplace_back(line);
  });
  Ear twice, hidden;
  auto doomed = std::make_unique<Ear>();
  for (Ear* ear : {&twice, &twice, &hidden, doomed.get()}) bus.AddEventListener(kEvent, {ear, &Ear::Hear});
  // Being the newest, it runs first and destroys the Ear before its turn comes, so the dispatch
  // must pass over that listener.
  bus.AddEventListener(kEvent, [&] { doomed.reset(); });
  bus.RemoveListenersOf(&hidden);

  bus.DispatchEvent(kEvent, 5);
  bus.RemoveEventListener(kEvent, {&twice, &Ear::Hear});
  bus.DispatchEvent(kEvent, 5);
  EXPECT_EQ(twice.sum, 5);
  EXPECT_EQ(hidden.sum, 0);
  EXPECT_THAT(warned, testing::ElementsAre(testing::HasSubstr("was added twice")));
}

TEST(EventDispatchTest, OnceListenersComeFirstAndMaySignUpAgain) {
  EventDispatch areas;
  std::string heard;
  areas.add(1, [&] { heard += "L"; });
  areas.addOnce(1, [&] {
    heard += "a";
    areas.addOnce(1, [&] { heard += "b"; });
  });
  // The first 1 gives aL, as b signed up too late for it; 2 has no listeners; then come bL and L.
  for (const int area : {1, 2, 1, 1}) areas.dispatch(area, {});
  EXPECT_EQ(heard, "aLbLL");
}

}  // namespace
}  // namespace kelm
