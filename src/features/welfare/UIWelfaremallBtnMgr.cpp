/*
 * Has UIMallMgr work out its welfare-mall flags anew before either flag is read, so that an answer
 * does not rest on the level the player had earlier.
 */
#include "features/welfare/UIWelfaremallBtnMgr.h"

#include "features/trade/UIMallMgr.h"

namespace kelm {

bool UIWelfaremallBtnMgr::Refresh() {
  isBtnShow = IsShowWelfareIcon();
  return isBtnShow;
}

bool UIWelfaremallBtnMgr::IsShowWelfareIcon() { return IsCurHadWelfareMall() && UIMallMgr::Inst().IsAllSoldOut(); }

bool UIWelfaremallBtnMgr::IsHadWelfareMall() {
  UIMallMgr::Inst().CurLevelWelfareMallDate();
  return UIMallMgr::Inst().isHadWelfareMall;
}

bool UIWelfaremallBtnMgr::IsCurHadWelfareMall() {
  UIMallMgr::Inst().CurLevelWelfareMallDate();
  return UIMallMgr::Inst().isHadCurWelfareMall;
}

}  // namespace kelm
