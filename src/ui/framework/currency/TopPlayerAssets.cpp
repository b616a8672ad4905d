/*
 * Writes three holdings from CurrencyMgr into labels, when shown and again on each player update
 * while shown.
 */
#include "ui/framework/currency/TopPlayerAssets.h"

#include "engine/scene/Registration.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(TopPlayerAssets, Component, FIELDS(m_Gold, m_Diamond, m_BindDiamond));

void TopPlayerAssets::OnShown() {
  InitData();
  WhileShown::Of(this).Listen(enumGameEvent::Player_Info_Update, {this, &TopPlayerAssets::ShowPlayerAsset});
}

void TopPlayerAssets::InitData() { ShowPlayerAsset(); }

void TopPlayerAssets::ShowPlayerAsset() {
  // The whole coin as a single count of copper, neither split into its parts nor grouped by
  // thousands.
  m_Gold->SetText(std::to_string(CurrencyMgr::GetMoneyTypeNum(CurrencyType::Gold)));
  m_Diamond->SetText(std::to_string(CurrencyMgr::GetMoneyTypeNum(CurrencyType::Diamond)));
  m_BindDiamond->SetText(std::to_string(CurrencyMgr::GetMoneyTypeNum(CurrencyType::BindDiamond)));
}

}  // namespace kelm
