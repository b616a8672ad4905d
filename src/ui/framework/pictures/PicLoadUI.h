// A large picture that is loaded while its node is shown, and let go when it is hidden. In a template it is <poster>.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Texture;
class TextureSprite;

struct hres;

class PicLoadUI : public Component {
 public:
  void set_iconPath(const std::string& path);
  void ShowData();
  bool IsGray() const { return mIsGray; }
  void set_IsGray(bool gray);
  // Lets the picture go.
  void Destroy();
  // The one on this node, added if there is none.
  Ref<TextureSprite> sprPortrail() const;

  std::string loadPath;
  float xScale = 1;
  float yScale = 1;
  // The size to cover, whatever the texture's is. 0 takes the texture's.
  int orignXOld = 0;
  int orignYOld = 0;
  float DelayShowTime = 0;
  Delegate<void()> ExtCallBack;  // Once, when the next picture has come.

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnLoaded(const std::string& path, const hres& result);
  Vec2 ScaleFor(const Texture& texture) const;

  std::string sLoadPath;  // What is shown, or on its way.
  std::string mLoading;   // The path of the load under way, if any.
  bool mIsGray = false;
};

}  // namespace kelm
