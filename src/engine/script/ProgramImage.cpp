/*
 * Finds the program's own functions and variables by symbol, and changes where its functions lead
 * while it runs. The constructor reads the symbol table from the executable on disk and adds the
 * load address to each value. Redirect overwrites the five bytes at a function's start with a jump
 * to a relay, which jumps on to any address; Restore puts the no-op back. The relay stays assigned
 * to its function and is used again by the next Redirect.
 */
#include "engine/script/ProgramImage.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <span>

#include "base/Fault.h"

namespace kelm::script {
namespace {

constexpr std::array<unsigned char, 5> kEmptySlot = {0x0f, 0x1f, 0x44, 0x00, 0x08};  // A five-byte no-op.
constexpr unsigned char kShortJump = 0xe9;
constexpr std::array<unsigned char, 6> kJumpThroughNextWord = {0xff, 0x25};
// A relay holds a six-byte jump and the eight-byte address after it, 14 bytes in all.
constexpr size_t kRelaySize = 16;
constexpr size_t kRelayBlockSize = 64 * 1024;
// Half of what a signed 32-bit distance can span. The search counts from the program's start, so
// the rest is left for how far into the program a slot lies.
constexpr uintptr_t kShortJumpReach = 1u << 30;

uintptr_t LoadAddress() {
  uintptr_t address = 0;
  const auto takeFirst = [](dl_phdr_info* info, size_t, void* result) {
    *static_cast<uintptr_t*>(result) = info->dlpi_addr;
    // A nonzero result ends the walk after the first entry, which is the program itself; shared
    // libraries come later.
    return 1;
  };
  dl_iterate_phdr(takeFirst, &address);
  return address;
}

// Where the program's lowest segment starts: the relays go in free memory just below it, within a short jump of its
// code, whether the program was placed at an address of the loader's choosing or at the one it was linked for.
uintptr_t ProgramStart() {
  uintptr_t start = UINTPTR_MAX;
  const auto takeLowest = [](dl_phdr_info* info, size_t, void* result) {
    auto& lowest = *static_cast<uintptr_t*>(result);
    for (const auto& segment : std::span(info->dlpi_phdr, info->dlpi_phnum)) {
      if (segment.p_type == PT_LOAD) lowest = std::min<uintptr_t>(lowest, info->dlpi_addr + segment.p_vaddr);
    }
    return 1;
  };
  dl_iterate_phdr(takeLowest, &start);
  return start;
}

template <class T>
std::vector<T> ReadArray(std::ifstream& file, size_t offset, size_t bytes) {
  std::vector<T> items(bytes / sizeof(T));
  if (!file.seekg(offset).read(reinterpret_cast<char*>(items.data()), bytes)) Fail("cannot read the program's symbols");
  return items;
}

void WriteCode(void* place, const void* bytes, size_t count) {
  const uintptr_t start = reinterpret_cast<uintptr_t>(place) / getpagesize() * getpagesize();
  // Counts from the start of the page, so a write across a page border covers both pages: five
  // bytes at 0x1ffe give start 0x1000 and length 0x1003.
  const size_t length = reinterpret_cast<uintptr_t>(place) + count - start;
  // The page stays executable meanwhile, since other threads may be running in it.
  if (mprotect(reinterpret_cast<void*>(start), length, PROT_READ | PROT_WRITE | PROT_EXEC) != 0) {
    Fail("this system does not let the program change its code");
  }
  std::memcpy(place, bytes, count);
  mprotect(reinterpret_cast<void*>(start), length, PROT_READ | PROT_EXEC);
}

}  // namespace

ProgramImage::ProgramImage() {
  std::ifstream file("/proc/self/exe", std::ios::binary);
  const Elf64_Ehdr header = ReadArray<Elf64_Ehdr>(file, 0, sizeof header).front();
  if (header.e_machine != EM_X86_64) Fail("scripts run on x86-64 only");
  const auto sections = ReadArray<Elf64_Shdr>(file, header.e_shoff, header.e_shnum * sizeof(Elf64_Shdr));
  const auto table = std::ranges::find(sections, SHT_SYMTAB, &Elf64_Shdr::sh_type);
  if (table == sections.end()) Fail("the program has been stripped of its symbols");

  // A symbol table's sh_link is the index of the section that holds its names.
  const Elf64_Shdr& nameSection = sections.at(table->sh_link);
  const auto names = ReadArray<char>(file, nameSection.sh_offset, nameSection.sh_size);
  const uintptr_t base = LoadAddress();
  for (const Elf64_Sym& symbol : ReadArray<Elf64_Sym>(file, table->sh_offset, table->sh_size)) {
    const std::string_view name = &names.at(symbol.st_name);
    const std::string_view opening = name.substr(0, 16);
    // Mangled names give each part with its length in front, as in "_ZN4kelm6script". Looking at
    // the first 16 characters only leaves out most symbols that merely mention these namespaces in
    // a parameter.
    const bool ours = opening.find("4kelm") != name.npos || opening.find("8ProtoBuf") != name.npos;
    if (ours && symbol.st_shndx != SHN_UNDEF) m_symbols.emplace(name, reinterpret_cast<void*>(base + symbol.st_value));
  }
}

void* ProgramImage::AddressOf(const std::string& symbol) const {
  const auto found = m_symbols.find(symbol);
  return found == m_symbols.end() ? nullptr : found->second;
}

bool ProgramImage::HasSlot(void* function) const {
  // A filled slot no longer holds the no-op, so a function that has a relay is known by that.
  return m_relays.contains(function) || std::memcmp(function, kEmptySlot.data(), kEmptySlot.size()) == 0;
}

void ProgramImage::Redirect(void* function, void* replacement) {
  unsigned char*& relay = m_relays[function];
  if (!relay) relay = NewRelay();
  // The relay is written before the slot, so that a first jump to it does not find it empty.
  WriteCode(relay, kJumpThroughNextWord.data(), kJumpThroughNextWord.size());
  WriteCode(relay + kJumpThroughNextWord.size(), &replacement, sizeof replacement);

  // The processor counts a jump's distance from the instruction after it, which is where the slot
  // ends. From a function at 0x500000 to a relay at 0x4f0000 it is -0x10005.
  const int32_t distance = static_cast<int32_t>(relay - static_cast<unsigned char*>(PastSlot(function)));
  std::array<unsigned char, kEmptySlot.size()> jump = {kShortJump};
  std::memcpy(&jump[1], &distance, sizeof distance);
  WriteCode(function, jump.data(), jump.size());
}

void ProgramImage::Restore(void* function) { WriteCode(function, kEmptySlot.data(), kEmptySlot.size()); }

void* ProgramImage::PastSlot(void* function) { return static_cast<unsigned char*>(function) + kEmptySlot.size(); }

unsigned char* ProgramImage::NewRelay() {
  const uintptr_t start = ProgramStart();
  // Runs only when no relay is left. It tries ever lower addresses in steps of one block, and each
  // block gives 65536 / 16 = 4096 relays.
  for (uintptr_t below = kRelayBlockSize; m_relaysLeft == 0; below += kRelayBlockSize) {
    if (below > kShortJumpReach || below > start) Fail("there is no free memory near the program");
    // MAP_FIXED_NOREPLACE makes the call fail where something is already mapped, instead of
    // replacing it.
    void* block = mmap(reinterpret_cast<void*>(start - below), kRelayBlockSize, PROT_READ | PROT_EXEC,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (block == MAP_FAILED) continue;
    m_nextRelay = static_cast<unsigned char*>(block);
    m_relaysLeft = kRelayBlockSize / kRelaySize;
  }
  --m_relaysLeft;
  return std::exchange(m_nextRelay, m_nextRelay + kRelaySize);
}

}  // namespace kelm::script
