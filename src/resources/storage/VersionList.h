// The version list, which names every bundle of one version of the content, and the patch list.
#pragma once

#include <string>

#include "base/Bytes.h"
#include "base/Dict.h"
#include "base/Ptr.h"

namespace kelm {

enum class ab_restype : uint8_t { none, img, ani, audio, shader, font, scene, fbx, prefab, asset };

struct ab_infile {
  bool operator==(const ab_infile&) const = default;

  std::string name;  // Also its path in the package.
  std::string md5;   // Also its name in the cache and on the server.
  List<std::string> assets;
  List<std::string> deps;
  int32_t size = 0;
  uint8_t prority = 0;  // An update fetches the bundles up to its own priority.
  ab_restype restype = ab_restype::none;
  uint8_t keep_inmemory_forevery = 0;
};

struct ab_vlist {
  static inline const std::string res_root = "r";
  static inline const std::string name = res_root + ".vlist";

  // All of these give nothing for what is no sound list. The first two log why, unless the file is missing.
  static Ptr<ab_vlist> read(const std::string& fpath);
  static Ptr<ab_vlist> read(ByteSpan bytes);
  static Ptr<ab_vlist> read_from_zip(ByteSpan bytes);

  std::vector<uint8_t> Encode() const;
  void write(const std::string& fpath) const;
  // Of two entries with one name, the first stays.
  Dict<std::string, ab_infile> todict() const;

  List<ab_infile> files;
  int32_t version = 1000;
};

struct ab_dp {
  using ByName = Dict<std::string, ab_dp>;

  static Ptr<ByName> read(ByteSpan bytes);
  static Ptr<ByName> read_from_zip(ByteSpan bytes);
  static Ptr<ByName> read_from_zip(const std::string& fpath);
  static void write_zip(const ByName& datas, const std::string& fpath);

  std::string name;
  int32_t size = 0;
  std::string md5;
};

}  // namespace kelm
