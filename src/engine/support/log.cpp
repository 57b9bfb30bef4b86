/*
 * Prints log lines to standard error and keeps the recent ones in memory. WriteLog hands a line to
 * the world's Log, whose switches decide on printing alone: the line is stored either way. Errors
 * are also counted and stored in a second list.
 */
#include "engine/support/log.h"

#include <cstdio>
#include <exception>

#include "engine/support/local.h"

namespace engine {
namespace {

void Print(Severity severity, const std::string& text) {
    constexpr const char* kLabels[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", kLabels[static_cast<int>(severity)], text.c_str());
}

template <class T>
void Remember(std::vector<T>& recent, T item) {
    constexpr std::size_t kMostKept = 512;
    // At 512 items the oldest 256 go at once, so the costly shift comes once in 256 writes.
    if (recent.size() == kMostKept) recent.erase(recent.begin(), recent.begin() + kMostKept / 2);
    recent.push_back(std::move(item));
}

}  // namespace

void Log::Write(Severity severity, std::string text, bool urgent) {
    if (echo == Echo::Always || (echo == Echo::WhenEnabled && (enabled || urgent))) {
        Print(severity, text);
    }
    if (severity == Severity::Error) {
        ++errorCount_;
        Remember(errors_, text);
    }
    Remember(lines_, {severity, std::move(text)});
}

void Log::Clear() {
    errorCount_ = 0;
    lines_.clear();
    errors_.clear();
}

void WriteLog(Severity severity, std::string text, bool urgent) {
    // FindLocal never creates a Log, so until one has been made, lines are printed and not kept.
    if (Log* log = FindLocal<Log>()) {
        log->Write(severity, std::move(text), urgent);
    } else {
        Print(severity, text);
    }
}

void LogCaught(const char* where) {
    try {
        // Rethrows the current exception to learn its type, so this must run inside a catch
        // handler; elsewhere it ends the program.
        throw;
    } catch (const std::exception& error) {
        LogError("exception in {}: {}", where, error.what());
    } catch (...) {
        LogError("exception in {}", where);
    }
}

}  // namespace engine
