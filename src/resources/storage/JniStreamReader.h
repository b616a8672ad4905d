// Reads a file of the Android package through the launcher's stream methods. Main thread only.
#pragma once

#include <string>

namespace kelm::JniStreamReader {

// Every read lies between these two.
void create();
void clear();

std::string read_file(const std::string& fpath);
void java_gc();

}  // namespace kelm::JniStreamReader
