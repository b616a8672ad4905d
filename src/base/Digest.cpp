#include "base/Digest.h"

#include <openssl/evp.h>

#include <fstream>

#include "base/Fault.h"

namespace kelm {
namespace {

constexpr size_t kDigestBytes = 16;
constexpr size_t kFilePiece = 64 * 1024;
constexpr std::string_view kHexDigits = "0123456789abcdef";

}  // namespace

std::string Md5(ByteSpan bytes) {
  Md5Stream digest;
  digest.Add(bytes);
  return digest.Finish();
}

std::string Md5(std::string_view text) { return Md5(AsBytes(text)); }

std::string Md5OfFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string piece(kFilePiece, 0);
  Md5Stream digest;
  while (file) {
    file.read(piece.data(), kFilePiece);
    digest.Add(AsBytes(piece).first(file.gcount()));
  }
  if (!file.eof() || file.bad()) Fail("cannot read {}", path.string());
  return digest.Finish();
}

bool IsDigest(std::string_view text) {
  return text.size() == 2 * kDigestBytes && text.find_first_not_of(kHexDigits) == std::string_view::npos;
}

Md5Stream::Md5Stream() : m_context(EVP_MD_CTX_new(), &EVP_MD_CTX_free) { Begin(); }

void Md5Stream::Begin() {
  if (!m_context || !EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr)) Fail("MD5 is not available");
}

void Md5Stream::Add(ByteSpan bytes) { EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size()); }

std::string Md5Stream::Finish() {
  std::array<uint8_t, kDigestBytes> digest{};
  EVP_DigestFinal_ex(m_context.get(), digest.data(), nullptr);
  Begin();
  std::string text;
  for (const uint8_t byte : digest) {
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0xf];
  }
  return text;
}

}  // namespace kelm
