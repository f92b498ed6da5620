// Leaks on purpose, once from our own code and once inside D-Bus, so that the test build can show
// that the leak suppressions keep the system library's leaks quiet and still report ours.
#include <dbus/dbus.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

void* volatile kept;

}  // namespace

int main(int argc, char** argv) {
  // A message D-Bus allocates and keeps, as it keeps its connection caches.
  kept = dbus_message_new_signal("/vexlane/Leak", "vexlane.Leak", "Kept");
  kept = nullptr;
  if (argc > 1 && std::strcmp(argv[1], "ours") == 0) {
    auto block = std::make_unique<char[]>(48);
    std::snprintf(block.get(), 48, "%s", "a leak of our own");
    kept = block.release();
    kept = nullptr;
  }
  return 0;
}
