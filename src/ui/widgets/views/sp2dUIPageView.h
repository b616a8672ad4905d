// A scroll area that can glide to an offset, and whose content is cut into pages of one visible length each.
#pragma once

#include "engine/toolkit/controls/ScrollArea.h"

namespace kelm {

class sp2dUIPageView : public ScrollArea {
 public:
  static constexpr float kGlideSeconds = 0.4f;

  bool IsVertical() const { return scrollAxes == ScrollAxis::YAxis; }
  // How far the content has moved along the axis, and how far it can. The range is never exactly 0.
  float AxisOffset() const;
  float ScrollRange() const;

  int CurrentPage() const { return mCurrPage; }
  // The index of the last page.
  int MaxPage() const;
  // Reports the page at once, even one that does not exist. The content moves from the next frame on.
  void SetCurrentPage(int page, bool animated);
  // The glide stands still while the background is held.
  void SetContentOffsetInDuration(Vec2 offset, float seconds);

  // A paged view ignores an offset outside its pages.
  void SetContentContainerOffset(Vec3 offset) override;

  bool paged = false;                        // whether a release snaps to a page
  Signal<Ref<sp2dUIPageView>> OnActivePage;  // a glide has ended
  Signal<int> OnPageChg;                     // a page was decided on, perhaps the same one

 protected:
  // What counts as the excess of a content that fits its window.
  static constexpr float kLeastRange = 0.01f;

  void OnShown() override;
  void OnHidden() override;
  void Update() override;

  // The component of an offset or a size that lies along the axis.
  float AxisOf(Vec2 vector) const { return IsVertical() ? vector.y : vector.x; }

  int mCurrPage = 0;

 private:
  struct Glide {
    bool running = false;
    float from = 0;
    float to = 0;
    float duration = 0;
    float runningTime = 0;
  };

  float EffectiveContentLength() const;
  void OnPageBackgroundDown();
  void OnPageBackgroundRelease();
  int PageAfterTouch() const;

  Glide m_glide;
  double mTouchBeganTime = 0;
  float mTouchBeganOffset = 0;
};

}  // namespace kelm
