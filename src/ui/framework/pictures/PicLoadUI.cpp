#include "ui/framework/pictures/PicLoadUI.h"

#include "engine/render/Texture.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "resources/ABResMgr.h"
#include "resources/ResMgr.h"

namespace kelm {

namespace {

constexpr int kDownloadPriority = 80;
// A stretched picture is made a little larger, so that no seam shows beside it.
constexpr float kOverscan = 1.002f;
// Large backgrounds stay in memory, and the most used ones stay on their sprites too.
constexpr std::string_view kLargeBackground = "/dabg_";
constexpr std::string_view kKeptBackgrounds[] = {"dabg_dabg", "dabg_tankdt", "UI/Texture/denglu_bg3"};

bool Mentions(std::string_view path, std::string_view part) { return path.find(part) != path.npos; }

float Stretch(float scale, int wanted, int actual) {
  const float factor = scale * wanted / actual;
  return factor == 1 ? 1 : factor * kOverscan;
}

}  // namespace

COMPONENT(PicLoadUI, Component, FIELDS(loadPath, xScale, yScale, orignXOld, orignYOld, DelayShowTime));

Ref<TextureSprite> PicLoadUI::sprPortrail() const { return GetNode()->GetOrAddComponent<TextureSprite>(); }

void PicLoadUI::set_iconPath(const std::string& path) {
  if (path == loadPath) return;
  loadPath = path;
  Destroy();
  if (IsShown()) OnShown();
}

void PicLoadUI::set_IsGray(bool gray) {
  mIsGray = gray;
  sprPortrail()->SetGrey(gray);
}

void PicLoadUI::OnShown() {
  if (DelayShowTime > 0) {
    CallAfter(DelayShowTime, {this, &PicLoadUI::ShowData});
  } else {
    ShowData();
  }
}

void PicLoadUI::OnHidden() {
  CancelAllCalls();
  const auto isThisOne = [this](std::string_view kept) { return Mentions(loadPath, kept); };
  if (std::ranges::none_of(kKeptBackgrounds, isThisOne)) Destroy();
}

void PicLoadUI::ShowData() {
  if (!GetNode()->IsActiveInHierarchy() || loadPath.empty()) return;
  if (loadPath == sLoadPath) {
    // A background that was kept needs no load, but the loading screen may be waiting to hear of one.
    if (sprPortrail()->GetTexture()) ResMgr::Inst().execResEnd(loadPath);
    return;
  }
  Destroy();
  sLoadPath = loadPath;
  // Shown again while its picture is still on the way (a window opened and closed in quick turns): that load will
  // show it, and asking again would only queue a load for every showing.
  if (mLoading == loadPath) return;
  mLoading = loadPath;
  const auto report = [self = Ref(this), path = loadPath](float, bool complete, const hres& result, errcode) {
    if (!complete) return;
    // The loading screen may be waiting for this picture, even if nobody else is any more.
    ResMgr::Inst().execResEnd(path);
    if (!self) return;
    if (self->mLoading == path) self->mLoading.clear();
    self->OnLoaded(path, result);
  };
  ABResMgr::inst->load_async(loadPath, false, report, ResMgr::Inst().onePackageDLLsn, kDownloadPriority);
}

void PicLoadUI::OnLoaded(const std::string& path, const hres& result) {
  if (path != sLoadPath) return;
  const Ptr<Texture> texture = As<Texture>(result.obj);
  if (!texture || !GetNode()->IsActiveInHierarchy()) {
    sLoadPath.clear();  // The next showing tries again.
    return;
  }
  if (Mentions(path, kLargeBackground)) ABResMgr::inst->lock_res(result);
  const Ref<TextureSprite> sprite = sprPortrail();
  sprite->SetTexture(texture);
  sprite->MakePixelPerfect();
  sprite->SetScale(ScaleFor(*texture));
  std::exchange(ExtCallBack, nullptr)();
}

Vec2 PicLoadUI::ScaleFor(const Texture& texture) const {
  if (orignXOld == 0) return {xScale, yScale};
  return {Stretch(xScale, orignXOld, texture.Width()), Stretch(yScale, orignYOld, texture.Height())};
}

void PicLoadUI::Destroy() {
  sLoadPath.clear();
  if (const auto sprite = GetComponent<TextureSprite>()) sprite->SetTexture(nullptr);
}

}  // namespace kelm
