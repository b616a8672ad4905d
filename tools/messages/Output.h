// The files that the generator writes.
#pragma once

#include <string>

#include "tools/messages/Schema.h"

namespace kelm::messages {

// <Topic>.h and <Topic>.cpp: the classes and enumerations of one schema file.
std::string TopicHeader(const FileDescriptor& file);
std::string TopicSource(const FileDescriptor& file);

// Forward.h: a declaration of every top-level class and enumeration.
std::string ForwardHeader(const Topics& topics);
// CatalogTables.cpp: the tables behind protocol/Catalog.h.
std::string CatalogSource(const Topics& topics);

}  // namespace kelm::messages
