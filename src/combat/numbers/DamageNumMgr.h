// Floats a number or a word above an actor for each hit, heal and miss.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "combat/numbers/enumDamageType.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

class Actor;
class DamageNum;
class Node;

class DamageNumMgr : public ISingleton<DamageNumMgr>, public IModule {
 public:
  bool Init() override;
  bool UnInit() override;

  void ShowDamage(enumDamageType type, int num, const Ref<Actor>& target, bool isBuff = false);
  // Takes back a number that has faded.
  void FreeObj(const Ref<DamageNum>& number);
  // The parent of all numbers.
  const Ref<Node>& Holder() const { return numObjParent; }

  // Where a number starts, for an actor whose feet are at `pos`.
  static Vec3 GetRandomPos(enumDamageType type, Vec3 pos, float fHeight, float fHalfWidth, bool isBuff);

 private:
  struct Request {
    enumDamageType type;
    bool isBuff;
    int num;
    Vec3 pos;
  };

  void LoadCallBack(const std::string& path, const Any& obj);
  void Show(const Request& request);

  Ref<Node> numObjParent;
  Ref<Node> numObj;  // The template, once it has loaded.
  List<Ref<DamageNum>> m_damagePool;
  List<Request> m_waiting;  // For the template.
};

}  // namespace kelm
