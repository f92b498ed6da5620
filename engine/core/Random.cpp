/*
 * Draws repeatable random numbers from four words of state, which Seed fills from one 32-bit value
 * and NextU32 advances by one step per call. Integer and float draws take their bits from NextU32,
 * so what a draw returns depends on the draws made before it.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
// `k` must stay within 1 to 31, since shifting a 32-bit value by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void RandomStream::Seed(uint32_t seed) {
  uint64_t x = seed;
  const uint64_t a = SplitMix(x), b = SplitMix(x);
  state_[0] = static_cast<uint32_t>(a);
  state_[1] = static_cast<uint32_t>(a >> 32);
  state_[2] = static_cast<uint32_t>(b);
  state_[3] = static_cast<uint32_t>(b >> 32);
  // From an all-zero state the xor and rotate steps would yield zero forever.
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

uint32_t RandomStream::NextU32() {
  const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 11);
  return result;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Lemire's multiply-shift with rejection keeps the draw unbiased.
  uint64_t m = static_cast<uint64_t>(NextU32()) * span;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < span) {
    // Equals 2^32 mod span: for span 3 it is 1, so only low == 0 is drawn again.
    const uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      m = static_cast<uint64_t>(NextU32()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(min + static_cast<int64_t>(m >> 32));
}

float RandomStream::Value() {
  // 24 bits fit a float exactly, and dividing by the largest 24-bit value makes 1 reachable.
  return static_cast<float>(NextU32() >> 8) / static_cast<float>(0xFFFFFF);
}

float RandomStream::Range(float min, float max) {
  return min + (max - min) * Value();
}

// Before any seeding the main stream starts from a fixed state.
RandomStream Random::rules_(0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u);
RandomStream Random::presentation_(0x5EED5EEDu);

}  // namespace engine
