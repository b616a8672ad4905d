/*
 * Makes Ed25519 keys, signs texts and checks them. Sign puts the 64 raw signature bytes in front
 * of the text, and Verify splits at the same place. Private keys travel as PEM text, public keys
 * as hexadecimal digits. An unusable private key throws, while Verify answers a bad signature, a
 * short text or a malformed public key with nothing.
 */
#include "base/Signature.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "base/Fault.h"

namespace kelm::Signature {
namespace {

constexpr size_t kSignatureSize = 64;
using RawKey = std::array<unsigned char, 32>;

// Turns one of OpenSSL's free functions into a deleter type, so that the objects are released on a
// throw as well.
template <auto Free>
struct Freeing {
  void operator()(auto* object) const { Free(object); }
};
using Key = std::unique_ptr<EVP_PKEY, Freeing<&EVP_PKEY_free>>;
using Context = std::unique_ptr<EVP_MD_CTX, Freeing<&EVP_MD_CTX_free>>;
using Stream = std::unique_ptr<BIO, Freeing<&BIO_free>>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

Key ReadPrivateKey(std::string_view pem) {
  const Stream stream(BIO_new_mem_buf(pem.data(), pem.size()));
  Key key(PEM_read_bio_PrivateKey(stream.get(), nullptr, nullptr, nullptr));
  if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) Fail("this is not an Ed25519 private key");
  return key;
}

}  // namespace

std::string NewPrivateKey() {
  const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  const Stream stream(BIO_new(BIO_s_mem()));
  if (!key || !PEM_write_bio_PrivateKey(stream.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr))
    Fail("cannot make a key");
  char* pem = nullptr;
  // The pointer still belongs to the stream, so the text is copied into the result before the
  // stream is freed.
  const size_t length = BIO_get_mem_data(stream.get(), &pem);
  return {pem, length};
}

std::string PublicKeyOf(std::string_view privateKey) {
  RawKey raw;
  size_t size = raw.size();
  EVP_PKEY_get_raw_public_key(ReadPrivateKey(privateKey).get(), raw.data(), &size);
  return fmt::format("{:02x}", fmt::join(raw, ""));
}

std::string Sign(std::string_view text, std::string_view privateKey) {
  const Context context(EVP_MD_CTX_new());
  std::array<unsigned char, kSignatureSize> signature;
  size_t size = signature.size();
  // Ed25519 does its own hashing, so no digest is named, and the text is signed in one call.
  if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, ReadPrivateKey(privateKey).get()) != 1 ||
      EVP_DigestSign(context.get(), signature.data(), &size, Bytes(text), text.size()) != 1) {
    Fail("cannot sign");
  }
  return std::string(signature.begin(), signature.end()).append(text);
}

// The result is a view into signedText and is valid only as long as that text.
std::optional<std::string_view> Verify(std::string_view signedText, const std::string& publicKey) {
  RawKey raw;
  size_t size = 0;
  if (signedText.size() < kSignatureSize ||
      !OPENSSL_hexstr2buf_ex(raw.data(), raw.size(), &size, publicKey.c_str(), '\0')) {
    return std::nullopt;
  }
  // Fewer than 32 bytes give no key here, which the test of key below turns into a refusal.
  const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw.data(), size));
  const Context context(EVP_MD_CTX_new());
  const std::string_view text = signedText.substr(kSignatureSize);
  const bool valid = key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                     EVP_DigestVerify(context.get(), Bytes(signedText), kSignatureSize, Bytes(text), text.size()) == 1;
  return valid ? std::optional(text) : std::nullopt;
}

}  // namespace kelm::Signature
