/*
 * Holds the one current platform, a DesktopPlatform made on first use. Install hands the previous
 * one to its caller, and references from Get last only as long as their object.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/DesktopPlatform.h"

namespace engine {

namespace {
std::unique_ptr<Platform>& Current() {
  static std::unique_ptr<Platform> platform = std::make_unique<DesktopPlatform>();
  return platform;
}
}  // namespace

Platform& Platform::Get() {
  return *Current();
}

std::unique_ptr<Platform> Platform::Install(std::unique_ptr<Platform> platform) {
  // Get dereferences without a check, so null must not be stored.
  if (!platform) platform = std::make_unique<DesktopPlatform>();
  std::swap(platform, Current());
  return platform;
}

}  // namespace engine
