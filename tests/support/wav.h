#pragma once

#include <string>

/// A WAV file of that much silence, with a chunk of odd length that a reader has to skip.
inline std::string SilentWav(float seconds) {
    constexpr int kRate = 8000;
    const auto number = [](int value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
        return text;
    };
    const auto chunk = [&](const char* tag, const std::string& body) {
        return tag + number(static_cast<int>(body.size()), 4) + body +
               std::string(body.size() % 2, '\0');
    };
    const std::string monoPcm16 = number(1, 2) + number(1, 2) + number(kRate, 4) +
                                  number(2 * kRate, 4) + number(2, 2) + number(16, 2);
    const std::string samples(2 * static_cast<std::size_t>(seconds * kRate), '\0');
    return chunk("RIFF",
                 "WAVE" + chunk("fmt ", monoPcm16) + chunk("note", "odd") + chunk("data", samples));
}
