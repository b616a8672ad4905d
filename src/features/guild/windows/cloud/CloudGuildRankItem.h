// A guild of the cloud train's guild rank.
#pragma once

#include "features/guild/windows/cloud/CloudRankRow.h"

namespace kelm {

class CloudGuildRankItem : public CloudRankRow {
 public:
  void BindData(const Any& data, int index) override;
};

}  // namespace kelm
