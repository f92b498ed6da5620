/*
 * Runs a private speech-dispatcher whose output module appends what it is given to a text file.
 * The constructor makes the folder, Start writes the configuration into it, forks the server and
 * polls for its socket, and WaitFor polls the text file. `pid_` is above zero exactly while there
 * is a child left to stop and reap, which is what the destructor goes by.
 */
#include "support/SpeechServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

// The languages the game speaks, by speech-dispatcher's codes.
constexpr const char* kCodes[] = {"en", "de", "zh", "ja", "es", "pt"};

// Tries the folders of PATH in order and returns the first executable match, or an empty path.
// With "/a:/b" the first round takes "/a" and moves `start` to 3, the second takes "/b" and moves
// it to 6, past the size of 5, which ends the loop.
std::filesystem::path FindProgram(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t start = 0; start <= dirs.size();) {
    // After the last colon find gives npos, the largest size_t, and min turns that into the end of
    // the string.
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

// The folder differs between distributions; one counts only if it holds the generic module that
// the configuration names.
std::filesystem::path FindModules() {
  for (const char* dir :
       {"/usr/lib/speech-dispatcher-modules", "/usr/lib/x86_64-linux-gnu/speech-dispatcher-modules",
        "/usr/libexec/speech-dispatcher-modules"}) {
    if (std::filesystem::exists(std::filesystem::path(dir) / "sd_generic")) return dir;
  }
  return {};
}

}  // namespace

SpeechServer::SpeechServer() {
  static int made = 0;
  folder_ = std::filesystem::temp_directory_path() /
            ("vexlane-speech-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  std::filesystem::create_directories(folder_ / "conf" / "modules");
  std::filesystem::create_directories(folder_ / "log");
}

SpeechServer::~SpeechServer() {
  // Waiting after the signal reaps the child and makes sure it has stopped writing before its
  // folder is deleted.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
}

std::string SpeechServer::GetAddress() const {
  return "unix_socket:" + (folder_ / "speechd.sock").string();
}

bool SpeechServer::Start() {
  const std::filesystem::path program = FindProgram("speech-dispatcher");
  const std::filesystem::path modules = FindModules();
  if (program.empty() || modules.empty()) {
    error_ =
        "speech-dispatcher and its generic module are not installed (scripts/install-deps installs them)";
    return false;
  }
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the server reads it. The block below does the same for the module's file.
  std::ofstream(folder_ / "conf" / "speechd.conf")
      << "AddModule \"capture\" \"sd_generic\" \"capture.conf\"\n"
         "DefaultModule capture\n"
         // libao falls back to its null output without a
         // sound card; the module only needs it to open.
         "AudioOutputMethod \"libao\"\n";
  {
    std::ofstream module(folder_ / "conf" / "modules" / "capture.conf");
    // The command appends, so spoken.txt keeps the messages of the whole session, not just the
    // last one.
    module << "GenericExecuteSynth \"printf '%s|%s\\\\n' '$LANGUAGE' '$DATA' >> "
           << (folder_ / "spoken.txt").string() << "\"\n";
    for (const char* code : kCodes) {
      module << "AddVoice \"" << code << "\" \"MALE1\" \"" << code << "\"\n";
      module << "GenericLanguage \"" << code << "\" \"" << code << "\" \"utf-8\"\n";
    }
  }
  const std::string conf = (folder_ / "conf").string();
  const std::string socket = (folder_ / "speechd.sock").string();
  const std::string logs = (folder_ / "log").string();
  const std::string pidFile = (folder_ / "speechd.pid").string();
  const std::string modulesDir = modules.string();
  pid_ = ::fork();
  // execl returns only if it fails. The child then leaves through _exit, without running the test
  // program's exit handlers, and the polling below sees a server that stopped.
  if (pid_ == 0) {
    // Its chatter goes to its own file, not the test's output.
    const int out = ::open((folder_ / "log" / "console.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) {
      ::dup2(out, STDOUT_FILENO);
      ::dup2(out, STDERR_FILENO);
    }
    // Single-application mode: it stays our child, so it is stopped by its own id.
    ::execl(program.c_str(), "speech-dispatcher", "-s", "-t", "0", "-C", conf.c_str(), "-m",
            modulesDir.c_str(), "-c", "unix_socket", "-S", socket.c_str(), "-L", logs.c_str(), "-P",
            pidFile.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid_ < 0) {
    error_ = "cannot start speech-dispatcher";
    return false;
  }
  // 200 rounds of 25 ms give the server about five seconds.
  for (int i = 0; i < 200; ++i) {
    if (std::filesystem::exists(socket)) return true;
    int status = 0;
    // With WNOHANG the call returns 0 while the child runs and its id once it has ended, which
    // also reaps it.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // The system may give a reaped id to another process, so the destructor must not signal it.
      pid_ = -1;
      error_ = "speech-dispatcher stopped at once; its log is in " + logs;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  // The child may still be running here; `pid_` is kept so that the destructor stops it.
  error_ = "speech-dispatcher opened no socket";
  return false;
}

// Returns as soon as a line matches, or with whatever was heard when time runs out, so the caller
// still has to look for the text. The file is read at least once, even with zero seconds, and a
// file not yet created counts as no lines.
std::vector<std::string> SpeechServer::WaitFor(const std::string& text, double seconds) const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::vector<std::string> lines;
  for (;;) {
    // Each round reads the file from the top; without this the earlier lines would be repeated.
    lines.clear();
    std::ifstream in(folder_ / "spoken.txt");
    bool found = false;
    for (std::string line; std::getline(in, line);) {
      found = found || line.find(text) != std::string::npos;
      lines.push_back(line);
    }
    if (found || std::chrono::steady_clock::now() >= until) return lines;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
}
