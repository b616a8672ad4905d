// The client's copy of every shop that is built on the mall tables.
#pragma once

#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class MallPageDataLibrary;

class UIMallMgr : public ISingleton<UIMallMgr>, public IModule {
 public:
  // Opens the mall at that page.
  void OpenMall(int page);
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  // Opens the mall on an offer of items with that function.
  void ChangeToMallByFuncType(int functionType, bool prompt);
  void RequsetMallData(int pageId);
  void GetWelfareMallDateAtInit();
  // Opens the first page that sells the item. False if none does.
  bool ChangeToMallByItemIDWithoutMsg(int itemId);
  // False when the mall sells no such item.
  bool ChangeToMallByItemID(int itemId);
  // The shop of one of the merchants that the mall lists.
  void OpenNpcMall(int mallType, int shopIndex);
  // Every page, with its offers.
  Ptr<MallPageDataLibrary> AllMallPageLib() const;
  void RequsetMallBuy(int mallId, int count);

  // The argument of UI_Mall_Event.
  struct MallRetnObj : Object {
    int m_Type = 0;
  };
};

}  // namespace kelm
