/*
 * XORs the caller's bytes in place with one key byte that is read from GlobalSettings at each
 * call.
 */
#include "net/transport/Encryption.h"

#include "core/GlobalSettings.h"

namespace kelm {

void Encryption::encryption(std::span<char> bytes) {
  const char key = static_cast<char>(GlobalSettings::scramblingByte);
  char* const end = bytes.data() + bytes.size();
  for (char* byte = bytes.data(); byte != end; ++byte) *byte ^= key;
}

}  // namespace kelm
