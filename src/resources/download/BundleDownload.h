// One download of a list of bundles, a few at a time, as the main thread sees it.
#pragma once

#include "engine/scene/Routine.h"
#include "resources/bundles/BundleRecord.h"
#include "resources/download/DownloadListener.h"

namespace kelm {

class BundleDownload {
 public:
  // Only the records that are still on the server are fetched.
  BundleDownload(BundleRecords abs, Ptr<download_listener> listener, int maxconnect);
  ~BundleDownload();

  Routine Run(std::string assetname);

 private:
  Routine Transfer();
  bool Fill(Ptr<ab_rt>& slot);
  Routine Settle(Ptr<ab_rt> record, errcode result, bool told);
  Routine WaitOutPause();
  bool IsAborted() const;
  void ReportProgress();
  void CancelTransfers();

  const BundleRecords m_records;
  const Ptr<download_listener> m_listener;
  const int64_t m_total;
  BundleRecords loaders;  // The slots.
  int idx = 0;
  int64_t loaded_total = 0;
  int64_t pre_loaded = 0;  // As last reported.
  errcode error = errcode::none;
  bool m_skippedAny = false;
};

}  // namespace kelm
