// The festival's discount sale: one prize at a discount drawn for the player. Opening the offer draws the discount;
// then the prize, the discount, the price to pay, a buy button and a re-draw for diamonds, and, when the sale has a
// time limit, the countdown of its buying window, which ends with the festival at the latest. The prize shows as
// reward slots, or as a turning model of the player in a costume or weapon look, or of a mount.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "features/welfare/festival/FestivalPage.h"
#include "protocol/Forward.h"

namespace kelm {

enum class AlertReturnType;
struct FestivalMuban_saleConfig;
class BaseItemUi;
class Button;
class Node;
class PlayerProperty;
class RotateActor;
class sp2dUILabel;
class UIEffect;

class FestivalSell : public FestivalPage {
 public:
  void ShowPlayerModel(const Ptr<PlayerProperty>& attributes);
  void ShowRideModel(int rideId);
  void CountDownTime();
  void StartCountDown();
  void CancelCountDown();
  void OpenEvent();
  void PlayOffEffect();
  void BuyEvent();
  void RefreshOffEvent();
  void ConfirmEvent(AlertReturnType answer);
  void DestroyEffect();

  int ModelIndex() const { return modelIndex; }
  // The looks that the model wears: a copy of the player's with the prize on.
  const Ptr<PlayerProperty>& ModelLooks() const { return modelLooks; }

 protected:
  void Initialize() override;
  void InitComponent() override;
  void OnHidden() override;

 private:
  void ShowPrize(const FestivalMuban_saleConfig& row);
  void ShowUnopened(int price);
  void ShowBuyingWindow(const ProtoBuf::FestivalPurchaseProto& sale, int hours);
  void ShowPriceAndRedraws(const ProtoBuf::FestivalPurchaseProto& sale, int price, int allowed);
  void RemoveModel();
  void BoughtLook();
  void BuyLook(bool enabled);
  void ShowRedraw();

  Ref<Node> Step1;
  Ref<Node> Step2;
  Ref<Button> BOpen;
  Ref<sp2dUILabel> Step2Des;
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LDiamondNum;
  Ref<sp2dUILabel> LDiamondOff;
  Ref<Button> BBuy;
  Ref<Button> BRefresh;
  Ref<sp2dUILabel> LOver;
  Ref<RotateActor> rotateActor;
  List<Ref<BaseItemUi>> BItems;
  Ref<sp2dUILabel> LPrice;
  Ref<sp2dUILabel> LPriceOff;
  Ref<sp2dUILabel> LRefreshCount;
  Ref<Node> BoxPanel;
  Ref<Node> Step2DesBg;
  uint32_t mInitLeftTime = 0;
  uint32_t mInitTime = 0;
  std::string offStr;
  std::string priceStr;
  std::string priceOffStr;
  std::string refreshCountStr;
  int modelIndex = -1;
  int refreshNeedDiamond = 0;
  std::string offEffect = "Efx_festival_zhekou";
  std::string step2DesStr;
  Ref<UIEffect> m_effect;
  // The copy of the player that wears the prize, so that the player's own look stays as it is.
  Ptr<PlayerProperty> modelLooks;
};

}  // namespace kelm
