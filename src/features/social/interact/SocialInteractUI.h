// The menu on another player: a card with the player's name, id, level, guild and head, always filled from a fresh
// query, and the actions that the relation between the two players allows.
#pragma once

#include <set>

#include "base/List.h"
#include "base/Math.h"
#include "features/social/interact/InteractType.h"
#include "ui/framework/IWin.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class BoxCollider;
class Button;
class InteractButtonItemData;
class ItemContainer;
class PlayerProperty;
class ScreenAnchor;
class SlicedSprite;
class Sprite;
class WinInteractUIParam;
class sp2dUILabel;

class SocialInteractUI : public IWin {
 public:
  static constexpr int kUpperCenter = 7;
  static constexpr int kMiddleCenter = 4;

  bool Init() override;
  bool UnInit() override;
  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;

  void BindData();
  // The relation is a SocialInteractType as an int; the rest say whether the other player is in a team, counts as
  // online and has a guild.
  void ShowButtons(int interactType, bool onTeam, bool onLine, bool isInUnion);
  // The same card and buttons from the opener's own entry.
  void ShowData();
  void ButtonEvent(InteractType type);
  void BindClickedEvent(InteractType type, const Ref<Button>& button);
  void SetEmpty();

  void OpenChat();
  void View();
  void AddTeam();
  void JoinTeam();
  void SendMail();
  void AddFriend();
  void DelFriend();
  void DelFriendCallback(AlertReturnType answer);
  void AddBlackList();
  void AddBlackListCallback(AlertReturnType answer);
  void DelBlackList();
  void AddUnion();
  void BagGift();
  void OpenGift();
  void Present();

  // The types that the last ShowButtons offers, in their order.
  List<InteractType> ShownTypes() const;

 private:
  void Register() override;
  void UnRegister() override;
  void RefreshData(const Any& data);
  void Layout();
  void CloseMenu();
  // The relation as the menu sees it: against a player of another camp, the hostile kinds.
  static int MapByCamp(int interactType, bool sameCamp);

  Ptr<WinInteractUIParam> interactParam;
  Ptr<PlayerProperty> item;
  uint64_t actorID = 0;
  std::string actorName;
  List<Ptr<InteractButtonItemData>> itemList;

  Ref<Node> anchorTransform;
  Ref<ScreenAnchor> anchor;
  Ref<sp2dUILabel> name;
  Ref<sp2dUILabel> id;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> guild;
  Ref<Sprite> head;
  Ref<Sprite> vocation;
  Ref<ItemContainer> container;
  Ref<SlicedSprite> bg;
  Ref<BoxCollider> bgCollider;
  Vec2 offset{0, 16};  // the margin under the last button
};

}  // namespace kelm
