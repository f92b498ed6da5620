#include <cstdio>

int main() {
  std::puts("Vexlane");
  return 0;
}
