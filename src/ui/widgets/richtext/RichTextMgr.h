// Keeps the labels, images and animations that rich texts have finished with, for the next ones.
#pragma once

#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/pools/ObjectPool.h"
#include "ui/widgets/richtext/RichMarkup.h"

namespace kelm {

// A node with the components of its last use.
class RichTextObj : public IPoolObject {
 public:
  void UnInit() override;
  void ReSet() override;

  Ref<Node> obj;
  RIWidget::Type type = RIWidget::Type::Text;
};

class RichTextMgr : public ISingleton<RichTextMgr>, public IModule {
 public:
  bool Init() override;
  bool UnInit() override;

  // Where the idle nodes wait.
  Ref<Node> getRichTextParent() const { return m_richTextParent; }

  // Its node is active, below `parent` and on its layer.
  Ptr<RichTextObj> Take(RIWidget::Type type, const Ref<Node>& parent);
  void GiveBack(const Ptr<RichTextObj>& object);

 private:
  ObjectPool<RichTextObj>& PoolOf(RIWidget::Type type);

  Ref<Node> m_richTextParent;
  ObjectPool<RichTextObj> m_TextObjPool;
  ObjectPool<RichTextObj> m_SpriteObjPool;
  ObjectPool<RichTextObj> m_AniObjPool;
};

}  // namespace kelm
