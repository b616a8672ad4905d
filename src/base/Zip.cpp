/*
 * Packs and unpacks data wholly in memory, using libzip for archives and liblzma for LZMA. ZipOne
 * writes an archive into a memory source, reads it back from there and blanks its dates.
 * UnzipFirst opens the given bytes as such a source and reads entry 0. Both collect their output
 * through ReadToEnd, and failures of either library are reported through Fail.
 */
#include "base/Zip.h"

#include <lzma.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <tuple>

#include "base/Fault.h"

namespace kelm {
namespace {

// Bounds the output of both formats, and the memory that the LZMA decoder may use.
constexpr size_t kLargestResult = 1 << 30;
constexpr size_t kPiece = 64 * 1024;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source SourceOf(ByteSpan bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
  if (!source) throw std::bad_alloc();
  return source;
}

// The archive shares the source with the caller.
Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), &zip_discard);
  if (!archive) Fail("not a zip archive");
  // A successful open takes over one reference to the source. This adds another, so that the
  // archive and the caller's Source can each give up their own.
  zip_source_keep(source.get());
  return archive;
}

// Trusts no stated size: the result grows only as data really comes.
template <class ReadSome>
std::vector<uint8_t> ReadToEnd(ReadSome readSome) {
  std::vector<uint8_t> result;
  while (result.size() < kLargestResult) {
    const size_t filled = result.size();
    result.resize(filled + kPiece);
    const int64_t count = readSome(result.data() + filled, kPiece);
    if (count < 0) Fail("the zip archive is damaged");
    // Cuts the piece back to what was really read; a count of 0 marks the end and leaves the
    // result exact.
    result.resize(filled + count);
    if (count == 0) return result;
  }
  Fail("the zip entry is too large");
}

// libzip can only store real dates.
void EraseDates(std::vector<uint8_t>& archive) {
  constexpr size_t kDateSize = 4;
  constexpr size_t kDateInLocalHeader = 10;
  constexpr size_t kDateInDirectory = 12;
  constexpr size_t kDirectoryOffsetFromEnd = 6;
  // The end record closes with the four-byte directory offset and a two-byte comment length, so
  // this holds for an archive without a comment. With one entry, its local header is at the very
  // start.
  const auto directory = ByteReader(ByteSpan(archive).last(kDirectoryOffsetFromEnd)).Read<uint32_t>();
  std::fill_n(archive.begin() + kDateInLocalHeader, kDateSize, 0);
  std::fill_n(archive.begin() + directory + kDateInDirectory, kDateSize, 0);
}

}  // namespace

std::vector<uint8_t> ZipOne(ByteSpan data) {
  const Source output = SourceOf({});
  Archive archive = Open(output, ZIP_TRUNCATE);
  Source entry = SourceOf(data);
  if (zip_file_add(archive.get(), "n", entry.get(), ZIP_FL_ENC_UTF_8) < 0) Fail("{}", zip_strerror(archive.get()));
  // The archive owns the entry once the add has succeeded; before that, a failure still leaves it
  // to the Source to free.
  std::ignore = entry.release();
  zip_set_file_compression(archive.get(), 0, ZIP_CM_DEFLATE, 0);
  // The data is read and compressed here, so it must stay alive until now. A successful close also
  // frees the archive, hence the release; after a failed one it is still discarded.
  if (zip_close(archive.get()) < 0) Fail("{}", zip_strerror(archive.get()));
  std::ignore = archive.release();

  zip_source_open(output.get());
  auto result = ReadToEnd([&](uint8_t* to, size_t count) { return zip_source_read(output.get(), to, count); });
  zip_source_close(output.get());
  EraseDates(result);
  return result;
}

std::vector<uint8_t> UnzipFirst(ByteSpan bytes) {
  const Archive archive = Open(SourceOf(bytes), ZIP_RDONLY);
  // Declared after the archive, so the entry is closed before the archive is discarded.
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), 0, 0), &zip_fclose);
  if (!entry) Fail("the zip archive has no readable entry");
  return ReadToEnd([&](uint8_t* to, size_t count) { return zip_fread(entry.get(), to, count); });
}

std::vector<uint8_t> DecodeLzma(ByteSpan compressed) {
  constexpr size_t kPropertyBytes = 5;
  ByteReader header(compressed);
  header.ReadBytes(kPropertyBytes);
  // The size follows the five property bytes. An unknown size is written as all ones and so
  // exceeds the limit.
  const auto size = header.Read<uint64_t>();
  if (size > kLargestResult) Fail("the LZMA data states no usable size");

  lzma_stream stream = LZMA_STREAM_INIT;
  const std::unique_ptr<lzma_stream, decltype(&lzma_end)> closer(&stream, &lzma_end);
  std::vector<uint8_t> result(size);
  lzma_ret outcome = lzma_alone_decoder(&stream, kLargestResult);
  // The decoder parses the header itself, so it starts from the first byte and not from behind
  // what was read above.
  stream.next_in = compressed.data();
  stream.avail_in = compressed.size();
  stream.next_out = result.data();
  stream.avail_out = result.size();
  while (outcome == LZMA_OK && stream.avail_out > 0) outcome = lzma_code(&stream, LZMA_FINISH);
  // Success means that the stated size was filled, so a decoder that failed to start or ran out of
  // input ends here too.
  if (stream.avail_out > 0) Fail("the LZMA data is damaged");
  return result;
}

}  // namespace kelm
