/*
 * Fetches one bundle in one or more attempts, driven by repeated calls of update from a worker.
 * Bytes go from the stream's callback to the temporary file and the digest together, and
 * CheckAttempt compares the digest once the stream has ended. The outcome of an attempt passes
 * through EndAttempt, which either schedules another try or publishes berror and isDone.
 */
#include "resources/download/FileLoader.h"

#include "base/Digest.h"
#include "base/Fault.h"
#include "resources/download/HttpStream.h"
#include "resources/storage/DigestCheck.h"
#include "resources/storage/OutputFile.h"
#include "resources/storage/ResFiles.h"

namespace kelm {
namespace {

constexpr std::chrono::milliseconds kRetryPause(50);

}  // namespace

// The digest is taken as the bytes come, so the file is never read back.
struct file_wwwloader::Attempt {
  Attempt(file_wwwloader& loader, HttpPump& pump)
      : file(loader.targetfile_tmp, OutputFile::Mode::Replace),
        stream(pump, loader.fileurl, 0, [this, &loader](ByteSpan bytes) {
          file.Write(bytes);
          digest.Add(bytes);
          received += bytes.size();
          // A double fsize keeps the division fractional: 300 of 1200 bytes gives 0.25. A size of
          // zero gives 1 without dividing.
          loader.progress = received < loader.fsize ? static_cast<float>(received / loader.fsize) : 1;
        }) {}

  OutputFile file;
  Md5Stream digest;
  int64_t received = 0;
  // Declared last, so it is destroyed before the file and the digest that its callback uses.
  HttpStream stream;
};

file_wwwloader::file_wwwloader(std::string fileurl, std::string filepath, std::string filemd5, int64_t fsize,
                               int trycount)
    : targetfile(std::move(filepath)),
      targetfile_tmp(targetfile + ".tmp"),
      filemd5(std::move(filemd5)),
      fileurl(std::move(fileurl)),
      fsize(static_cast<double>(fsize)),
      trycount(trycount) {}

file_wwwloader::~file_wwwloader() = default;

void file_wwwloader::update(HttpPump& pump) {
  if (isDone || std::chrono::steady_clock::now() < m_retryTime) return;
  try {
    if (!m_attempt) BeginAttempt(pump);
    CheckAttempt();
  } catch (const std::exception& error) {
    const bool writeFailed = m_attempt && dynamic_cast<const WriteError*>(&error);
    failure = error.what();
    if (!writeFailed && !quiet) LogCurrentException("bundle download");
    EndAttempt(writeFailed ? errcode::save_file_failed : errcode::load_file_failed);
  }
}

void file_wwwloader::BeginAttempt(HttpPump& pump) {
  // Counted before anything can throw, so a directory that cannot be made also uses up a try.
  --trycount;
  progress = 0;
  ResFiles::CreateDirectoryFromFilePath(targetfile_tmp);
  m_attempt = std::make_unique<Attempt>(*this, pump);
}

void file_wwwloader::CheckAttempt() {
  const HttpStream::State state = m_attempt->stream.Poll();
  if (state == HttpStream::State::Running) return;
  if (state != HttpStream::State::Ended) m_attempt->stream.ThrowFailure();
  if (m_attempt->digest.Finish() != filemd5) {
    failure = "the bytes that came are not those of its digest";
    return EndAttempt(errcode::md5_verify_failed);
  }
  ResFiles::fmove(targetfile_tmp, targetfile);
  DigestCheck::Vouch(targetfile, filemd5);
  // With the attempt gone, destroy returns early and removes nothing.
  m_attempt.reset();
  EndAttempt(errcode::none);
}

void file_wwwloader::EndAttempt(errcode result) {
  destroy();
  if (result != errcode::none && trycount > 0) {
    // No thread sleeps here: update returns at once until this time has passed.
    m_retryTime = std::chrono::steady_clock::now() + kRetryPause;
    return;
  }
  // Stored before isDone, which tells other threads that the result is final.
  berror = result;
  isDone = true;
}

void file_wwwloader::destroy() {
  if (!m_attempt) return;
  m_attempt.reset();
  std::error_code ignored;
  std::filesystem::remove(targetfile_tmp, ignored);
}

}  // namespace kelm
