// The player's titles.
#pragma once

#include "config/Row.h"
#include "core/ISingleton.h"

namespace kelm {

class Property;

struct TitleTitleConfig;

class TitleMgr : public ISingleton<TitleMgr> {
 public:
  Row<TitleTitleConfig> GetTitleConfig(int titleId) const;
  std::string GetTitlePicture(int titleId) const;
  std::string GetTitleName(int titleId, const Ptr<Property>& wearer, bool overHead) const;
  void GetListFromServer();
};

}  // namespace kelm
