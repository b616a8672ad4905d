// The scrambling of the stream: every byte XOR one fixed byte. The servers require it; it protects nothing.
#pragma once

#include <span>

namespace kelm::Encryption {

// In place. Doing it again undoes it.
void encryption(std::span<char> bytes);

}  // namespace kelm::Encryption
