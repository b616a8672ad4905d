/*
 * Computes MD5 as text, over memory, files or pieces, and a faster 64-bit digest of its own. The
 * MD5 functions all feed an Md5Stream, which is ready for input from construction on and again
 * after each Finish.
 */
#include "base/Digest.h"

#include <openssl/evp.h>

#include <bit>
#include <cstring>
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
    // The last read is usually short, so only the bytes that arrived are added.
    digest.Add(AsBytes(piece).first(file.gcount()));
  }
  // Reaching the end sets the eof flag. A file that did not open fails without it.
  if (!file.eof() || file.bad()) Fail("cannot read {}", path.string());
  return digest.Finish();
}

uint64_t QuickDigest(ByteSpan bytes) {
  constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87;
  constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4F;
  uint64_t lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
  const uint8_t* data = bytes.data();
  const size_t size = bytes.size();
  size_t at = 0;
  // Whole blocks of 32 bytes go to the four lanes, 8 bytes each. Of 100 bytes, 96 go this way and
  // the last 4 are mixed in singly below.
  for (; at + 32 <= size; at += 32) {
    for (int lane = 0; lane < 4; ++lane) {
      uint64_t word;
      // Copied because the data need not be aligned for a 64-bit read.
      std::memcpy(&word, data + at + 8 * lane, sizeof word);
      lanes[lane] = std::rotl(lanes[lane] + word * kPrime2, 31) * kPrime1;
    }
  }
  uint64_t digest =
      std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18) + size;
  for (; at < size; ++at) digest = (digest ^ data[at]) * kPrime1;
  digest ^= digest >> 33;
  digest *= kPrime2;
  digest ^= digest >> 29;
  digest *= kPrime1;
  return digest ^ digest >> 32;
}

bool IsDigest(std::string_view text) {
  // Upper-case digits are refused, as Finish never writes them.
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
  // A finished context takes no more data until it is initialised again.
  Begin();
  std::string text;
  for (const uint8_t byte : digest) {
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0xf];
  }
  return text;
}

}  // namespace kelm
