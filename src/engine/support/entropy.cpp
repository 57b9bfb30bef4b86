/*
 * Supplies random bytes, GUIDs and the time from OpenSSL and the system clock or, once seeded,
 * from a repeatable generator and a counted clock. Random requests all go through Fill and time
 * readings through UnixMilliseconds, so these two alone check which source is in use. Seeded
 * requests share one generator, so a run repeats only if they come in the same order and sizes.
 */
#include "engine/support/entropy.h"

#include <openssl/rand.h>

#include <chrono>
#include <limits>
#include <stdexcept>

namespace engine {

void Entropy::Seed(std::uint64_t seed) {
    constexpr std::int64_t kNewYear2025 = 1'735'689'600'000;
    constexpr std::uint64_t kYear = 365ull * 24 * 60 * 60 * 1000;
    seeded_.emplace(seed);
    // The first draw picks the starting moment, within 365 days of the start of 2025.
    startMilliseconds_ = kNewYear2025 + static_cast<std::int64_t>(seeded_->Bits() % kYear);
    elapsed_ = 0;
}

void Entropy::Fill(std::span<std::uint8_t> bytes) {
    if (seeded_) {
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(seeded_->Bits());
    } else if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system gives no random bytes");
    }
}

std::uint64_t Entropy::Bits() {
    std::array<std::uint8_t, 8> bytes;
    Fill(bytes);
    std::uint64_t bits = 0;
    for (const std::uint8_t byte : bytes) bits = bits << 8 | byte;
    return bits;
}

Entropy::Guid Entropy::NewGuid() {
    Guid guid;
    Fill(guid);
    // The standard byte form keeps the first three groups little-endian, so the version (4,
    // random) is the high nibble of byte 7.
    guid[7] = (guid[7] & 0x0f) | 0x40;
    // The top two bits become 10, the standard variant, so this byte lies in 0x80..0xbf.
    guid[8] = (guid[8] & 0x3f) | 0x80;
    return guid;
}

std::int64_t Entropy::UnixMilliseconds() const {
    using namespace std::chrono;
    if (seeded_) return startMilliseconds_ + static_cast<std::int64_t>(elapsed_ * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Entropy::TickCount() const {
    // Keeping the low 31 bits rules out a negative result; the count wraps after about 24.8 days.
    return static_cast<int>(UnixMilliseconds() & std::numeric_limits<int>::max());
}

}  // namespace engine
