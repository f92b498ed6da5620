/*
 * Stores each content problem and logs it as one line of file, field if given, and message.
 */
#include "engine/content/ContentProblems.h"

#include "engine/core/Log.h"

namespace engine {

std::string ContentProblem::ToString() const {
  if (field.empty()) return Log::Concat(file, ": ", message);
  return Log::Concat(file, ": ", field, ": ", message);
}

void ContentProblems::Add(std::string file, std::string field, std::string message) {
  problems_.push_back({std::move(file), std::move(field), std::move(message)});
  // Logs the stored entry, as the arguments have been moved from.
  Log::Error(problems_.back().ToString());
}

}  // namespace engine
