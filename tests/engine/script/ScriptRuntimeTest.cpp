/*
 * Lua chunks install overrides on game methods or call into the game, and C++ then calls the same
 * methods and checks what comes back. A Lua assert that fails in a chunk itself makes Run return
 * false. One that fails inside an override does not: the failure is logged and the original method
 * answers, so such a test has to expect a result that the original would not give. Globals set by
 * one chunk stay readable by later chunks and overrides of the same runtime, which is how a test
 * carries values from one step to the next.
 */
#include "engine/script/ScriptRuntime.h"

#include <lua5.4/lua.hpp>

#include "combat/GameHelper.h"
#include "combat/targets/Targeting.h"
#include "core/GlobalSettings.h"
#include "core/events/GameEvent.h"
#include "core/motion/PolylinePathway.h"
#include "core/state/MutexStack.h"
#include "core/time/ServerClock.h"
#include "core/utility/Nodes.h"
#include "core/utility/Texts.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/script/LuaSandbox.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/tips/EquipForingAttr.h"
#include "features/lifeskills/windows/LifeSkillMaking.h"
#include "features/settings/ShortKey.h"
#include "protocol/Bag.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeapUse.h"

namespace kelm {
namespace {

// GoogleTest builds a new fixture for each test, so each starts with a runtime of its own and sees
// no globals or overrides from the test before.
class Scripts : public EngineTest {
 protected:
  // Returns false when the chunk is refused or raises an error; the complaint is then looked for
  // with Logged.
  bool Run(std::string_view source) { return runtime.Run(source, "test"); }

  ScriptRuntime runtime;
};

// Covers text, numbers, lists, structs, a reference to an int, nodes, static settings and enum
// values in one script, with overrides that change both what goes into the original and what comes
// out.
TEST_F(Scripts, ValuesOfEveryKindCrossBothWays) {
  // The raw string needs the delimiter "lua" because the script contains `int)"`, which would end
  // a plain R"( string early.
  ASSERT_TRUE(Run(R"lua(
    override("Utility::ToInt", function(original, text) return original(text .. "0") - 1 end)

    override("PolylinePathway::ReInitialize", function(original, self, count, points)
      points[#points + 1] = {x = points[#points].x, z = 5}
      original(self, count + 1, points)
    end)
    override("PolylinePathway::MapPathDistanceToPoint(float, int)", function(original, self, distance, index)
      local point = original(self, distance, index)
      index.value = index.value + 10
      point.y = self:GetTotalPathLength()
      return point
    end)

    override("Utility::FindNode", function(original, root, name)
      local made = game.Node.Create(root.m_name .. name, root)
      made:SetActive(false)
      return made
    end)

    game.GlobalSettings.LoginAccount = "a name too long to be stored inside the string itself"
    assert(game.enumGameEvent.SceneLoad == 27 and game.MutexStack.kReplace == 2)
    assert(game.GameEvent.Inst():UnInit())
  )lua"));

  // The override appends "0", so the original reads "-40", and 1 is then taken from its result:
  // -40 - 1 = -41.
  EXPECT_EQ(Utility::ToInt("-4"), -41);
  PolylinePathway path;
  // The override adds a third point, {x = 3, z = 5}, and passes a count of 3. The y left out of
  // the table counts as 0, so the path measures 3 + 5 = 8.
  path.ReInitialize(2, {kZero, {3, 0, 0}});
  int index = 0;
  // Distance 4 is 3 along the first stretch and 1 along the second, which gives (3, 0, 1); the
  // override then writes the total length, 8, into y.
  EXPECT_EQ(path.MapPathDistanceToPoint(4, index), Vec3(3, 8, 1));
  // The int reference reaches the script as a handle, and writing its field changes the caller's
  // variable: the original leaves 2 and the script adds 10.
  EXPECT_EQ(index, 12);
  // The override never calls the original. It makes a node named "a" .. "b" under the root, so the
  // path is "a/ab", and the node comes back inactive.
  const auto found = Utility::FindNode(Node::Create("a"), "b");
  EXPECT_TRUE(found->Path() == "a/ab" && !found->IsActiveSelf());
  EXPECT_THAT(GlobalSettings::LoginAccount, testing::StartsWith("a name"));
}

// Numbers keep their sign, width and kind both ways, and an optional value is nothing or a value of its kind.
TEST_F(Scripts, NumbersKeepTheirKindAndAnOptionalIsNothingOrAValue) {
  // The table.move limit is checked on both sides of its edge: from index 1, an end of 10000001
  // passes and 10000002 is refused. Here the refusal is an ordinary error that pcall can catch.
  ASSERT_TRUE(Run(R"lua(
    override("Hundredths", function(original, value) return tostring(value) end)
    override("GameHelper::GetHitPoint", function(original, delay) return delay * 2 end)
    override("ServerClock::Synchronize", function(original, milliseconds) synchronized = milliseconds end)
    override("LifeSkillMaking::EnergyText", function(original, owned, need, colour)
      return owned .. "/" .. need .. "/" .. colour
    end)
    override("GameHelper::IsAttackType", function(original, kind) return kind > 2 end)
    override("LifeSkillMaking::ReadCount", function(original, label)
      if label == "none" then return nil end
      if label == "two" then return 2.0 end
      if label == "text" then return "2" end
      local count = original(label)
      return count and count + 1
    end)
    assert(game.Layer.Named("UI") == 5 and game.Layer.Named("nothing") == nil)
    assert(getmetatable(game) == false and getmetatable(game.Node.Create("n", nil)) == false, "metatables are hidden")
    log("a line from the script")
    assert(pcall(table.move, {}, 1, 10000001, 2), "ten million moves are allowed")
    local moved, complaint = pcall(table.move, {}, 1, 10000002, 2)
    assert(not moved and complaint:find("too many elements to move"), complaint)
  )lua"));
  EXPECT_TRUE(Logged("script: a line from the script"));
  // Lua writes a float as "-5.0", so the plain "-5" shows that the value arrived as an integer
  // with its sign.
  EXPECT_EQ(Hundredths(-5), "-5");
  EXPECT_EQ(GameHelper::GetHitPoint(1.25f), 2.5f);
  // The half is lost in a float and the whole part does not fit in 32 bits, so only a double
  // brings this number across unchanged. The override stores it in a global and does not call the
  // original.
  ServerClock::Synchronize(1e12 + 0.5);
  EXPECT_TRUE(Run("assert(synchronized == 1e12 + 0.5, tostring(synchronized))"));
  // 4000000000 is above the largest signed 32-bit value and would read as -294967296 if it crossed
  // as an int. The enum value reaches the script as its number, 1.
  EXPECT_EQ(LifeSkillMaking::EnergyText(4000000000u, 7, LifeSkillMaking::ShortColour::Red), "4000000000/7/1");
  EXPECT_TRUE(GameHelper::IsAttackType(3));
  EXPECT_FALSE(GameHelper::IsAttackType(2));
  // The original reads 1234 from the text and the override adds 1.
  EXPECT_EQ(LifeSkillMaking::ReadCount("1,234"), 1235);
  EXPECT_EQ(LifeSkillMaking::ReadCount("none"), std::nullopt);
  // Here the absent value comes from the original: it reaches the script as nil, and `count and
  // count + 1` hands that nil back.
  EXPECT_EQ(LifeSkillMaking::ReadCount("x"), std::nullopt);
  EXPECT_EQ(LifeSkillMaking::ReadCount("two"), 2) << "a whole number of another kind fits";
  // The script returns the text "2", which is not turned into a number as Lua's own arithmetic
  // would do. The result is refused, and the original finds no count in "text".
  EXPECT_EQ(LifeSkillMaking::ReadCount("text"), std::nullopt);
  EXPECT_TRUE(Logged("cannot be made from this string"));
}

// A double crosses whole both ways, as a parameter and as a result.
TEST_F(Scripts, ADoubleCrossesWhole) {
  RunFrames(3);
  // Seventeen significant digits are enough to write any double so that it reads back as the same
  // value, so the script can compare with == and needs no tolerance.
  ASSERT_TRUE(Run(fmt::format(R"(
    game.ServerClock.Synchronize(1700000000123.25)
    local now = game.Clock.GameTime()
    assert(now == {:.17g}, now)
  )",
                              Clock::GameTime())));
  // The quarter of a millisecond is dropped. A float near 1.7e12 moves in steps of 131072, so the
  // exact last digits show that the value was not narrowed on its way.
  EXPECT_EQ(ServerClock::CurMilliTime(), 1700000000123u);
}

// A boxed value crosses as a number, a flag, a text or a handle, or else in a box of its own, and comes back as it
// went.
TEST_F(Scripts, ABoxedValueCrossesAsWhatItHoldsAndComesBackAsItWent) {
  List<Any> arrived;
  // The original Announce raises the event with the value wrapped in a BagRetnObj; the listener
  // unwraps it, so `arrived` holds what came back out of the script.
  const GameEventCallBack listen = [&](const Any& change) { arrived.Add(Cast<BagMgr::BagRetnObj>(change)->obj); };
  GameEvent::Inst().AddEventListener(enumGameEvent::BagDataChange, listen);
  // math.type tells integer from float and gives nil for anything that is not a number, so type()
  // names the rest. A nil value is recorded as the text "nil", which leaves no hole in the table.
  ASSERT_TRUE(Run(R"(
    kinds = {}
    override("BagMgr::Announce", function(original, kind, value)
      kinds[#kinds + 1] = math.type(value) or type(value)
      original(kind, value)
    end)
  )"));
  const auto thing = New<TextAsset>("thing");
  // The order matters: the checks below go by index, and the joined names in `kinds` must come out
  // in the same sequence.
  const Any sent[] = {5, 2.5f, true, false, std::string("words"), Any(), Vec3(1, 2, 3), thing};
  for (const Any& value : sent) BagMgr::Announce(BagMgr::BagRetnType::BagRet, value);
  // Stops the test if an event is missing, since the lines after it index up to arrived[7].
  ASSERT_EQ(arrived.Count(), 8);
  EXPECT_EQ(As<int>(arrived[0]), 5);
  EXPECT_EQ(As<float>(arrived[1]), 2.5f);
  EXPECT_EQ(As<bool>(arrived[2]), true);
  EXPECT_EQ(As<bool>(arrived[3]), false);
  EXPECT_EQ(As<std::string>(arrived[4]), "words");
  EXPECT_FALSE(arrived[5]);
  // Must hold before the next line dereferences the result.
  ASSERT_TRUE(As<Vec3>(arrived[6]));
  EXPECT_EQ(*As<Vec3>(arrived[6]), Vec3(1, 2, 3));
  // The object itself comes back, not a copy: the box holds the same address.
  EXPECT_EQ(arrived[7].BoxedObject(), thing.Get());
  EXPECT_TRUE(Run(R"(
    local all = table.concat(kinds, " ")
    assert(all == "integer float boolean boolean string nil userdata userdata", all)
  )"));
}

// A list crosses item by item and leaves nothing behind on the script's stack, however long it is.
TEST_F(Scripts, ALongListCrossesAndLeavesNothingBehind) {
  // indexOf counts from zero while Lua tables count from one, so the number 600000 at Lua index
  // 600000 is found at 599999. A value that is not in the list gives -1.
  EXPECT_TRUE(Run(R"(
    local numbers = {}
    for i = 1, 600000 do numbers[i] = i end
    assert(game.ShortKey.indexOf(numbers, 600000) == 599999)
    assert(game.ShortKey.indexOf({}, 1) == -1)
  )"));
}

// What a script's state holds is given back when its runtime ends.
TEST_F(Scripts, WhatAScriptHoldsIsGivenBackWhenItsRuntimeEnds) {
  const auto thing = New<TextAsset>("thing");
  // Measured before the second runtime exists, so the closing check covers the state itself as
  // well as what its script keeps.
  const int64_t before = BytesInUse();
  {
    // The inner block sets the lifetime: this runtime ends at the closing brace, before the last
    // two checks.
    ScriptRuntime another;
    // Each string ends in its own number, so the 2000 are all different and take at least 2000 *
    // 5000 = 10,000,000 bytes between them, the amount that the check below looks for.
    ASSERT_TRUE(another.Run("kept = {} for i = 1, 2000 do kept[i] = ('x'):rep(5000) .. i end", "big"));
    // The global `held` keeps the handle after the call has returned, so the script still shares
    // ownership of the object.
    ASSERT_TRUE(another.Run("override('BagMgr::Announce', function(original, kind, value) held = value end)", "hold"));
    BagMgr::Announce(BagMgr::BagRetnType::BagRet, thing);
    EXPECT_GT(BytesInUse(), before + 10'000'000);
    EXPECT_FALSE(thing.IsOnlyHolder());
  }
  // The margin allows for small allocations that outlive the runtime, yet is a tenth of what the
  // strings alone took.
  EXPECT_LT(BytesInUse(), before + 1'000'000);
  EXPECT_TRUE(thing.IsOnlyHolder()) << "a handle lets go of what it holds";
}

// What is built for a call from a script, such as a list of texts, is given back after it.
TEST_F(Scripts, WhatIsBuiltForACallIsGivenBackAfterIt) {
  // Each "xxx" is replaced by the next text of the list, so the result also shows that the list
  // arrived in order.
  ASSERT_TRUE(Run(R"(
    words = {}
    for i = 1, 1000 do words[i] = ("w"):rep(200) .. i end
    assert(game.Utility.getContentFromString("[xxx|xxx]", words) == "[" .. words[1] .. "|" .. words[2] .. "]")
  )"));
  // Taken once `words` exists, so that only what the calls below build is counted.
  const int64_t before = BytesInUse();
  // Each call carries all 1000 texts of over 200 bytes across. Fifty calls that kept them would
  // hold more than 10 million bytes, five times the margin allowed below.
  ASSERT_TRUE(Run("for i = 1, 50 do game.Utility.getContentFromString('xxx', words) end"));
  EXPECT_LT(BytesInUse(), before + 2'000'000);
}

// A script's state may fill its memory to the byte, and no further.
TEST_F(Scripts, AStateMayFillItsMemoryToTheByteAndNoFurther) {
  script::LuaSandbox sandbox;
  lua_State* lua = sandbox.State();
  void* self = nullptr;
  // Calling the allocator directly, with the user data that Lua would pass it, makes it possible
  // to ask for an exact number of bytes, which a script cannot do.
  const lua_Alloc allocate = lua_getallocf(lua, &self);
  // Lua counts every byte that it has asked of its allocator.
  const size_t inUse = static_cast<size_t>(lua_gc(lua, LUA_GCCOUNT, 0)) * 1024 + lua_gc(lua, LUA_GCCOUNTB, 0);
  // No Lua call may come between this count and the requests below, as it could allocate and shift
  // the edge.
  const size_t room = script::LuaSandbox::kMaxMemory - inUse;
  // One byte too many gives null, which is how a Lua allocator reports failure, and must leave the
  // count as it was for the next request to succeed.
  EXPECT_EQ(allocate(self, nullptr, 0, room + 1), nullptr);
  void* all = allocate(self, nullptr, 0, room);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(allocate(self, nullptr, 0, 1), nullptr);
  // A new size of 0 frees the block. The old size must be the true one, since the allocator learns
  // from it how much is given back.
  allocate(self, all, room, 0);
  void* again = allocate(self, nullptr, 0, room);
  EXPECT_NE(again, nullptr) << "what is given back may be taken again";
  // Lua knows nothing of this block, so it has to be freed by hand before the sandbox goes.
  allocate(self, again, room, 0);
}

// A shared object is given as nothing or as an object of its kind that something owns; anything else is refused.
TEST_F(Scripts, ASharedObjectIsNothingOrAnOwnedObjectOfItsKind) {
  // A nil crosses as an empty reference, and the name still counts as loaded.
  ASSERT_TRUE(Run("game.Assets.Add('scripts/none', nil)"));
  EXPECT_TRUE(Assets::IsLoaded("scripts/none"));
  const auto original = New<TextAsset>("shared");
  Assets::Add("scripts/original", original);
  ASSERT_TRUE(Run("game.Assets.Add('scripts/same', game.Assets.Find('scripts/original'))"));
  EXPECT_EQ(Assets::Find("scripts/same"), original) << "the one object, shared";
  for (const auto& [value, kind] :
       {std::pair("5", "number"), std::pair("'text'", "string"), std::pair("game.Node.Create('n', nil)", "Node")}) {
    // The argument is refused before Add runs, so the name is never entered, as the check after
    // the loop confirms. A Node is a handle, but of the wrong kind.
    EXPECT_FALSE(Run(fmt::format("game.Assets.Add('scripts/wrong', {})", value)));
    EXPECT_TRUE(Logged(fmt::format("cannot be made from this {}", kind))) << value;
  }
  EXPECT_FALSE(Assets::IsLoaded("scripts/wrong"));
}

// A setting takes only a value of its kind; anything else is refused and leaves it as it was.
TEST_F(Scripts, ASettingTakesOnlyAValueOfItsKind) {
  // A known value to start from, so that a refused assignment that cleared or partly wrote the
  // setting would show.
  GlobalSettings::LoginAccount = "kept";
  for (const auto& [value, kind] :
       {std::pair("5", "number"), std::pair("{}", "table"), std::pair("game.Node.Create('n', nil)", "Node")}) {
    EXPECT_FALSE(Run(fmt::format("game.GlobalSettings.LoginAccount = {}", value)));
    EXPECT_TRUE(Logged(fmt::format("cannot be made from this {}", kind))) << value;
  }
  EXPECT_EQ(GlobalSettings::LoginAccount, "kept");
}

// Lua compares two userdata by identity unless a metamethod says otherwise, so handles obtained
// through different calls are equal only if the comparison looks at the object behind them.
TEST_F(Scripts, TwoHandlesAreEqualWhenTheyReachOneObject) {
  ASSERT_TRUE(Run(R"(
    local root = game.Node.Create("root", nil)
    local child = game.Node.Create("child", root)
    assert(root:Child(0) == child and root:FindChild("child") == root:Child(0), "one node reached two ways")
    assert(root:Child(0) ~= root, "two nodes")
  )"));
}

// A call goes to the overload that its arguments fit, whichever were tried before it.
TEST_F(Scripts, ACallTakesTheOverloadThatItsArgumentsFit) {
  // An int reference may be given as a plain number, and its final value then comes back as an
  // extra result, here `segment`. On this path distance 4 is 3 along x and 1 along z, hence (3, 0,
  // 1).
  ASSERT_TRUE(Run(R"(
    override("PolylinePathway::MapPointToPathDistance", function(original, self, point)
      local near = self:MapPathDistanceToPoint(1)
      local far, segment = self:MapPathDistanceToPoint(4, 0)
      assert(near.x == 1 and near.z == 0, "the overload of one number")
      assert(far.x == 3 and far.z == 1 and math.type(segment) == "integer", "the overload that also gives a segment")
      return 1
    end)
  )"));
  PolylinePathway path;
  path.ReInitialize(3, {kZero, {3, 0, 0}, {3, 0, 3}});
  // The path's own start does not lie at distance 1, so this answer shows that the override ran to
  // its end. Had one of its asserts failed, the original would have answered.
  EXPECT_EQ(path.MapPointToPathDistance(kZero), 1);
}

// A handle to a plain value, such as an `int&`, has the one field "value" and nothing else.
TEST_F(Scripts, AHandleToAPlainValueHasOnlyItsValue) {
  PolylinePathway path;
  path.ReInitialize(2, {kZero, {3, 0, 0}});
  int plain = 0;
  // Asked before the override is installed, so that `point` and `plain` are the original's own
  // answers to compare with.
  const Vec3 point = path.MapPathDistanceToPoint(1, plain);
  ASSERT_TRUE(Run(R"lua(
    override("PolylinePathway::MapPathDistanceToPoint(float, int)", function(original, self, distance, index)
      local read, complaint = pcall(function() return index.other end)
      assert(not read and complaint:find("int has nothing called other"), tostring(complaint))
      local written, refusal = pcall(function() index.other = 1 end)
      assert(not written and refusal:find("int has no field other"), tostring(refusal))
      local point = original(self, distance, index)
      index.value = index.value + 40
      return point
    end)
  )lua"));
  int index = 0;
  EXPECT_EQ(path.MapPathDistanceToPoint(1, index), point);
  // Also shows that the asserts in the override held: a failed one would leave the original's
  // number without the 40.
  EXPECT_EQ(index, plain + 40) << "what the original gave, and then the script";
}

// A handle is to the whole object, of its own class, and reaches what that class inherits.
TEST_F(Scripts, AHandleIsOfItsObjectsOwnClassAndReachesWhatItInherits) {
  // The component is asked for by name, yet the handle offers Cancel as well as SetEnabled, which
  // CameraShake inherits from Component.
  ASSERT_TRUE(Run(R"(
    local node = game.Node.Create("shaken", nil)
    local shake = node:AddComponent("CameraShake")
    assert(node:GetComponent("CameraShake") == shake, "one component reached two ways")
    assert(node:FindChild("none") == nil and node:GetComponent("Animator") == nil, "what is not there is nil")
    shake:SetEnabled(false)
    shake:Cancel()
  )"));
  const Ref<Node> node = Scene::FindNode("shaken");
  ASSERT_TRUE(node);
  const Ref<Component> shake = node->GetComponent("CameraShake");
  ASSERT_TRUE(shake);
  // The script's call reached the component that the scene holds, not a copy of it.
  EXPECT_FALSE(shake->IsEnabled());
}

TEST_F(Scripts, MessagesHaveSlotsInTheirConstructorsAndAccessors) {
  // A constructor's override gets only `self` and no `original`, unlike those of the accessors.
  ASSERT_TRUE(Run(R"(
    override("PackageUseReq::PackageUseReq", function(self) self:set_num(7) end)
    override("PackageUseReq::index", function(original, self) return self.m_index + self:num() end)
    override("PackageUseReq::arg", function(original, self) return game.UseItemArgProto.new() end)
    override("PackageUpdateRet::item_list", function(original, self)
      local items = original(self)
      if type(items) == "table" and items[1] then items[1]:set_item_id(99) end
      return items
    end)
  )"));
  // Must be built after the script has run, since the override sets num to 7 during construction.
  PackageUseReq request;
  request.set_index(1);
  // The index of 1 set here plus the 7 from the constructor.
  EXPECT_EQ(request.index(), 8);
  EXPECT_EQ(request.arg().Encode(), UseItemArgProto().Encode());

  PackageUpdateRet update;
  update.item_list().Add({});
  // std::as_const picks the const accessor. The list crosses as a table of handles, and the id
  // that the script sets on the first one is there in the result.
  EXPECT_EQ(std::as_const(update).item_list()[0].item_id(), 99u);
  const PackageUpdateRet none;
  EXPECT_TRUE(none.item_list().IsEmpty()) << "an empty list crosses as an empty table";
}

// Scripts run on the main thread only: a call from another thread goes to the original.
TEST_F(Scripts, AnOverrideServesTheMainThreadOnly) {
  ASSERT_TRUE(Run("override('Utility::ToInt', function(original, text) return 7 end)"));
  int elsewhere = 0;
  // The join comes before `elsewhere` is read, and also keeps the two calls of ToInt from
  // overlapping.
  std::thread([&] { elsewhere = Utility::ToInt("3"); }).join();
  EXPECT_EQ(elsewhere, 3);
  EXPECT_EQ(Utility::ToInt("3"), 7);
}

// A reference that an override gives is to something that lasts, or else the original's serves.
TEST_F(Scripts, AnOverrideThatGivesNothingForAReferenceLeavesTheOriginalsToServe) {
  ASSERT_TRUE(Run("override('PackageUseReq::arg', function(original, self) return nil end)"));
  PackageUseReq use;
  use.mutable_arg().set_target_cid(5);
  // The override's nil cannot stand for a reference, so the original returns the message's own
  // arg, with the 5 set above.
  EXPECT_EQ(std::as_const(use).arg().target_cid(), 5u);
  EXPECT_TRUE(Logged("cannot be made from this nil"));
}

// The test never calls Exit itself: the class does so from within, and that inner call must reach
// the override too. The script replaces the rows with {row, 5, 6}, so the last one, 6, is on top.
TEST_F(Scripts, AnOverrideIsAlsoUsedByItsOwnFile) {
  ASSERT_TRUE(
      Run(R"(override("MutexStack::Exit", function(original, self, row, clearTop) self.m_rows = {row, 5, 6} end))"));
  MutexStack stack({{1}}, nullptr);
  stack.Set(0);
  stack.Pop();
  EXPECT_EQ(stack.Top(), 6);
}

TEST_F(Scripts, AFailingOverrideCostsOneLineAndTheOriginalServes) {
  // Each pair is an override's body and words from the complaint expected. The endless loop sits
  // inside pcall within a second loop, so the time limit must end the script even where it catches
  // errors. Calling game.Utility.ToInt in place of `original` enters the override again and again
  // until the stack overflows.
  const std::pair<const char*, const char*> cases[] = {
      {"error('broken')", "broken"},
      {"error({})", "an error without a text"},
      {"original(text) error('late')", "late"},
      {"return 'words'", "cannot be made from this string"},
      {"while true do pcall(function() while true do end end) end", "runs too long"},
      {"table.move({}, 1, math.maxinteger - 1, 2)", "too many"},
      {"return #(''):rep(math.maxinteger) .. ' is no number'", "cannot be made from this string"},
      {"local s = 'x' while true do s = s .. s end", "not enough memory"},
      {"return game.Utility.ToInt(text)", "overflow"},
      {"return kept.m_name", "the Node is gone"},
      {"return lent:GetTotalPathLength()", "the PolylinePathway is gone"},
      {"return part:target_cid()", "UseItemArgProto is gone"},
      {"kind:Base()", "the ComponentType is gone"},
  };
  // Prepares globals whose objects will be gone when the cases use them: a destroyed node, an
  // object lent as `self`, a part of a lent message and a component type.
  ASSERT_TRUE(Run(R"(
    kept = game.Node.Create("kept", nil)
    kept:Destroy()
    override("PolylinePathway::GetTotalPathLength", function(original, self) lent = self return 0 end)
    override("PackageUseReq::index", function(original, self) part = self:arg() return 0 end)
    kind = game.ComponentType.Named("CameraShake")
    assert(kind)
  )"));
  // The temporary dies at the end of this statement, while the script still keeps its handle in
  // `lent`.
  PolylinePathway().GetTotalPathLength();
  {
    // What a method of a lent object points into goes with the loan.
    PackageUseReq use;
    use.mutable_arg().set_target_cid(5);
    use.index();
  }
  for (const auto& [body, complaint] : cases) {
    // The body is put in as an argument, so braces inside it are not taken for format fields. Each
    // round overrides the same method anew.
    ASSERT_TRUE(Run(fmt::format("override('Utility::ToInt', function(original, text) {} end)", body)));
    EXPECT_EQ(Utility::ToInt("3"), 3);
    // A second call must also get the original's answer, after the override has failed once.
    EXPECT_EQ(Utility::ToInt("4"), 4);
    EXPECT_TRUE(Logged(complaint)) << body;
  }
}

// The original runs as often as the override calls it; an override that fails has it run once in all.
TEST_F(Scripts, TheOriginalRunsAsOftenAsTheOverrideCallsItAndOnceIfTheOverrideFails) {
  int announced = 0;
  const GameEventCallBack listen = [&](const Any&) { ++announced; };
  GameEvent::Inst().AddEventListener(enumGameEvent::BagDataChange, listen);
  // An override that does nothing silences the event. One that fails after calling the original
  // must not cause a second run, while one that fails before it still gets the one run that the
  // caller expects.
  const std::pair<const char*, int> cases[] = {
      {"original(kind, value)", 1},
      {"", 0},
      {"original(kind, value) original(kind, value)", 2},
      {"original(kind, value) error('late')", 1},
      {"error('early')", 1},
  };
  for (const auto& [body, runs] : cases) {
    ASSERT_TRUE(Run(fmt::format("override('BagMgr::Announce', function(original, kind, value) {} end)", body)));
    // Reset after the override is installed, so that only the next call is counted.
    announced = 0;
    BagMgr::Announce(BagMgr::BagRetnType::BagRet, {});
    EXPECT_EQ(announced, runs) << body;
  }
  EXPECT_TRUE(Logged("late"));
  EXPECT_TRUE(Logged("early"));
}

TEST_F(Scripts, AScriptThatIsRefusedLeavesNoOverride) {
  // Each pair is a line of script and words from its complaint. They cover names that cannot be
  // overridden, wrong calls and arguments, library functions and classes that scripts do not get,
  // and unknown fields or variables.
  const std::pair<const char*, const char*> cases[] = {
      {"override('Utility::Nothing', log)", "no out-of-line method Utility::Nothing"},
      {"override('Node::SetActive', log)", "Node::SetActive(bool) has no override slot"},
      {"override('TableBase::~TableBase', log)", "it is a destructor"},
      {"override('CameraShake::SetEnabled', log)", "is inherited from Component::SetEnabled"},
      {"game.Node.Create('n', nil).Destroy()", "it is called on a Node, with ':'"},
      {"game.Node.Create('n')", "wrong number of arguments"},
      {"game.PackageUseReq.PackageUseReq()", "is called through new()"},
      {"game.Node.Create('n', nil).m_nothing = 1", "Node has no field m_nothing"},
      {"game.Vec3.new()", "Vec3 has no out-of-line constructor"},
      {"game.BagMgr.Announce(1, {})", "a Any cannot be made from this table"},
      {"game.BagMgr.Announce(1, log)", "a Any cannot be made from this function"},
      {"game.ShortKey.indexOf({1, 2, 'three'}, 1)", "a List<int> cannot be made from this table"},
      {"game.Node.Create('n', 5)", "cannot be made from this number"},
      {"game.Node.Create('n', nil):SetPosition(5)", "a Vec3 cannot be made from this number"},
      {"game.Node.Create('n', nil):SetPosition({x = 1, y = 'up'})", "a Vec3 cannot be made from this table"},
      {"override('GameTimer::AddCallBack', log)", "name one of"},
      {"override('PolylinePathway::MapPathDistanceToPoint(int)', log)",
       "name one of PolylinePathway::MapPathDistanceToPoint(float), PolylinePathway::MapPathDistanceToPoint(float, "
       "int)"},
      {"io.open('/etc/passwd')", "global 'io'"},
      {"os.execute('true')", "global 'os'"},
      {"require('ffi')", "global 'require'"},
      {"load('return 1')", "global 'load'"},
      {"game.Files.ReadText('/etc/passwd')", "the game has nothing called Files"},
      {"game.ResFiles.fdel('/tmp/victim')", "nothing called ResFiles"},
      {"game.ABResMgr.fdel('/tmp/victim')", "nothing called fdel"},
      {"setmetatable({}, {__gc = log})", "no finalisers"},
      {"game.Assets.ReferencesOf('ui/bag')", "a script cannot make its result, a vector<string>"},
      {"game.Spline.new()", "a script cannot make a Spline"},
      {"game.Utility.GetSkillDescription('{0}', {'many'})", "cannot be made from this table"},
      {"game.GlobalSettings.NoSuchSetting = 1", "GlobalSettings has no variable NoSuchSetting"},
      {"game.Utility.ToInt = log", "Utility has no variable ToInt"},
  };
  for (const auto& [line, complaint] : cases) {
    // A valid override comes first in each chunk and the faulty line after it. When the line
    // fails, the override already made must be withdrawn too, so ToInt("3") gives 3 below and not
    // 0.
    EXPECT_FALSE(Run(fmt::format("override('Utility::ToInt', function() return 0 end) {}", line)));
    EXPECT_TRUE(Logged(complaint)) << line;
    EXPECT_EQ(Utility::ToInt("3"), 3);
  }
  // Precompiled Lua chunks begin with these four bytes, and the runtime takes source text only.
  EXPECT_FALSE(Run("\x1bLua"));
  EXPECT_TRUE(Logged("binary chunk"));
}

}  // namespace
}  // namespace kelm
