/*
 * Carries kept state to and from bytes with the same calls: m_reading decides whether they append
 * to m_out or consume the front of m_in. A separate list holds the declared kinds.
 */
#include "sandbox/server/Kept.h"

#include "base/Fault.h"

namespace kelm {

void KeptArchive::Raw(void* data, size_t size) {
  if (!m_reading) {
    m_out.append(static_cast<const char*>(data), size);
    return;
  }
  // Checked before copying, so short input throws with data and m_in unchanged.
  if (m_in.size() < size) throw ProtoBuf::WireError("the kept bytes end early");
  std::memcpy(data, m_in.data(), size);
  m_in.remove_prefix(size);
}

void KeptArchive::Text(std::string& text) {
  const uint64_t size = kept::KeepCount(*this, text.size());
  if (!m_reading) {
    m_out += text;
    return;
  }
  // When reading, size is what KeepCount returned, not the text's previous length.
  if (m_in.size() < size) throw ProtoBuf::WireError("the kept bytes end early");
  text.assign(m_in.substr(0, size));
  m_in.remove_prefix(size);
}

namespace Kept {
namespace {

List<Kind>& Declared() {
  static List<Kind> kinds;
  return kinds;
}

}  // namespace

const List<Kind>& Kinds() { return Declared(); }

bool Declare(Kind kind) {
  // The world file finds a state by its name alone.
  if (Declared().Exists([&](const Kind& other) { return other.name == kind.name; })) {
    Fail("two kept states are named {}", kind.name);
  }
  Declared().Add(std::move(kind));
  return true;
}

}  // namespace Kept
}  // namespace kelm
