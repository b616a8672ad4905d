// MD5 digests, written as 32 lower-case hexadecimal digits, and a quick digest for noticing damage.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/Bytes.h"

struct evp_md_ctx_st;

namespace kelm {

std::string Md5(ByteSpan bytes);
std::string Md5(std::string_view text);
// Reads the file piece by piece. Throws a Fault if it cannot.
std::string Md5OfFile(const std::filesystem::path& path);

// Notices damage, not intent: four lanes of multiply and rotate keep it near the speed of copying. Its numbers are
// stored in files, so they never change.
uint64_t QuickDigest(ByteSpan bytes);

// Whether `text` has the form of a digest, and so is safe as a file name.
bool IsDigest(std::string_view text);

// The digest of bytes that arrive in pieces.
class Md5Stream {
 public:
  Md5Stream();

  void Add(ByteSpan bytes);
  // Afterwards the stream is as new.
  std::string Finish();

 private:
  void Begin();

  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

}  // namespace kelm
