// The receive tab of the supplies window: the guild's coin envelope with its shares, its best share and, once the
// player can no longer grab it, the time left, after which it asks for fresh envelopes once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class CurrencyItemUI;
class sp2dUILabel;

class GuildSuppliesReceive : public Component {
 public:
  // The server time at which the envelopes' seconds left arrived.
  static inline uint32_t InitTime = 0;
  static constexpr int kNoEnvelope = -1;
  static constexpr int kGold = 1;
  static constexpr int kDiamonds = 2;

  // The tab opened, or fresh envelopes arrived; a refresh that brings no time left asks for no further one.
  void Init(bool fromRefresh = false);
  void Show();
  void Hide();
  void ShowGoldDefault();
  void ShowGoldName(const std::string& name, int amount);
  void ShowDiamondsDefault();
  void ShowDiamondsName(const std::string& name, int amount);
  void CountDownTime();
  void GoldReceiveEvent();
  void DiamondsReceiveEvent();

  Ref<CurrencyItemUI> TotalGold;
  Ref<sp2dUILabel> LGoldLevel;
  Ref<Node> LGoldTopDefault;
  Ref<sp2dUILabel> LGoldTopName;
  Ref<CurrencyItemUI> TopGold;
  Ref<Button> BGoldReceive;
  Ref<sp2dUILabel> LGoldTime;
  Ref<Button> BDiamondsReceive;
  Ref<sp2dUILabel> LDiamondsTotal;
  Ref<sp2dUILabel> LDiamondsLevel;
  Ref<Node> LDiamondsTopDefault;
  Ref<sp2dUILabel> LDiamondsTopName;
  Ref<sp2dUILabel> LDiamondsTopNum;
  Ref<Node> GDiamondsIcon;
  Ref<sp2dUILabel> LDiamondsTime;

  int IGoldDataIndex = kNoEnvelope;
  int IDiamondsDataIndex = kNoEnvelope;
  bool AllowReFresh = true;

 protected:
  void OnShown() override;

 private:
  // Seconds left of the envelope at that place, on the server's clock.
  uint32_t LeftOf(int index) const;
  void Grab(int index, int redType);
};

}  // namespace kelm
