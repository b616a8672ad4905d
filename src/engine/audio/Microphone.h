// The default sound input, through OpenAL's capture. Where the machine has none, Open says so and nothing is heard.
#pragma once

#include <memory>
#include <vector>

namespace kelm {

class Microphone {
 public:
  static constexpr int kSampleRate = 16000;

  Microphone();
  ~Microphone();
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;

  // Starts listening; false when there is no input to listen to.
  bool Open();
  void Close();
  bool IsOpen() const;
  // What has been heard since the last call, mono, from -1 to 1.
  std::vector<float> Take();

 private:
  struct Native;
  std::unique_ptr<Native> m_native;
};

}  // namespace kelm
