// The experience strengthen page: a worn piece, what its slot's strengthen level gives now and at the next level,
// and strengthening that slot by experience, once or in batches for as long as the coin and the level allow. Each
// request costs a fixed amount of coin and adds a fixed amount of experience; the server raises the level when the
// experience fills it.
#pragma once

#include "base/Any.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace kelm {

class BaseItemUi;
class Button;
class CurrencyItemUI;
class EquipBarInfo;
class EquipItem;
class EquipListUI;
class EquipRefineStarUI;
class EquipSlotItem;
class EquipstrengthenAddInfo;
class ItemContainer;
class UITable;
class sp2dUILabel;
struct EquipBarInfoData;
struct EquipStrengthencostConfig;

class EquipRefineUI : public Component {
 public:
  static constexpr int kBarWidth = 298;

  // The slot of the main player's that holds the piece, or nothing for a piece that is carried.
  static Ptr<EquipSlotItem> SlotOf(const Ptr<EquipItem>& item);
  // How many requests an automatic batch sends: as many as the coin pays for, and no more than fill the level.
  static int BatchSize(uint64_t coin, int gold, int exp, int expUp, int slotExp);

  void SelRetn(const Ptr<EquipItem>& item);
  void EquipBtn();
  void ShowData(const Ptr<EquipItem>& item);
  void refineBtn_OnClick();
  void StartRefine();
  void AutoRefine();
  void CloseRefine();
  void StopAutoRefine();
  void UseLucky();
  void CloseLucky();

  bool IsAutoRefine() const { return isAutoRefine; }
  void SetAutoRefine(bool on);
  int barcount = -1;  // replies still due from the running batch, or -1

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void ShowContent();
  void DrawBar(const EquipStrengthencostConfig& row, const EquipSlotItem& slot);
  void OnBagChanged(const Any&);
  void EquipCallback(const Any& retn);
  void OnBarEnd();
  // False, with its message, when no request may go; automatic strengthening then stops.
  bool CheckCanStrengthen();
  Routine create(float wait);

  Ref<BaseItemUi> equipObj;
  Ref<sp2dUILabel> equipName;
  Ref<sp2dUILabel> equiplevel;
  Ref<UITable> equipTable;
  Ref<CurrencyItemUI> materialObj;
  Ref<Button> refineBtn;
  Ref<Button> autoRefine;
  Ref<Button> stopRefine;
  Ref<Node> maxObj;
  Ref<Node> noMaxObj;
  Ref<Node> refineObj;
  Ref<EquipListUI> equipListObj;
  Ref<Node> materialComposePosObj;
  Ref<Node> contentObj;
  Ref<EquipRefineStarUI> starUI;
  Ref<sp2dUILabel> curComatObj;
  Ref<ItemContainer> attriItemContainer;
  Ref<EquipstrengthenAddInfo> addInfo;
  Ref<EquipBarInfo> barInfo;
  Ref<sp2dUILabel> expdesc;
  Ref<Node> successTrans;

  Ptr<EquipBarInfoData> infodata;
  Ptr<EquipItem> equipItem;
  bool showeffect = false;
  bool isSuccess = false;
  bool isAutoRefine = false;
};

}  // namespace kelm
