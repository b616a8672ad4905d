/*
 * Looks up the account's character for a listed server, and puts servers into their recommended
 * order.
 */
#include "login/LoginSrvData.h"

#include "login/LoginMgr.h"
#include "protocol/Login.h"

namespace kelm {

Ptr<AccountCharacter> LoginSrvData::account() const {
  return LoginMgr::Inst().loginLastAccountLib->GetAccountID(m_srvId);
}

// The lookup through LoginMgr runs afresh at each call, so the answer follows what the library
// holds at that moment.
int LoginSrvData::lv() const { return account() ? account()->level() : 0; }

int LoginSrvData::vocation() const { return account() ? account()->prof() : 0; }

int LoginSrvData::sex() const { return account() ? account()->sex() : 0; }

std::string LoginSrvData::areaName() const { return ToText(m_srvId); }

int SrvCmp::operator()(const Ptr<LoginSrvData>& a, const Ptr<LoginSrvData>& b) const {
  // The lower index goes first: 0 comes before 1, and equal indexes compare as 0.
  if (a->recommendindex == b->recommendindex) return 0;
  return a->recommendindex < b->recommendindex ? -1 : 1;
}

void LoginSrvLibaray::Sort() { mList.Sort(SrvCmp()); }

Ptr<AccountCharacter> LoginLastAccountLib::GetAccountID(int srvId) const {
  return mList.Find([&](const auto& character) { return static_cast<int>(character->zid()) == srvId; });
}

}  // namespace kelm
