/*
 * Walks a parsed program and returns a text catalog of its types, constants, variables and
 * functions, one tab-separated line each, for use by scripts. The walk starts at the global scope
 * and keeps to declarations from the given headers, but a type that one of them mentions is
 * described wherever it comes from. Describing a type gives it a number that other lines refer to,
 * and may queue its class; the queue is then emptied, which can queue further classes. Type lines
 * are gathered apart from member lines and come first in the result.
 */
#include "CatalogWriter.h"

#include <clang/AST/Attr.h>
#include <clang/AST/Mangle.h>
#include <clang/AST/RecordLayout.h>
#include <clang/AST/VTableBuilder.h>
#include <clang/Basic/SourceManager.h>
#include <clang/Sema/Sema.h>

#include <cstdio>
#include <deque>
#include <sstream>

namespace kelm {
namespace {

using namespace clang;

// The calling convention sorts a small class into registers by pieces of this size.
constexpr int kRegisterBytes = 8;

struct TypeEntry {
  int id = 0;
  std::string kind = "Opaque";
  // Number of the type pointed to or wrapped. 0 stands for none, but is also void's number, so a
  // void* has 0 here too.
  int inner = 0;
  bool buildable = false;  // A script's value can be made into one, and that destroyed again.
  std::string passing;
};

// The order of the pairs matters: were "std::" removed first, "std::basic_string<char>" would no
// longer match and would end as "basic_string<char>" instead of "string". The inner loop searches
// from the start after each replacement, and ends because no replacement contains the text it
// stands for.
std::string WithoutNamespaces(std::string name) {
  const std::pair<std::string, std::string> replacements[] = {{"kelm::", ""},
                                                              {"std::basic_string<char>", "string"},
                                                              {"std::basic_string_view<char>", "string_view"},
                                                              {"std::", ""},
                                                              {"glm::vec<2, float>", "Vec2"},
                                                              {"glm::vec<3, float>", "Vec3"},
                                                              {"glm::vec<4, float>", "Vec4"},
                                                              {"glm::qua<float>", "Quat"}};
  for (const auto& [from, to] : replacements) {
    for (size_t at = name.find(from); at != name.npos; at = name.find(from)) name.replace(at, from.size(), to);
  }
  return name;
}

class Writer {
 public:
  Writer(Sema& sema, const Headers& headers)
      : m_sema(sema),
        m_ast(sema.getASTContext()),
        m_headers(headers),
        m_symbols(m_ast),
        m_mangler(m_ast.createMangleContext()) {}

  std::string Write() {
    // Described before anything else so that void gets number 0.
    Describe(m_ast.VoidTy);
    VisitScope(*m_ast.getTranslationUnitDecl());
    // WriteMembers may append to the queue while it runs, so the loop goes on until no new class
    // turns up.
    for (; !m_unvisited.empty(); m_unvisited.pop_front()) WriteMembers(*m_unvisited.front());
    std::printf("Scripts can override %d of the game's %d methods (%.1f%%); %d are refused.\n", m_methods - m_refused,
                m_methods, 100.0 * (m_methods - m_refused) / m_methods, m_refused);
    return m_types.str() + m_members.str();
  }

 private:
  template <class... Cells>
  static void Line(std::ostream& out, char tag, const Cells&... cells) {
    // A tab goes before every cell, so an empty one still holds its column.
    out << tag;
    ((out << '\t' << cells), ...);
    out << '\n';
  }

  // Empty for a declaration outside the listed headers, which is how the walk filters. The
  // expansion location counts a declaration made by a macro to the file that uses the macro, not
  // the one that defines it.
  std::optional<Origin> OriginOf(const Decl& decl) const {
    const SourceManager& sources = m_ast.getSourceManager();
    const auto found = m_headers.find(sources.getFilename(sources.getExpansionLoc(decl.getLocation())).str());
    return found == m_headers.end() ? std::nullopt : std::optional(found->second);
  }

  std::string NameOf(QualType type) const {
    PrintingPolicy policy = m_ast.getPrintingPolicy();
    // Otherwise a type could print as the alias its library prefers, which the replacements do not
    // expect.
    policy.UsePreferredNames = false;
    return WithoutNamespaces(type.getCanonicalType().getAsString(policy));
  }

  // Empty for the global scope and for kelm itself. A member of kelm::Node gets "Node", and a
  // function in kelm::ui gets "ui".
  std::string ScopeOf(const Decl& decl) const {
    if (const auto* record = dyn_cast<CXXRecordDecl>(decl.getDeclContext())) return NameOf(m_ast.getRecordType(record));
    const auto* space = dyn_cast<NamespaceDecl>(decl.getDeclContext());
    return space && space->getName() != "kelm" ? WithoutNamespaces(space->getQualifiedNameAsString()) : "";
  }

  void VisitScope(const DeclContext& scope) {
    for (const Decl* decl : scope.decls()) {
      // Templates themselves have no layout or symbol; their instances are described when a
      // declaration uses them.
      if (!OriginOf(*decl) || decl->isTemplated()) continue;
      if (const auto* space = dyn_cast<NamespaceDecl>(decl)) {
        VisitScope(*space);
      } else if (const auto* tag = dyn_cast<TagDecl>(decl)) {
        if (tag->isThisDeclarationADefinition()) Describe(m_ast.getTagDeclType(tag));
      } else if (const auto* function = dyn_cast<FunctionDecl>(decl)) {
        // A function declared again elsewhere would otherwise get a second line.
        if (function->isFirstDecl()) WriteFunction(*function);
      } else if (const auto* variable = dyn_cast<VarDecl>(decl)) {
        WriteVariable(*variable);
      }
    }
  }

  // Returns the type's entry, making it and writing its line at the first meeting. Typedefs and
  // outer const are stripped, so const int and int share one. The entry is in the map before it is
  // classified, which ends the recursion for a struct that points to itself. Until then it reads
  // as not buildable: a struct holding a List of itself finds its own entry in that state, so
  // neither becomes buildable.
  const TypeEntry& Describe(QualType written) {
    const QualType type = written.getCanonicalType().getUnqualifiedType();
    const auto [place, isNew] = m_entries.try_emplace(type.getAsOpaquePtr());
    // This reference outlasts the nested Describe calls, since inserting into a std::map moves no
    // element.
    TypeEntry& entry = place->second;
    if (!isNew) return entry;
    entry.id = static_cast<int>(m_entries.size()) - 1;

    // Asking Sema instead of the type also instantiates a class template that has only been named
    // so far. A type still incomplete keeps size 0 and the kind "Opaque".
    const bool sized = !type->isFunctionType() && m_sema.isCompleteType({}, type);
    const int64_t size = type->isReferenceType() ? sizeof(void*)
                         : sized                 ? m_ast.getTypeSizeInChars(type).getQuantity()
                                                 : 0;
    if (type->isVoidType()) {
      entry = {entry.id, "Void", 0, true};
    } else if (sized) {
      entry.passing = PassingOf(type, size);
      Classify(type, entry);
    }
    // isDynamicClass needs the class's definition, so an incomplete class must not reach it.
    const CXXRecordDecl* record = sized ? type->getAsCXXRecordDecl() : nullptr;
    // Written after Classify, so the line of an inner type met for the first time comes before
    // this one, though its number is higher.
    Line(m_types, 'T', entry.id, entry.kind, NameOf(type), size, entry.inner, entry.buildable, entry.passing,
         record && record->isDynamicClass() ? RuntimeName(type) : "");
    return entry;
  }

  void Classify(QualType type, TypeEntry& entry) {
    const auto become = [&](const char* kind, bool buildable = true) {
      entry.kind = kind;
      entry.buildable = buildable;
    };
    // Must come before the integer test, which bool would pass as well.
    if (type->isBooleanType()) return become("Bool");
    // Writes the constants, then falls through, so that the enumeration itself is classed as a
    // signed or unsigned integer.
    if (const auto* enumeration = type->getAs<EnumType>()) {
      for (const EnumConstantDecl* constant : enumeration->getDecl()->enumerators()) {
        Line(m_members, 'C', NameOf(type), constant->getName().str(), constant->getInitVal().getExtValue());
      }
    }
    if (type->isIntegralOrEnumerationType())
      return become(type->isSignedIntegerOrEnumerationType() ? "Signed" : "Unsigned");
    if (type->isRealFloatingType()) return become("Float");
    if (type->isPointerType() || type->isReferenceType()) {
      const QualType target = type->getPointeeType();
      become(type->isPointerType() ? "Pointer" : target.isConstQualified() ? "ConstReference" : "Reference");
      entry.inner = Describe(target).id;
      return;
    }
    if (const CXXRecordDecl* record = type->getAsCXXRecordDecl()) ClassifyRecord(*record, entry);
  }

  void ClassifyRecord(const CXXRecordDecl& record, TypeEntry& entry) {
    static const std::map<std::string, std::string> kKnown = {
        {"string", "String"}, {"string_view", "StringView"}, {"Any", "Any"}};
    static const std::map<std::string, std::string> kWrappers = {
        {"Ptr", "Ptr"}, {"Row", "Ptr"}, {"Ref", "Ref"}, {"List", "List"}, {"optional", "Optional"}};
    const std::string name = NameOf(m_ast.getRecordType(&record));
    if (const auto known = kKnown.find(name); known != kKnown.end()) {
      entry.kind = known->second;
      entry.buildable = true;
      return;
    }
    const auto* instance = dyn_cast<ClassTemplateSpecializationDecl>(&record);
    const auto wrapper = instance ? kWrappers.find(record.getName().str()) : kWrappers.end();
    if (wrapper != kWrappers.end() && name != "List<bool>") {
      entry.kind = wrapper->second;
      // A Ptr or Ref is buildable whatever it holds; a List or optional only if its element is.
      entry.buildable = entry.kind == "Ptr" || entry.kind == "Ref";
      const TypeEntry& inner = Describe(instance->getTemplateArgs()[0].getAsType());
      entry.inner = inner.id;
      entry.buildable |= inner.buildable;
      return;
    }
    const bool plain = !record.isInStdNamespace() && IsPlain(record);
    if (!plain && !OriginOf(record) && name != "Object") {
      // Stays "Opaque" and is not queued, so its members are not listed, but a value that can be
      // copied as bytes still counts as buildable.
      entry.buildable = record.isTriviallyCopyable() && !record.isEmpty();
      return;
    }
    entry.kind = plain ? "Struct" : "Class";
    entry.buildable = plain;
    // Queued instead of visited at once, so that this entry is finished before its members are
    // described.
    m_unvisited.push_back(&record);
  }

  // Crosses as a table of its fields.
  bool IsPlain(const CXXRecordDecl& record) {
    // glm's types spell out their copying, but are only numbers.
    const bool copiesByField =
        record.isAggregate() || record.isTriviallyCopyable() || record.getQualifiedNameAsString().starts_with("glm::");
    if (!copiesByField || record.isUnion() || record.isEmpty() || record.getNumBases() > 0 ||
        record.hasUserDeclaredDestructor()) {
      return false;
    }
    // A single field that is not buildable makes the whole record a "Class".
    return llvm::all_of(record.fields(), [&](const FieldDecl* field) {
      return !field->isBitField() && !field->getType()->isReferenceType() && Describe(field->getType()).buildable;
    });
  }

  // How the x86-64 calling convention passes a class: "N" by address, "M" on the stack, or a letter for each register,
  // "I" for an integer one and "S" for a floating-point one.
  std::string PassingOf(QualType type, int64_t size) const {
    if (type->isMemberFunctionPointerType()) return "II";
    const CXXRecordDecl* record = type->getAsCXXRecordDecl();
    if (!record) return "";
    if (!record->canPassInRegisters()) return "N";
    if (size > 2 * kRegisterBytes) return "M";
    // Rounds up to whole registers and takes all as floating-point at first. Two floats and an int
    // make 12 bytes, so (12 + 7) / 8 = 2 letters, "SS"; the int at offset 8 then marks index 1,
    // giving "SI".
    std::string registers((size + kRegisterBytes - 1) / kRegisterBytes, 'S');
    MarkIntegers(type, 0, registers);
    return registers;
  }

  // Goes down to the scalars in bases, fields and arrays. One that is not floating-point claims
  // its whole register: a float and an int sharing the first 8 bytes give "I". PassingOf has
  // already sent away anything above 16 bytes, so the index stays inside the string.
  void MarkIntegers(QualType type, int64_t offset, std::string& registers) const {
    if (const CXXRecordDecl* record = type->getAsCXXRecordDecl()) {
      for (const CXXBaseSpecifier& base : record->bases()) {
        MarkIntegers(base.getType(), offset + OffsetOf(*record, base), registers);
      }
      for (const FieldDecl* field : record->fields())
        MarkIntegers(field->getType(), offset + OffsetOf(*field), registers);
    } else if (const ConstantArrayType* array = m_ast.getAsConstantArrayType(type)) {
      const int64_t step = m_ast.getTypeSizeInChars(array->getElementType()).getQuantity();
      for (int64_t i = 0; i < array->getSExtSize(); ++i)
        MarkIntegers(array->getElementType(), offset + i * step, registers);
    } else if (!type->isRealFloatingType()) {
      registers[offset / kRegisterBytes] = 'I';
    }
  }

  // Clang counts field offsets in bits.
  int64_t OffsetOf(const FieldDecl& field) const { return m_ast.getFieldOffset(&field) / 8; }

  // For direct, non-virtual bases only. WriteMembers skips virtual ones, and a class that has them
  // cannot pass in registers, so MarkIntegers does not meet it.
  int64_t OffsetOf(const CXXRecordDecl& record, const CXXBaseSpecifier& base) const {
    return m_ast.getASTRecordLayout(&record).getBaseClassOffset(base.getType()->getAsCXXRecordDecl()).getQuantity();
  }

  // What std::type_info::name gives.
  std::string RuntimeName(QualType type) const {
    std::string symbol;
    llvm::raw_string_ostream out(symbol);
    m_mangler->mangleCXXRTTIName(type, out);
    // Drops the symbol's prefix: "_ZTSN4kelm4NodeE" becomes "N4kelm4NodeE".
    return symbol.substr(std::strlen("_ZTS"));
  }

  void WriteMembers(const CXXRecordDecl& record) {
    if (!OriginOf(record) && record.getName() == "Object") return;
    const int id = Describe(m_ast.getRecordType(&record)).id;
    for (const CXXBaseSpecifier& base : record.bases()) {
      // A virtual base has no fixed offset; its place depends on the complete object.
      if (!base.isVirtual()) Line(m_members, 'B', id, Describe(base.getType()).id, OffsetOf(record, base));
    }
    for (const FieldDecl* field : record.fields()) {
      // A bit-field has no byte address of its own.
      if (field->isBitField()) continue;
      Line(m_members, 'F', id, field->getName().str(), Describe(field->getType()).id, OffsetOf(*field));
    }
    VisitScope(record);
  }

  // An integer constexpr is written by value and needs no symbol. Other variables are written by
  // symbol unless they are const or thread-local, the latter having no single address.
  void WriteVariable(const VarDecl& variable) {
    if (variable.getType()->isUndeducedType() || isa<VarTemplateSpecializationDecl>(variable)) return;
    const APValue* value = variable.isConstexpr() && variable.getInit() ? variable.evaluateValue() : nullptr;
    if (value && value->isInt()) {
      Line(m_members, 'C', ScopeOf(variable), variable.getName().str(), value->getInt().getExtValue());
    } else if (!variable.getType().isConstQualified() && !variable.getTLSKind()) {
      Line(m_members, 'V', ScopeOf(variable), variable.getName().str(), Describe(variable.getType()).id,
           m_symbols.getName(&variable));
    }
  }

  void WriteFunction(const FunctionDecl& function) {
    // An inline function may have been compiled away.
    const bool isInline = function.isInlined() || function.isTemplateInstantiation() || function.isDefaulted();
    if ((isInline && !function.hasAttr<NoInlineAttr>()) || function.isImplicit() || function.isDeleted() ||
        function.getReturnType()->isUndeducedType()) {
      return;
    }
    const auto* method = dyn_cast<CXXMethodDecl>(&function);
    const bool hasSelf = method && method->isInstance();
    const bool isDestructor = isa<CXXDestructorDecl>(function);
    const bool isGame = OriginOf(function) == Origin::Game && !isInline && !function.isPureVirtual();
    // The line is written even when the function is refused, with the reason in its last cell; an
    // empty cell means that it can cross.
    const std::string refusal = isDestructor ? "it is a destructor" : WhyNotCrossing(function);
    m_methods += isGame;
    m_refused += isGame && !refusal.empty();

    std::string parameters;
    for (const ParmVarDecl* parameter : function.parameters())
      parameters += std::to_string(Describe(parameter->getType()).id) + ' ';
    const int self = hasSelf ? Describe(m_ast.getRecordType(method->getParent())).id : 0;
    // -1 marks a function without a slot. Destructors are left out because a virtual one takes two
    // slots.
    const int64_t slot = hasSelf && method->isVirtual() && !isDestructor ? VirtualSlotOf(*method) : -1;
    // The Describe calls among the arguments finish before Line prints, so lines they add cannot
    // land inside this one.
    Line(m_members, 'M', ScopeOf(function), function.getNameAsString(), SymbolOf(function), self,
         isa<CXXConstructorDecl>(function), slot, isGame, Describe(function.getReturnType()).id, parameters, refusal);
  }

  // The result must be buildable, since an overriding script has to produce it. Parameters travel
  // the other way and need only be complete and not empty.
  std::string WhyNotCrossing(const FunctionDecl& function) {
    if (function.isVariadic()) return "it takes any number of arguments";
    if (!Describe(function.getReturnType()).buildable)
      return "a script cannot make its result, a " + NameOf(function.getReturnType());
    for (const ParmVarDecl* parameter : function.parameters()) {
      const QualType type = parameter->getType();
      const CXXRecordDecl* record = type->getAsCXXRecordDecl();
      if (!m_sema.isCompleteType({}, type) || (record && record->isEmpty())) return "it takes a " + NameOf(type);
    }
    return "";
  }

  int64_t VirtualSlotOf(const CXXMethodDecl& method) const {
    // The cast holds only for targets that use the Itanium C++ ABI.
    return cast<ItaniumVTableContext>(m_ast.getVTableContext())->getMethodVTableIndex(GlobalDecl(&method));
  }

  // Of a constructor's two symbols, the one that runs for base classes too.
  std::string SymbolOf(const FunctionDecl& function) {
    const auto* constructor = dyn_cast<CXXConstructorDecl>(&function);
    if (!constructor) return m_symbols.getName(&function);
    std::string symbol;
    llvm::raw_string_ostream out(symbol);
    m_mangler->mangleName(GlobalDecl(constructor, Ctor_Base), out);
    return symbol;
  }

  Sema& m_sema;
  ASTContext& m_ast;
  const Headers& m_headers;
  ASTNameGenerator m_symbols;
  std::unique_ptr<MangleContext> m_mangler;
  // Keyed by the canonical, unqualified type; the map's size gives the next number.
  std::map<void*, TypeEntry> m_entries;
  std::deque<const CXXRecordDecl*> m_unvisited;
  std::ostringstream m_types;
  std::ostringstream m_members;
  int m_methods = 0;
  int m_refused = 0;
};

}  // namespace

std::string DescribeProgram(clang::Sema& sema, const Headers& headers) { return Writer(sema, headers).Write(); }

}  // namespace kelm
