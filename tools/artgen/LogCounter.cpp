/*
 * Counts the errors logged during its lifetime by putting its own sink in front of the current
 * one, and passes messages on or prints them to stderr.
 */
#include "artgen/LogCounter.h"

#include <cstdio>

namespace artgen {

LogCounter::LogCounter() {
  previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::Error) ++errors_;
    if (previous_) {
      previous_(level, message);
      return;
    }
    const char* prefix = level == engine::LogLevel::Error     ? "error: "
                         : level == engine::LogLevel::Warning ? "warning: "
                                                              : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
  });
}

LogCounter::~LogCounter() {
  // The sink holds `this`, so it must be replaced before the object goes.
  engine::Log::SetSink(std::move(previous_));
}

}  // namespace artgen
