// The worn-equipment panel: a player's worn pieces in slots around the player's figure, the fight value, tabs for the
// normal equipment, the god equipment and the fashion, and the check boxes that choose how the main player's weapon
// and clothes look. A tap on a filled slot shows the piece's tips beside it.
#pragma once

#include <array>

#include "base/Any.h"
#include "base/Dict.h"
#include "engine/scene/Component.h"
#include "features/mounts/fashion/FashionData.h"
#include "protocol/Forward.h"

namespace kelm {

class BaseItemUi;
class EquipItem;
class PlayerBagUI;
class PlayerProperty;
class RemotePlayer;
class RotateActor;
class SCheckBox;
class ToggleGroup;
class sp2dUILabel;
enum class ETipsShowAlign;

class PlayerDetailsInfoUI : public Component {
 public:
  // The kind of equipment that the panel's tab shows; the bag's wear tests read it too.
  static inline FashionData::EquipmentType CurrentWorkEquipmentType = FashionData::EquipmentType::NEquip;

  void InitData(const Ptr<PlayerProperty>& property, bool isMainPlayer, bool showEquip);
  void SetEnabled(bool shown);
  // Forgets the player, so that showing the panel again loads no figure.
  void Close();
  // Gives the figure's slot back, and shows the other slots again.
  void HideShowOther();
  void ShowTabs(FashionData::EquipmentType type);
  void JumpEquipmentType(FashionData::EquipmentType type);
  void SetEquipmentShow(bool shown);
  // Shows the two look boxes of the current tab, and hides the others, which share their places.
  void InitCheckBox();
  // The figure of the first born row of that profession and sex, or the empty text.
  static std::string GetDefultModel(int profession, int gender);
  static void EnabledBoxCollider(const Ref<Node>& node);

  void WeaponClickEvent();
  void ApparelClickEvent();
  void CloakClickEvent();
  void ShoeClickEvent();
  void NeckLaceClickEvent();
  void Ring1ClickEvent();
  void Bracelet1ClickEvent();
  void TalismanClickEvent();
  void FashionDressClickEvent();
  void WingClickEvent();
  void Ring2ClickEvent();
  void Bracelet2ClickEvent();
  void CheckBoxEvent(int index);
  void EquipmentTypeBtnsEvent();

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnDressState(const Any& type);
  void OnEquipUpdate(const Any& unused);
  void OnInfoUpdate(const Any& unused);
  void TipsRetn(const Any& item);
  void InitTabs();
  void ShowEquipment(bool normal);
  void RefreshWorn();
  void SetEquipIcon(ProtoBuf::EEquipPos position, const Ptr<EquipItem>& item);
  Ref<BaseItemUi> GetObjectByPos(ProtoBuf::EEquipPos position) const;
  void ClickItem(ProtoBuf::EEquipPos position);
  void ShowFightValue();
  void LoadActor();
  void ClearActor();
  void FindPlatform();
  void JumpTo(FashionData::EquipmentType type);

  Ref<PlayerBagUI> m_BagUI;
  Ref<sp2dUILabel> attackInfo;
  Ref<Node> equipment;
  Ref<BaseItemUi> m_WeaponIcon, m_ApparelIcon, m_CloakIcon, m_ShoeIcon, m_NecklaceIcon, m_Ring1Icon, m_Ring2Icon,
      m_Bracelet1Icon, m_Bracelet2Icon, m_TalismanIcon, m_FashionableDressIcon, m_WingIcon;
  Ref<Node> m_nWeaponAnchor, m_gWeaponAnchor, m_nApparelAnchor, m_gApparelAnchor;
  Ref<Node> m_CheckIcon;
  Ref<Node> equipObj;
  Ptr<PlayerProperty> m_PlayerProperty;
  Ref<ToggleGroup> EquipmentTypeBtns;
  List<Ref<SCheckBox>> DipCheckBox;  // Six, in the order of their indexes.
  Ref<Node> PFashion;
  Ref<Node> topMaskObj, bottomMaskObj;
  Ref<Node> m_dressAttributeInfo;
  Ref<Node> m_ActorParent;
  int modelIndex = -1;
  Ref<RotateActor> rotateActor;
  Ref<RemotePlayer> player;
  bool isMainPlayer = false;
  ETipsShowAlign tipsShowAlign{};
  Ptr<EquipItem> targetEquip;
  Dict<ProtoBuf::EEquipPos, Ptr<EquipItem>> m_EquipItems;
};

}  // namespace kelm
