/*
 * Drops gain notices, whether they come as text, as bag items or from the server, so these calls
 * show no tip.
 */
#include "hud/GainTipsMgr.h"

namespace kelm {

void GainTipsMgr::Init() {}
void GainTipsMgr::AddItem(const std::string&) {}
void GainTipsMgr::ShowBagItem(int, int) {}
void GainTipsMgr::ShowExpByServer(const NoticeShowExpRsp&) {}
void GainTipsMgr::ShowAttrByServer(const NoticeShowAttrRsp&) {}
void GainTipsMgr::ShowGoldByServer(const NoticeShowExpGold&) {}

}  // namespace kelm
