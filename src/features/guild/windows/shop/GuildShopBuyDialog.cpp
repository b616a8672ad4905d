/*
 * Keeps the chosen amount between 1 and the maximum and redraws it after each change; the cost
 * text is set on opening and does not follow the amount.
 */
#include "features/guild/windows/shop/GuildShopBuyDialog.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildShopBuyDialog, Component, FIELDS(LNum, LCost), HANDLERS(Hide, ReduceEvent, AddEvent, MaxEvent));

void GuildShopBuyDialog::Init() {
  num = 1;
  maxNum = 10;
  ShowNum();
  LCost->SetText("1000");
  Show();
}

void GuildShopBuyDialog::Show() { SetActive(true); }

void GuildShopBuyDialog::Hide() { SetActive(false); }

void GuildShopBuyDialog::ShowNum() { LNum->SetText(ToText(num)); }

void GuildShopBuyDialog::ReduceEvent() {
  // Testing for equality is enough, as the amount starts at 1 and moves by single steps or
  // straight to the maximum.
  if (num == 1) return;
  --num;
  ShowNum();
}

void GuildShopBuyDialog::AddEvent() {
  if (num == maxNum) return;
  ++num;
  ShowNum();
}

void GuildShopBuyDialog::MaxEvent() {
  num = maxNum;
  ShowNum();
}

}  // namespace kelm
