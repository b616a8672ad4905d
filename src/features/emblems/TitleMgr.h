// The player's titles.
#pragma once

#include "base/Ptr.h"
#include "config/Row.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class Property;

struct TitleTitleConfig;

class TitleMgr : public ISingleton<TitleMgr> {
 public:
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  Row<TitleTitleConfig> GetTitleConfig(int titleId) const;
  std::string GetTitlePicture(int titleId) const;
  std::string GetTitleName(int titleId, const Ptr<Property>& wearer, bool overHead) const;
  void GetListFromServer();
};

}  // namespace kelm
