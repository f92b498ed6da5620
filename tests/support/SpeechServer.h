#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// A speech-dispatcher server of the test's own: its configuration, socket and logs in a temporary
// folder, and one output module that needs no sound card. The module writes each message it is
// given to a file as "<language>|<text>", so a test reads back what the game said and in which
// language. The server is stopped (by its own process id) when this object goes.
class SpeechServer {
 public:
  SpeechServer();
  ~SpeechServer();
  SpeechServer(const SpeechServer&) = delete;
  SpeechServer& operator=(const SpeechServer&) = delete;

  // Starts the server and waits for its socket; false, with the reason in GetError, when the
  // speech-dispatcher program is missing or does not come up.
  bool Start();
  const std::string& GetError() const { return error_; }
  // The address libspeechd takes (SPEECHD_ADDRESS).
  std::string GetAddress() const;
  // Waits up to `seconds` of real time for a line containing `text`; every line heard so far.
  std::vector<std::string> WaitFor(const std::string& text, double seconds = 10) const;

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  std::string error_;
};
