// A fashion in a fashion list: its icon, name, owned and dressed marks, and the dress effect. The character window's
// cell also carries the dress, undress and get buttons.
#pragma once

#include <cstdint>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class Sprite;
class UIEffect;
class sp2dUILabel;

class FashionItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void ClickSelItem() override;

  Ref<Node> IMGSelected, IMGFlag;
  Ref<Sprite> IMGIcon, IMGQuality;
  Ref<sp2dUILabel> LLock, LFree, LName;
  std::string effectPath = "efx160009";

 protected:
  // The fashion id of the bound row; 0 for none.
  uint32_t FashionId() const;
  // The item of the fashion for the player's sex.
  int ItemIdForSex() const;

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnFashionEvent(const Any& event);
  void RemoveEffect();

  Ref<UIEffect> m_effect;
};

class BagFashionItem : public FashionItem {
 public:
  void BindData(const Any& data) override;
  void SuitupEvent();
  void SuitoffEvent();
  void GetEvent();

  Ref<Button> BSuitup, BSuitoff, BGet;
  int mItemId = 0;
  uint32_t mFid = 0;
};

}  // namespace kelm
