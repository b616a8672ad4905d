// The election window: the player writes a declaration and promises each of a number of voters a reward in gold;
// standing costs camp popularity and diamonds, which it shows. The server decides whether the player can pay.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class CurrencyItemUI;
class TextInput;
class sp2dUILabel;

class Campaign : public IWin {
 public:
  static constexpr int kDeclarationWidth = 80;  // columns, a wide character counting two

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override;
  void Register() override;
  void UnRegister() override;

  void RewardPlus();
  void RewardMinus();
  void PersonPlus();
  void PersonMinus();
  void Commit();
  void Clear();
  void HelpClick();
  void CloseHelp();
  void GiveUp();
  void CloseBtn();
  void RefreshData(const Any& obj);
  void TextInput(const Ref<kelm::TextInput>& input);
  // rewardNum × personNum in gold, red while the player holds less in coin.
  void TotalCount();

  int rewardNum = 0;
  int personNum = 0;

 private:
  std::string Cleaned();

  Ref<kelm::TextInput> declaration;
  Ref<sp2dUILabel> reward;
  Ref<sp2dUILabel> person;
  Ref<sp2dUILabel> total;
  Ref<sp2dUILabel> consume;
  Ref<CurrencyItemUI> diamond;
  Ref<Node> helpObj;
};

}  // namespace kelm
