#pragma once

#include "engine/core/Log.h"

namespace artgen {

// Counts the errors logged while it lives; every line still reaches the sink that was set before
// (or standard error).
class LogCounter {
 public:
  LogCounter();
  ~LogCounter();
  LogCounter(const LogCounter&) = delete;
  LogCounter& operator=(const LogCounter&) = delete;

  int Errors() const { return errors_; }

 private:
  engine::Log::Sink previous_;
  int errors_ = 0;
};

}  // namespace artgen
