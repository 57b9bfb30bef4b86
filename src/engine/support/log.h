#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace engine {

enum class Severity { Info, Warning, Error };

/// A world's log, written to standard error. Reach it as `Local<Log>()`.
class Log {
public:
    struct Line {
        Severity severity;
        std::string text;
    };
    /// The host's say over the game's switch.
    enum class Echo { WhenEnabled, Always, Never };

    bool enabled = true;  ///< The game's switch. It silences lines but does not lose them.
    Echo echo = Echo::WhenEnabled;

    void Write(Severity severity, std::string text, bool urgent = false);

    int errorCount() const { return errorCount_; }
    /// The latest lines, oldest first. Errors are kept apart, so that chatter cannot bury them.
    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<std::string>& errors() const { return errors_; }
    void Clear();

private:
    int errorCount_ = 0;
    std::vector<Line> lines_;
    std::vector<std::string> errors_;
};

/// Writes to the current world's log, or straight to standard error outside a world.
void WriteLog(Severity severity, std::string text, bool urgent = false);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// An error that the player must hear of, such as a damaged save or install. It is printed even
/// while the game has switched the log off.
template <class... Args>
void Alert(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Error, fmt::format(format, std::forward<Args>(args)...), true);
}

/// Logs the exception that is being handled.
void LogCaught(const char* where);

/// Runs `action`; an exception that leaves it is logged and goes no further.
template <class F>
void Guarded(const char* where, F&& action) {
    try {
        action();
    } catch (...) {
        LogCaught(where);
    }
}

}  // namespace engine
