// Handles that manage one loaded resource by themselves, beside ResMgr: a template is handed out as copies that are
// parked and reused, anything else as the shared asset with a count. T is Node or a kind of asset.
#pragma once

#include "core/Log.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "resources/ABType.h"

namespace kelm {

// Common face of the two ways to share a resource. Clone hands out a use, Release takes it back,
// and Clear drops the resource itself. ResType2Object picks the subclass that fits the type.
template <class T>
class IResObject : public Object {
 public:
  using Handle = decltype(As<T>(std::declval<const Any&>()));

  static bool IsCopyable(ABType type) { return type == ABType::Prefab; }
  static Ptr<IResObject> ResType2Object(const Ref<Node>& parent, ABType type, Any resource);

  IResObject(ABType type, Any resource) : m_enumABType(type), m_pResource(std::move(resource)) {}

  virtual Handle Clone() = 0;
  // True if the resource is no longer in use.
  virtual bool Release(Handle& use, bool destroy = false) = 0;
  virtual void Clear() { m_pResource = nullptr; }
  virtual bool CanClear() const { return true; }

  const ABType m_enumABType;
  Any m_pResource;
  bool autoUnload = true;  // Clears itself a little after the last copy has come back.
};

// Hands out node copies of a template and parks those that come back, inactive, under m_pParent.
// Once all are parked, it can clear itself after a delay.
template <class T>
class CopyableObject : public IResObject<T> {
 public:
  using Handle = typename IResObject<T>::Handle;

  CopyableObject(const Ref<Node>& parent, ABType type, Any resource)
      : IResObject<T>(type, std::move(resource)), m_pParent(parent) {}

  Handle Clone() override {
    // The copy parked longest goes out first. It was counted when it was made, so m_nCloned stays
    // as it is.
    if (!m_listCopys.IsEmpty()) {
      const Ref<Node> parked = m_listCopys.RemoveAt(0);
      parked->SetActive(true);
      return Cast<T>(Any(parked));
    }
    ++m_nCloned;
    if (!this->m_pResource) return nullptr;
    const Ptr<Template> contents = As<Template>(this->m_pResource);
    // The resource may be a Template, whose root is copied, or a node that is copied directly.
    const Ref<Node> copy = (contents ? contents->Root() : Cast<Node>(this->m_pResource))->Instantiate();
    copy->SetParent(m_pParent, Keep::World);
    return Cast<T>(Any(copy));
  }

  bool Release(Handle& use, bool destroy = false) override {
    if (const Ref<Node> copy = As<Node>(Any(use)); !copy) {
      Log::Error("Release null res");
    } else if (destroy || m_listCopys.Count() >= m_nCapcity) {
      copy->Destroy();
      --m_nCloned;
      return CanClear();
    } else {
      copy->SetActive(false);
      copy->SetParent(m_pParent);
      m_listCopys.Add(copy);
    }
    use = nullptr;
    if (!this->autoUnload || !CanClear()) return false;
    // Clearing waits, so that a copy asked for again soon can still be reused. TryClear checks
    // once more, since a copy may have gone out meanwhile.
    GameTimer::Inst().AddCallBack({this, &CopyableObject::TryClear}, kFramesBeforeClearing);
    return true;
  }

  void Clear() override {
    // Does not ask CanClear: copies still in use are neither destroyed nor counted afterwards, so
    // callers check first, as TryClear does.
    for (const Ref<Node>& parked : std::exchange(m_listCopys, {})) {
      if (parked) parked->Destroy();
    }
    m_nCloned = 0;
    IResObject<T>::Clear();
  }

  // True when no counted copy is out. With 3 made and 2 parked it is false; parking the third
  // makes it 3 == 3.
  bool CanClear() const override { return m_listCopys.Count() == m_nCloned; }

  void TryClear() {
    if (CanClear()) Clear();
  }

  int m_nCapcity = 10;  // The most copies that are parked.

 private:
  static constexpr int kFramesBeforeClearing = 30;

  int m_nCloned = 0;
  List<Ref<Node>> m_listCopys;
  Ref<Node> m_pParent;
};

// Hands out the one shared resource and counts its uses instead of copying it.
template <class T>
class NoCopyableObject : public IResObject<T> {
 public:
  using Handle = typename IResObject<T>::Handle;
  using IResObject<T>::IResObject;

  Handle Clone() override {
    Incre();
    return As<T>(this->m_pResource);
  }

  bool Release(Handle& use, bool /*destroy*/ = false) override {
    use = nullptr;
    // With two uses, the first release leaves 1 and gives false, the second leaves 0 and gives
    // true. The resource itself stays until Clear.
    return Decre() < 1;
  }

  void Clear() override {
    m_nRefCount = 0;
    // Has to precede the base Clear, which empties m_pResource.
    if (const Ptr<Asset> asset = As<Asset>(this->m_pResource)) Assets::Forget(*asset);
    IResObject<T>::Clear();
  }

  int Incre() { return ++m_nRefCount; }
  int Decre() { return --m_nRefCount; }
  int GetRef() const { return m_nRefCount; }

 private:
  int m_nRefCount = 0;
};

template <class T>
Ptr<IResObject<T>> IResObject<T>::ResType2Object(const Ref<Node>& parent, ABType type, Any resource) {
  // The parent matters only for copies, as the place where they are made and parked; a shared
  // asset has no use for it.
  if (IsCopyable(type)) return New<CopyableObject<T>>(parent, type, std::move(resource));
  return New<NoCopyableObject<T>>(type, std::move(resource));
}

}  // namespace kelm
