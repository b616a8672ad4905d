// One page of the mall, a row of the mall-type table, with its offers.
#pragma once

#include <optional>
#include <string>

#include "config/Row.h"
#include "features/trade/MallDataLibrary.h"

namespace kelm {

struct MallMalltypeConfig;

class MallPageInfoItem : public Object {
 public:
  void InitConfigData(const Row<MallMalltypeConfig>& row);
  // Becomes another view of the source page: its id and row, and the very same offers.
  void Copy(const Ptr<MallPageInfoItem>& source);

  std::string icon() const;
  int groupType() const;
  int priority() const;
  std::string groupParam() const;
  // A new library of the offers that the server has not closed, in page order.
  Ptr<MallDataLibrary> OpenOffers() const;
  // The row's title until a window sets its own.
  std::string TitleName();
  void set_TitleName(std::string value);

  int id = 0;
  std::optional<std::string> title;
  Row<MallMalltypeConfig> config;
  Ptr<MallDataLibrary> mallLib = New<MallDataLibrary>();
};

}  // namespace kelm
