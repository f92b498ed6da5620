/*
 * Holds the one reader in use, starting with a recording reader so that Get has one from the first
 * call.
 */
#include "engine/access/ScreenReader.h"

#include "engine/access/RecordingScreenReader.h"

namespace engine {

namespace {
std::unique_ptr<ScreenReader>& Current() {
  static std::unique_ptr<ScreenReader> reader = std::make_unique<RecordingScreenReader>();
  return reader;
}
}  // namespace

ScreenReader& ScreenReader::Get() {
  return *Current();
}

std::unique_ptr<ScreenReader> ScreenReader::Install(std::unique_ptr<ScreenReader> reader) {
  if (!reader) reader = std::make_unique<RecordingScreenReader>();
  // After the swap the parameter holds the previous reader, whose ownership passes to the caller.
  std::swap(reader, Current());
  return reader;
}

}  // namespace engine
