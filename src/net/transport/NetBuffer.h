// A growable run of bytes that is filled at the back and consumed from the front. Misuse is logged and changes nothing.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelm {

enum NetBufferSize : int { RECV_BUFFER_SIZE = 57344, SEND_BUFFER_SIZE = 49152, RESIZE_BUFFER_THRESHOLD = 128 };

class NetBuffer {
 public:
  bool Init(int size);
  void Release();

  // Doubles the capacity if little of it is free.
  void Resize();
  // Only ever grows.
  bool Realloc(int length);

  // The filled part, and the free part behind it.
  std::span<char> GetBuffer();
  std::string_view GetBuffer() const;
  std::span<char> GetFreeBuffer();

  int GetOffset() const { return m_nOffSet; }
  int GetSize() const { return static_cast<int>(m_pBuffer.size()); }
  int GetSpace() const { return GetSize() - m_nOffSet; }

  // Consumes bytes from the front.
  void Read(int length);
  // Counts as filled what was written straight into the free part.
  void Write(int length);
  // Appends, growing as needed.
  void Write(std::string_view bytes);

 private:
  std::string m_pBuffer;
  int m_nOffSet = 0;
};

}  // namespace kelm
