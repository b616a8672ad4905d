// A member of the cloud train's personal rank, with the guild's name.
#pragma once

#include "features/guild/windows/cloud/CloudRankRow.h"

namespace kelm {

class sp2dUILabel;

class CloudPersonRankItem : public CloudRankRow {
 public:
  void BindData(const Any& data, int index) override;

  Ref<sp2dUILabel> LGuildName;
};

}  // namespace kelm
