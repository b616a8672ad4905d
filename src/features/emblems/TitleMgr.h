// The player's titles: which the player owns, which one shows over the head and which one gives its attributes, the
// new ones not yet looked at, and the bonus that the owned titles add up to. The server owns all of it; this is its
// copy, kept current by the title replies.
#pragma once

#include <cstdint>
#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Signal.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/collections/DataDict.h"
#include "features/emblems/TitleItemData.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class Property;

struct TitleTitleConfig;

class TitleMgr : public ISingleton<TitleMgr>, public IModule {
 public:
  // The argument of UI_Title_Event: whether the title list has to be built again, or only its marks redrawn.
  class UIevent_titleParam : public Object {
   public:
    bool neewRefreshList = false;
  };

  bool Init() override;
  bool Reset() override;
  bool UnInit() override { return true; }

  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);

  // Requests. The windows check first; these send as they are told.
  void GetListFromServer();
  void NetShowTitle(int titleId);
  void NetUseTitle(int titleId);
  void NetHideTitle(int titleId);
  void NetCancelTitle(int titleId);

  // Replies.
  void GetListFromServer(const List<ProtoBuf::stTitleInfo>& list);
  void ReturnNewTitle(const ProtoBuf::stTitleInfo& st);
  void DisableTitle(uint32_t titleId);
  void ReturnShow();
  void ReturnUse();
  void ReturnShowCancel();
  void ReturnUseCancel();

  // The title object of an id, made on first use; nothing for an id without a row or whose type is unknown.
  Ptr<TitleItemData> GetTitleObject(int baseId);
  DataDict<TitleItemData>* GetDic(int type);
  static Row<TitleTitleConfig> GetTitleConfig(int titleId);
  // For the main player's own lists.
  std::string GetTitleName(const Ptr<TitleItemData>& title) const;
  // For any actor's record; over a head the name goes between "<" and ">". Nothing for `wearer` is the main player.
  std::string GetTitleName(int titleId, const Ptr<Property>& wearer, bool overHead) const;
  // The picture that stands in for the name, or nothing.
  static std::string GetTitlePicture(uint64_t titleId);
  // What is left of a title that lasts `lifeTime` hours from `getTime`.
  static std::string GetLeftTimeHM(int getTime, int lifeTime);

  bool CheckTitleNew(int typeId) const;
  void LookTitle(int titleId, bool renewList);
  void RemoveTitleId(const Ptr<TitleItemData>& title);
  void UpdateRed(bool renewList);
  void execUpdateUI();
  void UpdateCollectAttributes(const Ptr<TitleItemData>& title, bool isAdd, bool isNew);
  List<Ptr<TitleAttributeDateitem>> GetTitleCollectAttribute() const;
  bool CheckTitleCamp(const Ptr<TitleItemData>& title);
  List<int> GetSpecailClassIds() const { return specialClassIds; }
  bool isOpenTitleSystem() const;
  // The number of title types in the table.
  int TypeCount() const { return m_titles.Count(); }

  // The title pages' refreshes.
  Signal<> UpdateUI;
  bool hasBackToLogin = true;
  bool hasSendMsg = false;
  bool needShowTitle = false;
  int getColAttrTitle = 0;
  int totalColAttrTitle = 0;

 private:
  void CreateTitleDict();
  void CreateTitleIdDict();
  void TitleSystemDataReset();
  const List<int>* NewIdsOf(int type) const;

  Dict<int, Ptr<DataDict<TitleItemData>>> m_titles;
  Dict<int, List<int>> m_titleIds;
  Dict<int, int> m_totalCollectAttr;
  List<int> specialClassIds;
};

}  // namespace kelm
