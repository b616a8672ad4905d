/*
 * Moves values between raw memory and the Lua stack by switching on the kind of a catalog Type,
 * and recurses for lists, optionals, structs and references. Push copies plain values and wraps
 * objects in Handle userdata, whose Lifetime tells later whether the object may still be reached.
 * The way back has two passes: Check runs Fits, which writes nothing, and only then may Build fill
 * raw memory. Assign and Make keep that order for their callers, and Destroy undoes what Build
 * constructed.
 */
#include "engine/script/ValueBridge.h"

#include <lua.hpp>

#include "base/List.h"

namespace kelm::script {
namespace {

// Ptr<T>, Ref<T> and List<T> are laid out alike for every T, so these stand for them all.
using AnyPtr = std::shared_ptr<void>;
struct AnyRef {
  void* object;
  Watch watch;
};
// The pointers count bytes, not items, so every step through a list needs the item's size from its
// Type.
struct AnyVector {
  char* begin;
  char* end;
  char* limit;
};
using AnyList = std::shared_ptr<AnyVector>;
static_assert(sizeof(Ptr<int>) == sizeof(AnyPtr) && sizeof(Ref<Object>) == sizeof(AnyRef));
static_assert(sizeof(List<int>) == sizeof(AnyList) && sizeof(std::vector<int>) == sizeof(AnyVector));

// Nested values leave a table or an entry on the stack at each level, so Push and Fits reserve
// this many slots again each time they recurse.
constexpr int kStackPerValue = 6;

template <class T>
T& At(void* place) {
  return *static_cast<T*>(place);
}

// An optional's flag follows its value.
bool& IsEngaged(const Type& optional, void* value) {
  return At<bool>(static_cast<char*>(value) + optional.inner->size);
}

// Copies the low bytes into a zeroed 64-bit number, then extends the sign if there is one. For the
// two bytes FFFE, unusedBits is 48: shifting up and back down gives -2 for a signed type, while an
// unsigned one stays 65534.
lua_Integer ReadInteger(const Type& type, const void* value) {
  lua_Integer number = 0;
  std::memcpy(&number, value, type.size);
  const int unusedBits = 8 * (sizeof number - type.size);
  return type.kind == Kind::Signed ? number << unusedBits >> unusedBits : number;
}

std::string_view TextAt(lua_State* lua, int index) {
  // Tests the exact type because lua_tolstring would turn a number into a string in place. Nil
  // gives an empty text, as an omitted field needs.
  if (lua_type(lua, index) != LUA_TSTRING) return {};
  size_t length = 0;
  const char* text = lua_tolstring(lua, index, &length);
  return {text, length};
}

// A view must outlive the script's string.
std::string_view Interned(std::string_view text) {
  // The set is never destroyed and its nodes never move, so a view of an entry stays valid until
  // the program ends. Equal texts share one entry.
  static auto& texts = *new std::set<std::string, std::less<>>;
  return *texts.emplace(text).first;
}

// Keeps a table's entry on the stack while it lives. Metamethods do not run, so Check and Build see the same.
struct Entry {
  Entry(lua_State* lua, int table, lua_Integer position) : lua(lua) { lua_rawgeti(lua, table, position); }
  Entry(lua_State* lua, int table, const std::string& key) : lua(lua) {
    // Build hands on nil for an omitted struct, and all fields of that must read as nil too. A raw
    // get is not allowed on anything but a table.
    if (!lua_istable(lua, table)) {
      lua_pushnil(lua);
      return;
    }
    lua_pushstring(lua, key.c_str());
    lua_rawget(lua, table);
  }
  // While a Lua error is on its way, the top of the stack is its message.
  ~Entry() {
    // Compares counts rather than testing for any exception, so an Entry used by a destructor
    // during another unwinding still pops its value.
    if (std::uncaught_exceptions() == exceptionsBefore) lua_settop(lua, index - 1);
  }

  lua_State* lua;
  // Initialised before the constructor's body pushes, so this is the slot that the value will land
  // in. It depends on `lua` being declared first.
  const int index = lua_gettop(lua) + 1;
  const int exceptionsBefore = std::uncaught_exceptions();
};

}  // namespace

// An offset of 0 is a valid answer, so the optional is tested for presence and not for its value.
char* Handle::AddressAs(const Type& wanted) const {
  if (lifetime.IsOver()) Fail("the {} is gone", type->name);
  const auto offset = type->OffsetOf(wanted);
  return offset ? address + *offset : nullptr;
}

// `value` is the address of the storage, also for pointers and references, which are read from it.
// One Lua value is left on the stack, and Push relies on that when it nests.
void ValueBridge::Push(const Type& type, void* value, const Lifetime& around) const {
  luaL_checkstack(m_lua, kStackPerValue, nullptr);
  switch (type.kind) {
    case Kind::Void:
      return lua_pushnil(m_lua);
    case Kind::Bool:
      return lua_pushboolean(m_lua, At<bool>(value));
    case Kind::Signed:
    case Kind::Unsigned:
      return lua_pushinteger(m_lua, ReadInteger(type, value));
    case Kind::Float:
      return lua_pushnumber(m_lua, type.size == sizeof(float) ? At<float>(value) : At<double>(value));
    case Kind::String:
      return void(lua_pushlstring(m_lua, At<std::string>(value).data(), At<std::string>(value).size()));
    case Kind::StringView:
      return void(lua_pushlstring(m_lua, At<std::string_view>(value).data(), At<std::string_view>(value).size()));
    case Kind::Any:
      return PushAny(At<Any>(value));
    case Kind::List:
      return PushList(*type.inner, value);
    case Kind::Optional:
      return IsEngaged(type, value) ? Push(*type.inner, value, around) : lua_pushnil(m_lua);
    case Kind::Ptr:
      return PushHandle(*type.inner, At<AnyPtr>(value).get(), {.owner = At<AnyPtr>(value)});
    case Kind::Ref:
      // The watch is asked first, because the stored pointer stays non-null after its object has
      // gone. A dead Ref therefore becomes nil.
      return PushHandle(*type.inner, At<AnyRef>(value).watch.Get() ? At<AnyRef>(value).object : nullptr,
                        {.watch = At<AnyRef>(value).watch, .isWatched = true});
    // Pushed by value, so a script gets a number or a string here, where a mutable reference gives
    // a handle to the original.
    case Kind::ConstReference:
      return Push(*type.inner, At<void*>(value), around);
    case Kind::Pointer:
    case Kind::Reference:
      return PushHandle(*type.inner, At<void*>(value), around);
    case Kind::Struct:
      // The table is a copy: writing to it does not reach the struct. Fields that become handles
      // still point into the struct's memory and so take `around`.
      lua_createtable(m_lua, 0, type.fields.size());
      for (const Type::Part& field : type.fields) {
        Push(*field.type, static_cast<char*>(value) + field.offset, around);
        lua_setfield(m_lua, -2, field.name.c_str());
      }
      return;
    case Kind::Class:
    case Kind::Opaque:
      return PushHandle(type, value, around);
  }
}

void ValueBridge::PushHandle(const Type& type, void* object, Lifetime lifetime) const {
  if (!object) return lua_pushnil(m_lua);
  Handle handle{static_cast<char*>(object), &type, std::move(lifetime)};
  if (type.polymorphic) {
    // A virtual table is preceded by the distance to the whole object and by that object's type.
    void** table = At<void**>(object);
    // Address and type change together or not at all. For a base that lies 16 bytes into its
    // object, table[-2] is -16, which leads back to the start. A class that the catalog does not
    // know keeps its declared type.
    if (const Type* whole = m_catalog.TypeOf(At<std::type_info>(table[-1]))) {
      handle.address += reinterpret_cast<intptr_t>(table[-2]);
      handle.type = whole;
    }
  }
  if (const auto offset = handle.type->OffsetOf(m_catalog.ObjectType())) {
    // An Object can be watched itself, which replaces the watch and the loan of the memory it was
    // found in. Such a handle stays usable after the call that lent it, until the object goes.
    handle.lifetime = {handle.lifetime.owner, Watch(&At<Object>(handle.address + *offset)), true};
  }
  // Lua frees this block as plain bytes, so the handle's shared pointers are released only when
  // the metatable's finalizer destroys the Handle.
  new (lua_newuserdatauv(m_lua, sizeof(Handle), 0)) Handle(std::move(handle));
  luaL_setmetatable(m_lua, kHandleTable);
}

Handle* ValueBridge::HandleAt(int index) const {
  return static_cast<Handle*>(luaL_testudata(m_lua, index, kHandleTable));
}

// Handles to the items share the list's block, which the list never moves while it is shared.
void ValueBridge::PushList(const Type& item, void* list) const {
  const AnyList items = At<AnyList>(list);
  lua_newtable(m_lua);
  // A null list gives an empty table, not nil. Items without a size would keep the loop below from
  // ever advancing.
  if (!items || item.size == 0) return;
  lua_Integer position = 0;
  for (char* value = items->begin; value != items->end; value += item.size) {
    Push(item, value, {.owner = items});
    lua_rawseti(m_lua, -2, ++position);
  }
}

void ValueBridge::PushAny(const Any& any) const {
  if (!any) return lua_pushnil(m_lua);
  if (const auto number = As<int>(any)) return lua_pushinteger(m_lua, *number);
  if (const auto number = As<float>(any)) return lua_pushnumber(m_lua, *number);
  if (const auto flag = As<bool>(any)) return lua_pushboolean(m_lua, *flag);
  if (const auto text = As<std::string>(any)) return void(lua_pushlstring(m_lua, text->data(), text->size()));
  // An object without a shared owner gives a null `owner` here, and its handle then relies on the
  // watch that PushHandle adds.
  if (Object* object = any.BoxedObject()) {
    return PushHandle(m_catalog.ObjectType(), object, {.owner = object->weak_from_this().lock()});
  }
  // Anything else keeps its box, so that it is still of its own type when it is passed on.
  const auto box = std::make_shared<Any>(any);
  PushHandle(*m_catalog.TypeNamed("Any"), box.get(), {.owner = box});
}

void ValueBridge::Check(const Type& type, int index) const {
  // The index is made absolute because Fits pushes entries, which would shift what a negative
  // index means.
  if (type.buildable && Fits(type, lua_absindex(m_lua, index))) return;
  const Handle* handle = HandleAt(index);
  Fail("a {} cannot be made from this {}", type.name, handle ? handle->type->name : luaL_typename(m_lua, index));
}

// Accepts what Build can turn into a `type`, and has to change along with it. A handle to an
// object that is gone throws from AddressAs instead of giving false.
bool ValueBridge::Fits(const Type& type, int index) const {
  luaL_checkstack(m_lua, kStackPerValue, nullptr);
  const int given = lua_type(m_lua, index);
  const Handle* handle = HandleAt(index);
  lua_Integer whole = 0;
  switch (type.kind) {
    case Kind::Void:
      return true;
    case Kind::Bool:
      return given == LUA_TBOOLEAN;
    case Kind::Signed:
    case Kind::Unsigned:
      return lua_isinteger(m_lua, index) ||
             (given == LUA_TNUMBER && lua_numbertointeger(lua_tonumber(m_lua, index), &whole));
    case Kind::Float:
      return given == LUA_TNUMBER;
    case Kind::String:
    case Kind::StringView:
      return given == LUA_TSTRING;
    case Kind::Any:
      // A handle fits if it holds a boxed Any or an Object. Nil passes the next line and becomes
      // an empty Any.
      if (handle) return handle->AddressAs(type) || handle->AddressAs(m_catalog.ObjectType());
      return given != LUA_TTABLE && given != LUA_TFUNCTION;
    case Kind::List:
      for (size_t i = 1; given == LUA_TTABLE && i <= lua_rawlen(m_lua, index); ++i) {
        // The temporary Entry lives to the end of the whole condition, so the item is still on the
        // stack while Fits looks at it.
        if (!Fits(*type.inner, Entry(m_lua, index, i).index)) return false;
      }
      return given == LUA_TTABLE;
    case Kind::Optional:
      return given == LUA_TNIL || Fits(*type.inner, index);
    case Kind::Ptr:
      // Shared ownership cannot be made up afterwards, so an object that nobody shares is refused
      // here, though a Ref or a pointer to it would fit.
      return given == LUA_TNIL || (handle && handle->AddressAs(*type.inner) && OwnerOf(*handle));
    case Kind::Ref:
    case Kind::Pointer:
      return given == LUA_TNIL || (handle && handle->AddressAs(*type.inner));
    case Kind::Reference:
    case Kind::ConstReference:
      return handle && handle->AddressAs(*type.inner);
    case Kind::Struct:
      return given == LUA_TTABLE && FitsStruct(type, index);
    case Kind::Opaque:
      return handle && handle->AddressAs(type);
    case Kind::Class:
      break;
  }
  return false;
}

// Any field may be omitted, whatever its kind. Only the type's own fields are looked up, so other
// keys in the table go unnoticed.
bool ValueBridge::FitsStruct(const Type& type, int index) const {
  return std::ranges::all_of(type.fields, [&](const Type::Part& field) {
    const Entry entry(m_lua, index, field.name);
    return lua_isnil(m_lua, entry.index) || Fits(*field.type, entry.index);
  });
}

// Nil builds the zero or empty value of any type, which is how a struct's omitted fields come about.
void ValueBridge::Build(const Type& type, int index, void* place) const {
  index = lua_absindex(m_lua, index);
  const Handle* handle = HandleAt(index);
  // The cases that construct nothing rely on these zeros: they are the null pointer, the null list
  // and the optional without a value.
  if (type.size > 0) std::memset(place, 0, type.size);
  switch (type.kind) {
    case Kind::Bool:
      At<bool>(place) = lua_toboolean(m_lua, index);
      break;
    case Kind::Signed:
    case Kind::Unsigned: {
      const lua_Integer number = lua_isinteger(m_lua, index) ? lua_tointeger(m_lua, index)
                                                             : static_cast<lua_Integer>(lua_tonumber(m_lua, index));
      // Keeps the low bytes only: 300 built into one byte becomes 44.
      std::memcpy(place, &number, type.size);
      break;
    }
    case Kind::Float:
      if (type.size == sizeof(float)) At<float>(place) = static_cast<float>(lua_tonumber(m_lua, index));
      if (type.size == sizeof(double)) At<double>(place) = lua_tonumber(m_lua, index);
      break;
    case Kind::String:
      // Constructed for nil as well, since Destroy will run the string's destructor in any case.
      new (place) std::string(TextAt(m_lua, index));
      break;
    case Kind::StringView:
      At<std::string_view>(place) = Interned(TextAt(m_lua, index));
      break;
    case Kind::Any:
      new (place) Any(MakeAny(index));
      break;
    case Kind::List:
      if (lua_istable(m_lua, index)) BuildList(*type.inner, index, place);
      break;
    case Kind::Optional:
      if (lua_isnil(m_lua, index)) break;
      Build(*type.inner, index, place);
      // Set after the value is complete, because Destroy trusts this flag to tell whether there is
      // one.
      IsEngaged(type, place) = true;
      break;
    case Kind::Ptr:
      // Shares the owner's count but points at the wanted base, which may lie at another address
      // than the object itself.
      if (handle) new (place) AnyPtr(OwnerOf(*handle), handle->AddressAs(*type.inner));
      break;
    case Kind::Ref:
      if (handle) new (place) AnyRef{handle->AddressAs(*type.inner), handle->lifetime.watch};
      break;
    case Kind::Pointer:
    case Kind::Reference:
    case Kind::ConstReference:
      if (handle) At<void*>(place) = handle->AddressAs(*type.inner);
      break;
    case Kind::Struct:
      BuildStruct(type, index, static_cast<char*>(place));
      break;
    case Kind::Opaque:
      if (handle) std::memcpy(place, handle->address, type.size);
      break;
    case Kind::Void:
    case Kind::Class:
      break;
  }
}

// The game may grow the list afterwards, so the block is allocated as a vector's would be.
void ValueBridge::BuildList(const Type& item, int index, void* place) const {
  const size_t count = lua_rawlen(m_lua, index);
  char* block = static_cast<char*>(::operator new(count * item.size));
  for (size_t i = 0; i < count; ++i) Build(item, Entry(m_lua, index, i + 1).index, block + i * item.size);
  // Captures the item type by reference, so the Type must outlive the list. The items are counted
  // from the block's pointers at that time, as the list may have grown or shrunk.
  const auto destroy = [&item](AnyVector* items) {
    for (char* value = items->begin; value != items->end; value += item.size) Destroy(item, value);
    ::operator delete(items->begin);
    delete items;
  };
  new (place) AnyList(new AnyVector{block, block + count * item.size, block + count * item.size}, destroy);
}

void ValueBridge::BuildStruct(const Type& type, int index, char* place) const {
  for (const Type::Part& field : type.fields)
    Build(*field.type, Entry(m_lua, index, field.name).index, place + field.offset);
}

Any ValueBridge::MakeAny(int index) const {
  // Integers are tested before other numbers, so 3 becomes an int and 3.0 a float. Both narrow
  // from Lua's 64 bits.
  if (lua_isinteger(m_lua, index)) return static_cast<int>(lua_tointeger(m_lua, index));
  if (lua_type(m_lua, index) == LUA_TNUMBER) return static_cast<float>(lua_tonumber(m_lua, index));
  if (lua_isboolean(m_lua, index)) return lua_toboolean(m_lua, index) != 0;
  if (lua_isstring(m_lua, index)) return TextAt(m_lua, index);
  const Handle* handle = HandleAt(index);
  if (!handle) return {};
  // Takes the Any out of its box, so passing one through a script does not nest it in another.
  if (handle->type->kind == Kind::Any) return At<Any>(handle->address);
  Object* object = handle->lifetime.watch.Get();
  if (const auto owner = object->weak_from_this().lock()) return Ptr<Object>(owner);
  return object;
}

// Prefers the owner that the handle already holds, and asks only Objects for their own. The watch
// is dereferenced untested, so callers must first know that the object is alive, as Fits does
// through AddressAs.
std::shared_ptr<void> ValueBridge::OwnerOf(const Handle& handle) const {
  if (handle.lifetime.owner || !handle.type->OffsetOf(m_catalog.ObjectType())) return handle.lifetime.owner;
  return handle.lifetime.watch.Get()->weak_from_this().lock();
}

void ValueBridge::Assign(const Type& type, int index, void* value) const {
  // Throws before anything is destroyed, so a refused value leaves the old one intact.
  Check(type, index);
  Destroy(type, value);
  Build(type, index, value);
}

std::shared_ptr<void> ValueBridge::Make(const Type& type, int index) const {
  Check(type, index);
  void* value = ::operator new(type.size);
  Build(type, index, value);
  // The deleter refers to `type`, which must outlive the result.
  return {value, [&type](void* built) {
            Destroy(type, built);
            ::operator delete(built);
          }};
}

void ValueBridge::Destroy(const Type& type, void* value) {
  switch (type.kind) {
    case Kind::String:
      return std::destroy_at(&At<std::string>(value));
    case Kind::Any:
      return std::destroy_at(&At<Any>(value));
    // Both are a shared pointer, whose control block knows how to free the rest, so one destructor
    // serves for either.
    case Kind::List:
    case Kind::Ptr:
      return std::destroy_at(&At<AnyPtr>(value));
    case Kind::Ref:
      return std::destroy_at(&At<AnyRef>(value));
    case Kind::Optional:
      if (IsEngaged(type, value)) Destroy(*type.inner, value);
      return;
    case Kind::Struct:
      for (const Type::Part& field : type.fields) Destroy(*field.type, static_cast<char*>(value) + field.offset);
      return;
    // Numbers, views, raw pointers and opaque bytes own nothing that Build made.
    default:
      return;
  }
}

}  // namespace kelm::script
