/*
 * Looks up the record filed under a key and reads the asset from its bundle.
 */
#include "resources/bundles/ResidentBundles.h"

#include "resources/bundles/Bundle.h"

namespace kelm {

void ResidentBundles::Add(const std::string& key, const Ptr<ab_rt>& record) { m_byKey.Set(key, record); }

void ResidentBundles::Clear() { m_byKey.Clear(); }

std::optional<AssetFile> ResidentBundles::Read(const std::string& key) const {
  const Ptr<ab_rt> record = m_byKey.GetOr(key);
  // A record still marked url has yet to be downloaded, so the read yields nothing.
  if (!record || record->dt == dirtype::url) return std::nullopt;
  if (!record->ab) record->Open(record->Reader()());
  return record->ab->Read(key);
}

}  // namespace kelm
