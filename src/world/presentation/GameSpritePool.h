// Hands out the sprites of one class, ticks those in use, and keeps the returned ones hidden for reuse.
// Sprites of the scene have an id; those of windows have none. Returning a sprite empties every Ref to it.
#pragma once

#include "core/collections/DictMap.h"
#include "core/pools/ObjectPool.h"
#include "core/state/StateKey.h"
#include "world/presentation/GameSprite.h"

namespace kelm {

class M_foreach {
 public:
  virtual ~M_foreach() = default;
  virtual void exec(const Ref<GameSprite>& sprite) = 0;
};

class GameSpritePool : public Object {
 public:
  GameSpritePool();

  // The sprite of that id, which is handed out if there is none yet.
  Ref<GameSprite> Creat(uint64_t id);
  Ref<GameSprite> Get(uint64_t id) const;
  bool Remove(uint64_t id);
  Ref<GameSprite> CreatUI();
  bool RemoveUI(const Ref<GameSprite>& sprite);
  void RemoveAll();
  // Destroys the idle sprites; unless `onlypool`, those in use as well.
  void Clear(bool onlypool);

  // A sprite may return itself or others from inside these walks, and a fault in one does not stop the rest.
  virtual void Update();
  void cameraUpdate();
  void standonMap();
  // Visits the scene's sprites, first to last. Then it may sort them by their distance from the main player.
  void forItem(M_foreach* visitor, bool sortActor);

  int Count() const { return m_active.Count(); }
  int CountUI() const { return m_ui.Count(); }
  // These give nothing for an index out of range and for a sprite of another class.
  template <class T>
  Ref<T> GetIndex(int index) const {
    return dynamic_cast<T*>(m_active.list().GetOr(index).Get());
  }
  template <class T>
  Ref<T> GetIndexUI(int index) const {
    return dynamic_cast<T*>(m_ui.GetOr(index).Get());
  }
  template <class T>
  List<Ref<T>> GetList() const {
    return Handles<T>(m_active.list());
  }
  template <class T>
  List<Ref<T>> GetListUI() const {
    return Handles<T>(m_ui);
  }
  // The scene's sprites with no copy made, for scans that change nothing.
  const List<Ptr<GameSprite>>& sprites() const { return m_active.list(); }

  StateKey state;  // The ticks of GameSpriteModule that it takes part in.
  int type = 0;

 protected:
  static constexpr int kMostIdle = 9999;

  virtual Ptr<GameSprite> Malloc() = 0;
  virtual bool Free(const Ptr<GameSprite>& sprite) = 0;
  virtual void ClearIdle() = 0;

  DictMap<uint64_t, Ptr<GameSprite>> m_active;
  List<Ptr<GameSprite>> m_ui;

 private:
  template <class T>
  static List<Ref<T>> Handles(const List<Ptr<GameSprite>>& sprites) {
    List<Ref<T>> handles;
    for (const Ptr<GameSprite>& sprite : sprites) handles.Add(dynamic_cast<T*>(sprite.Get()));
    return handles;
  }

  void SortByDistance();
  bool _toPool(const Ptr<GameSprite>& sprite);
};

template <class T>
class GameSpritePoolMgr : public GameSpritePool {
 public:
  GameSpritePoolMgr() { m_pool.max = kMostIdle; }

  Ref<T> Creat(uint64_t id) { return Typed(GameSpritePool::Creat(id)); }
  Ref<T> Get(uint64_t id) const { return Typed(GameSpritePool::Get(id)); }
  Ref<T> CreatUI() { return Typed(GameSpritePool::CreatUI()); }

 private:
  static Ref<T> Typed(const Ref<GameSprite>& sprite) { return static_cast<T*>(sprite.Get()); }

  Ptr<GameSprite> Malloc() override { return m_pool.Malloc(); }
  bool Free(const Ptr<GameSprite>& sprite) override { return m_pool.Free(static_cast<T*>(sprite.Get())); }
  void ClearIdle() override { m_pool.Clear(); }

  ObjectPool<T> m_pool;
};

}  // namespace kelm
