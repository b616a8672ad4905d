/*
 * Keeps the filled bytes at the start of one string, whose size is the capacity; m_nOffSet marks
 * where they end. Bytes enter through Write(string_view), or by filling GetFreeBuffer and then
 * reporting the count to Write(int). Growing may move the storage, so spans and views taken
 * earlier must not be used afterwards.
 */
#include "net/transport/NetBuffer.h"

#include <cstring>

#include "core/Log.h"

namespace kelm {

bool NetBuffer::Init(int size) {
  if (size <= 0) {
    Log::Error("net buffer init size {0} invalid", size);
    return false;
  }
  m_pBuffer.assign(size, '\0');
  m_nOffSet = 0;
  return true;
}

void NetBuffer::Release() {
  // The swap gives the memory back, which clear() would not do.
  std::string().swap(m_pBuffer);
  m_nOffSet = 0;
}

void NetBuffer::Resize() {
  if (GetSpace() < RESIZE_BUFFER_THRESHOLD) Realloc(2 * GetSize());
}

bool NetBuffer::Realloc(int length) {
  if (length <= GetSize()) {
    Log::Error("realloc length {0} short than m_nSize {1}", length, GetSize());
    return false;
  }
  m_pBuffer.resize(length);
  return true;
}

std::span<char> NetBuffer::GetBuffer() { return std::span(m_pBuffer).first(m_nOffSet); }

std::string_view NetBuffer::GetBuffer() const { return std::string_view(m_pBuffer).substr(0, m_nOffSet); }

std::span<char> NetBuffer::GetFreeBuffer() { return std::span(m_pBuffer).subspan(m_nOffSet); }

void NetBuffer::Read(int length) {
  if (m_pBuffer.empty()) {
    Log::Error("m_pBuffer is null");
  } else if (length < 0 || length > m_nOffSet) {
    Log::Error("read so longer {0} than remain {1}", length, m_nOffSet);
  } else if (length > 0) {
    m_nOffSet -= length;
    // The ranges may overlap, hence memmove. With 10 bytes filled and 4 read, bytes 4 to 9 move to
    // 0 to 5.
    std::memmove(m_pBuffer.data(), m_pBuffer.data() + length, m_nOffSet);
  }
}

void NetBuffer::Write(int length) {
  if (length < 0 || length > GetSpace()) {
    Log::Error("write too much longer {0} than space {1}", length, GetSpace());
    return;
  }
  m_nOffSet += length;
}

void NetBuffer::Write(std::string_view bytes) {
  const int length = static_cast<int>(bytes.size());
  if (length > GetSpace() && !Realloc(m_nOffSet + length)) return;
  bytes.copy(m_pBuffer.data() + m_nOffSet, length);
  m_nOffSet += length;
}

}  // namespace kelm
