/*
 * Turns lines of tab-separated cells into linked types and scoped members, then answers lookups by
 * name, runtime type and scope. A line's first letter selects what it describes, and lines refer
 * to types by number through TypeAt. Types point at one another inside m_types, so its elements
 * must stay where they are. Lookups of fields and members try the type itself before its bases.
 */
#include "engine/script/BridgeCatalog.h"

#include "base/EnumNames.h"
#include "base/Fault.h"
#include "base/Text.h"

namespace kelm::script {
namespace {

// A cell that holds no number makes value() throw, which ends the reading of the catalog.
long long Number(const std::string& cell) { return ParseInt64(cell).value(); }

}  // namespace

// Types are compared by address, as each has one entry in the catalog. If a base lies at 16 and
// the wanted class at 8 within that base, the result is 24. When several paths lead to the class,
// the first one found counts.
std::optional<size_t> Type::OffsetOf(const Type& base) const {
  if (this == &base) return 0;
  for (const Part& part : bases) {
    if (const auto offset = part.type->OffsetOf(base)) return part.offset + *offset;
  }
  return std::nullopt;
}

std::optional<Type::Part> Type::FindField(std::string_view fieldName) const {
  for (const Part& field : fields) {
    if (field.name == fieldName) return field;
  }
  for (const Part& base : bases) {
    if (auto field = base.type->FindField(fieldName))
      return Part{field->name, field->type, base.offset + field->offset};
  }
  return std::nullopt;
}

std::string Method::Signature() const {
  std::vector<std::string_view> names;
  for (const Type* parameter : parameters)
    names.push_back((parameter->IsReference() ? parameter->inner : parameter)->name);
  return fmt::format("{}({})", name, Join(names, ", "));
}

BridgeCatalog::BridgeCatalog(std::string_view text) {
  // Empty lines are dropped but empty cells must stay: cells are known by position, and an empty
  // one has a meaning, such as a method without a scope.
  for (const std::string& line : Split(text, '\n', EmptyPieces::Drop)) ReadLine(Split(line, '\t'));
  m_object = TypeNamed("Object");
  if (!m_object) Fail("the catalog of bridges is incomplete");
}

void BridgeCatalog::ReadLine(const Cells& cells) {
  switch (cells.at(0).at(0)) {
    case 'T': {
      Type& type = TypeAt(cells.at(1));
      type.kind = EnumFromName<Kind>(cells.at(2)).value();
      type.name = cells.at(3);
      type.size = Number(cells.at(4));
      type.inner = &TypeAt(cells.at(5));
      type.buildable = Number(cells.at(6));
      type.passing = cells.at(7);
      type.polymorphic = !cells.at(8).empty();
      m_typesByName[type.name] = &type;
      // Creates the scope even if no member follows, so that ScopeNamed knows the record.
      if (type.IsRecord()) m_scopes[type.name];
      // The cell must hold what type_info::name() returns in the running program, since TypeOf
      // searches by that.
      if (type.polymorphic) m_typesByRuntimeName[cells[8]] = &type;
      break;
    }
    case 'B':
      TypeAt(cells.at(1)).bases.push_back({"", &TypeAt(cells.at(2)), static_cast<size_t>(Number(cells.at(3)))});
      break;
    case 'F':
      TypeAt(cells.at(1))
          .fields.push_back({cells.at(2), &TypeAt(cells.at(3)), static_cast<size_t>(Number(cells.at(4)))});
      break;
    case 'C':
      m_scopes[cells.at(1)][cells.at(2)].constant = Number(cells.at(3));
      break;
    case 'V':
      m_scopes[cells.at(1)][cells.at(2)].variable = {&TypeAt(cells.at(3)), cells.at(4)};
      break;
    default:
      ReadMethod(cells);
  }
}

void BridgeCatalog::ReadMethod(const Cells& cells) {
  // Scope "BagMgr" and name "Use" give "BagMgr::Use"; an empty scope leaves "Use". In the cell for
  // `self`, 0 means none and is not taken as a type's number.
  Method method{
      .name = cells.at(1).empty() ? cells.at(2) : cells[1] + "::" + cells.at(2),
      .symbol = cells.at(3),
      .self = Number(cells.at(4)) == 0 ? nullptr : &TypeAt(cells[4]),
      .isConstructor = Number(cells.at(5)) != 0,
      .virtualSlot = static_cast<int>(Number(cells.at(6))),
      .hasSlot = Number(cells.at(7)) != 0,
      .result = &TypeAt(cells.at(8)),
      .refusal = cells.at(10),
  };
  // Reading cell 10 with at() above has already proved that cell 9 exists.
  for (const std::string& id : Split(cells[9], ' ', EmptyPieces::Drop)) method.parameters.push_back(&TypeAt(id));
  m_scopes[cells[1]][cells[2]].methods.push_back(std::move(method));
}

// A type may be mentioned before its own line.
Type& BridgeCatalog::TypeAt(const std::string& id) {
  const size_t index = ParseUInt(id).value();
  // Growing a deque at its end leaves references to its elements valid, which the stored pointers
  // depend on. Number 7 with three entries present grows it to eight.
  if (index >= m_types.size()) m_types.resize(index + 1);
  return m_types[index];
}

const Type* BridgeCatalog::TypeNamed(std::string_view name) const {
  // A type that is no scope, such as a plain number type, is looked up by the name as given.
  const auto found = m_typesByName.find(ScopeNamed(name).value_or(std::string(name)));
  return found == m_typesByName.end() ? nullptr : found->second;
}

const Type* BridgeCatalog::TypeOf(const std::type_info& type) const {
  const auto found = m_typesByRuntimeName.find(type.name());
  return found == m_typesByRuntimeName.end() ? nullptr : found->second;
}

const Member* BridgeCatalog::Find(std::string_view scope, std::string_view name) const {
  const auto fullName = ScopeNamed(scope);
  if (!fullName) return nullptr;
  // ScopeNamed returns only keys of m_scopes, so this find cannot miss.
  const auto& members = m_scopes.find(*fullName)->second;
  // A name found in the class itself hides all overloads of that name in its bases, as in C++.
  if (const auto member = members.find(name); member != members.end()) return &member->second;
  const Type* type = TypeNamed(*fullName);
  if (!type) return nullptr;
  for (const Type::Part& base : type->bases) {
    if (const Member* inherited = Find(base.type->name, name)) return inherited;
  }
  return nullptr;
}

std::optional<std::string> BridgeCatalog::ScopeNamed(std::string_view name) const {
  // The name as given comes first, so it wins if both exist.
  for (const std::string& candidate : {std::string(name), "ProtoBuf::" + std::string(name)}) {
    if (m_scopes.contains(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace kelm::script
