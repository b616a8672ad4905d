// Several listeners of one path, to be answered together or one by one.
#pragma once

#include "base/List.h"
#include "core/pools/IPoolObject.h"
#include "resources/ABType.h"

namespace kelm {

class ResListener : public IPoolObject {
 public:
  // An empty listener, or one that is there already, clears the list instead.
  void Init(const std::string& path, const ResListenerCallBack& listener);
  void AddListener(const std::string& path, const ResListenerCallBack& listener);
  void RemoveListener(const std::string& path, const ResListenerCallBack& listener);
  // Without a resource, nobody is told.
  void NotifyRequestComplete(const std::string& path, const Any& resource);
  void NotifyRequestOne(const std::string& path, const Any& resource);
  int count() const { return m_listAllListener.Count(); }

  void Init() override;
  void UnInit() override;
  void ReSet() override;

 private:
  void CheckPath(const std::string& path) const;

  std::string m_sResPath;
  List<ResListenerCallBack> m_listAllListener;
};

}  // namespace kelm
