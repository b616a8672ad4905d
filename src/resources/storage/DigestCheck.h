// A bundle is used only if its bytes have the digest that its version list gives. Its files are read far more often
// than they change, so each is checked once in a run: as it is downloaded, or when it is first read. A file that is
// replaced or cut meanwhile has another size or time, and is checked again.
#pragma once

#include <string>

#include "base/Bytes.h"
#include "base/Fault.h"

namespace kelm {

// The bytes of a bundle are not those that its digest names.
class DamagedBundle : public Fault {
 public:
  using Fault::Fault;
};

struct DigestCheck {
  // Throws DamagedBundle unless the bytes of the file at `path` have the digest `md5`. Any thread may call these.
  static void Require(const std::string& path, ByteSpan bytes, const std::string& md5);
  // The file was checked as it was written, so its first read need not check it again.
  static void Vouch(const std::string& path, const std::string& md5);
};

}  // namespace kelm
