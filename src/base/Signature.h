// Ed25519 signatures. A signed text is its 64-byte signature followed by the text itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm::Signature {

// A private key is in PEM form, as `openssl genpkey -algorithm ed25519` writes it; a public key is 64 hex digits.
// These three throw on a key that they cannot use.
std::string NewPrivateKey();
std::string PublicKeyOf(std::string_view privateKey);
std::string Sign(std::string_view text, std::string_view privateKey);

// The text, if the owner of that key signed it.
std::optional<std::string_view> Verify(std::string_view signedText, const std::string& publicKey);

}  // namespace kelm::Signature
