/*
 * Multiplies the resident page count, the second number in Linux's /proc/self/statm, by the page
 * size; where it cannot be read the result is 0.
 */
#include "tests/support/Resident.h"

#include <unistd.h>

#include <cstdio>

namespace kelm {

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  // 25600 pages of 4096 bytes make 100.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace kelm
