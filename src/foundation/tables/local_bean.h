#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

/// A moment without a time zone.
struct DateTime {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksAt1970 = 621'355'968'000'000'000;

    /// From milliseconds since 1970-01-01. Throws `std::out_of_range` outside the years 1 to 9999.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    friend bool operator==(const DateTime&, const DateTime&) = default;

    std::int64_t ticks = 0;  ///< Units of 100 ns since the start of the year 1.
};

/// The base of a config table's row, which is its own cursor while it is read. Every reader throws
/// `std::out_of_range` when the bytes run out or a length makes no sense.
class LocalBean {
public:
    using Int = int;
    using Float = float;
    using Text = std::string;

    /// Reads the row that begins at `startPos`, and returns where it ends.
    std::size_t readFromBytes(std::string_view bytes, std::size_t startPos);
    /// The length that the file gives for the row. Reading does not depend on it.
    int getLength() const { return messageLength; }

protected:
    ~LocalBean() = default;

    /// Reads the columns in their order.
    virtual void readImpl() = 0;

    void readBytes(std::span<char> datas);
    std::int16_t readShort();
    int readInt();
    std::int64_t readLong();
    float readFloat();
    double readDouble();
    /// Two bytes, of which only the value 1 is true.
    bool readBool() { return readShort() == 1; }
    DateTime readDate() { return DateTime::FromUnixMilliseconds(readLong()); }
    std::string readLocalString();
    std::string readCommonString() { return readLocalString(); }
    static std::string toCommonString(std::string key) { return key; }

    void Read(Int& cell) { cell = readInt(); }
    void Read(Float& cell) { cell = readFloat(); }
    void Read(Text& cell) { cell = readLocalString(); }

private:
    std::string_view Take(std::size_t count);

    std::string_view raws;  ///< Empty once the row is read.
    std::size_t position = 0;
    std::int16_t messageLength = 0;
};

}  // namespace game
