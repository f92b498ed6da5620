/*
 * Hands each line to the installed sink or, without one, prints it to standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

Log::Sink Log::sink_;

void Log::Write(LogLevel level, std::string_view message) {
  if (sink_) {
    sink_(level, message);
    return;
  }
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // The precision bounds the read, as a string_view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(sink_);
  sink_ = std::move(sink);
  return previous;
}

}  // namespace engine
