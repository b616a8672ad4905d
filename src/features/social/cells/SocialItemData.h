// The cell of one related player: head, level, profession and name, with the parts that a list's template adds
// (closeness, unread mark, origin, kill count, tracking). The blacklist, enemy and marriage lists use it as it is.
#pragma once

#include <cstdint>

#include "ui/framework/alerts/AlertTypes.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class ShopTimerCount;
class SocialItem;
class Sprite;
class sp2dFilledSprite;
class sp2dUILabel;

class SocialItemData : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  virtual void OnAwake();
  // The cell's own button: selects it as the list's contact.
  virtual void OnSelected();
  // The more button: the interaction menu on this player.
  virtual void OnExtend();
  void RemoveBlackList();
  void TrackEnemy();

  Ptr<SocialItem> Entry() const;

  uint64_t actorID = 0;

 protected:
  void OnCreated() override;
  void Update() override;
  // Clears the entry's unread mark, and tells the red points.
  void ClearRed();
  void RaiseSelected(int selectedType);
  // The give buttons of the friend and gift cells.
  void ShowPresentButtons(const Ref<Button>& present, const Ref<Button>& presentDone, const SocialItem& entry);
  // Gives physical power from this cell's button, when gifts are left.
  void GiveFrom(const Ref<Button>& present, const Ref<Button>& presentDone);

  Ref<Sprite> head;
  Ref<sp2dUILabel> level;
  Ref<Sprite> vocation;
  Ref<sp2dUILabel> name;
  Ref<Node> bgsel;
  Ref<sp2dUILabel> fightForce;
  Ref<Sprite> intimacyIcon;
  Ref<sp2dUILabel> intimacy;
  Ref<Sprite> redShow;
  Ref<sp2dUILabel> origin;
  Ref<sp2dUILabel> killNum;
  Ref<Button> track;
  Ref<ShopTimerCount> trackTimer;
  Ref<sp2dUILabel> trackName;
  Ref<sp2dUILabel> trackPos;
  Ref<sp2dFilledSprite> cd;
  Ref<Sprite> trackSprite;
  bool ismarry = false;

 private:
  void ShowTracking(const SocialItem& entry);
  void ShowSpouseCall(const SocialItem& entry);
  void DrawCooldown();
  void CallSpouse();
  void OnTrackAnswered(AlertReturnType answer);
  void SetTimer(int64_t end);
};

}  // namespace kelm
