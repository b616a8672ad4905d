/*
 * Moves the content by gliding between two offsets along the scroll axis, and turns a released
 * drag into a page. A press on the background records where and when the touch began; the release
 * compares that with the present offset, picks a page and starts a glide through SetCurrentPage.
 * Update then advances the glide and hands it to SetValue as a share of the scroll range.
 */
#include "ui/widgets/views/sp2dUIPageView.h"

#include "base/Checked.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"

namespace kelm {
namespace {

constexpr float kTurningShare = 0.2f;  // of a page: a longer drag turns it

}  // namespace

COMPONENT(sp2dUIPageView, ScrollArea, FIELDS(paged));

float sp2dUIPageView::AxisOffset() const { return AxisOf(ContentContainerOffset()); }

float sp2dUIPageView::EffectiveContentLength() const {
  // Update divides by the range, so content exactly as long as the window is counted as 0.01
  // longer.
  return contentLength == visibleAreaLength ? contentLength + kLeastRange : contentLength;
}

float sp2dUIPageView::ScrollRange() const { return EffectiveContentLength() - visibleAreaLength; }

int sp2dUIPageView::MaxPage() const {
  const int visible = TruncateToInt(visibleAreaLength);
  const int content = TruncateToInt(EffectiveContentLength());
  if (visible < 1 || visible >= content) return 0;
  // The -1 keeps an exact fit from opening an empty page: 300 over 100 gives 299 / 100 = 2, while
  // 301 gives 3.
  return (content - 1) / visible;
}

void sp2dUIPageView::SetCurrentPage(int page, bool animated) {
  mCurrPage = page;
  SetContentOffsetInDuration(Vec2(page * visibleAreaLength), animated ? kGlideSeconds : 0);
  OnPageChg(page);
}

void sp2dUIPageView::SetContentOffsetInDuration(Vec2 offset, float seconds) {
  // Replacing the whole struct also sets runningTime back to 0, so a new glide may start in the
  // middle of another.
  m_glide = {.running = true, .from = AxisOffset(), .to = AxisOf(offset), .duration = seconds};
}

void sp2dUIPageView::SetContentContainerOffset(Vec3 offset) {
  // The allowance is for rounding, which would otherwise keep the last page from being reached.
  const float lastPageStart = MaxPage() * visibleAreaLength + 2 * kLeastRange;
  if (paged && (AxisOf(offset) < 0 || AxisOf(offset) > lastPageStart)) return;
  ScrollArea::SetContentContainerOffset(offset);
}

void sp2dUIPageView::OnShown() {
  ScrollArea::OnShown();
  if (!backgroundUIItem) return;
  backgroundUIItem->down += {this, &sp2dUIPageView::OnPageBackgroundDown};
  backgroundUIItem->released += {this, &sp2dUIPageView::OnPageBackgroundRelease};
}

void sp2dUIPageView::OnHidden() {
  ScrollArea::OnHidden();
  if (!backgroundUIItem) return;
  backgroundUIItem->down -= {this, &sp2dUIPageView::OnPageBackgroundDown};
  backgroundUIItem->released -= {this, &sp2dUIPageView::OnPageBackgroundRelease};
}

void sp2dUIPageView::Update() {
  if (!m_glide.running || isBackgroundButtonDown) return;
  m_glide.runningTime += Clock::DeltaTime();
  // With a duration of 0 the glide arrives at once, and the division by the duration is not
  // reached.
  m_glide.running = m_glide.runningTime < m_glide.duration;
  const bool arrived = !m_glide.running;
  const float offset = arrived ? m_glide.to : Lerp(m_glide.from, m_glide.to, m_glide.runningTime / m_glide.duration);
  if (arrived) OnActivePage(this);
  SetValue(offset / ScrollRange());
}

void sp2dUIPageView::OnPageBackgroundDown() {
  mTouchBeganTime = Clock::GameTime();
  mTouchBeganOffset = AxisOffset();
}

void sp2dUIPageView::OnPageBackgroundRelease() {
  if (!paged || visibleAreaLength <= 0) return;
  const int page = Clamp(PageAfterTouch(), 0, MaxPage());
  RemoveBackgroundOverUpdate();
  SetCurrentPage(page, true);
}

// With pages of 100 the threshold is 20. A drag of 130 is one whole page plus 30, so it turns two;
// 115 turns one. A drag of 15 turns a page only as a flick: in 0.1 seconds it makes 150 a second,
// more than a page, but in 0.5 seconds only 30.
int sp2dUIPageView::PageAfterTouch() const {
  const float dragged = AxisOffset() - mTouchBeganOffset;
  const float distance = std::abs(dragged);
  const int direction = dragged > 0 ? 1 : -1;
  const float threshold = kTurningShare * visibleAreaLength;
  if (distance > threshold) {
    const int whole = TruncateToInt(distance / visibleAreaLength);
    const int extra = std::fmod(distance, visibleAreaLength) > threshold ? 1 : 0;
    return mCurrPage + direction * (whole + extra);
  }
  const double seconds = Clock::GameTime() - mTouchBeganTime;
  const bool flicked = seconds > 0 && distance / seconds > visibleAreaLength;
  return flicked ? mCurrPage + direction : mCurrPage;
}

}  // namespace kelm
