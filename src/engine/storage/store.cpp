/*
 * Keeps preferences in memory and writes the changed ones to an SQLite file in a locked folder.
 * Reads are answered from `State::values`; setters change that map and note the keys, and `Commit`
 * writes those in one transaction. After a failed write the database is closed but the notes stay,
 * so the next commit opens it again and retries. A damaged file is renamed and replaced, whereas
 * one that merely cannot be opened is read without writing, or makes the constructor throw.
 */
#include "engine/storage/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <variant>

#include "engine/support/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite3";
constexpr const char* kLogSuffix = "-wal";
constexpr const char* kCompanionSuffixes[] = {kLogSuffix, "-shm"};

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct SqlError : std::runtime_error {
    SqlError(int code, const char* message) : std::runtime_error(message), code(code) {}
    /// A plain SQL error means that the file's table is not the one the statements expect.
    bool damaged() const {
        // Other codes, such as a busy or unopenable file, say nothing against its contents, so
        // `State::Open` passes them on and leaves the file in place.
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }
    int code;
};

/// The one table of a store file. Every operation throws `SqlError`.
class Database {
public:
    /// Reads a file without touching its folder, and so without what its log may hold.
    static Values Peek(const fs::path& file) {
        std::string uri = "file:";
        // Each byte is escaped, so that "?", "#" or "%" in a path is not read as part of the URI's
        // syntax: "a?" becomes "%61%3F".
        for (const unsigned char each : file.string()) uri += fmt::format("%{:02X}", each);
        return Database(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
    }

    explicit Database(const fs::path& file)
        : Database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        // Until the file has proved sound, closing it must not write to it.
        sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Comes before the statements that may write to the file. When a check throws, the
        // delegated constructor has already finished, so the handle is still closed.
        CheckIntegrity();
        Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        // Only compiles the statement, which fails with a plain SQL error if an existing table
        // lacks one of these columns.
        Prepare("SELECT key, value FROM prefs");
        Run("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
        sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    void Run(const char* sql) {
        Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
    }

    Values ReadAll() {
        Values values;
        const Statement select = Prepare("SELECT key, value FROM prefs");
        // An error in the middle throws, so a caller does not get part of the values as if they
        // were all.
        while (Check(sqlite3_step(select.get())) == SQLITE_ROW) {
            values[TextAt(select, 0)] = ValueAt(select, 1);
        }
        return values;
    }

    void Put(const std::string& key, const Value& value) {
        const Statement insert = Prepare("INSERT OR REPLACE INTO prefs VALUES(?1, ?2)");
        Bind(insert, 1, key);
        // The type held picks the `Bind` overload. The `value` column has no declared type and
        // stores what it is given, so 1.0f stays a real and `ValueAt` returns a float again.
        std::visit([&](const auto& held) { Bind(insert, 2, held); }, value);
        Check(sqlite3_step(insert.get()));
    }

    void Erase(const std::string& key) {
        const Statement erase = Prepare("DELETE FROM prefs WHERE key = ?1");
        Bind(erase, 1, key);
        Check(sqlite3_step(erase.get()));
    }

private:
    struct Closer {
        void operator()(sqlite3* handle) const { sqlite3_close(handle); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    Database(const std::string& name, int flags) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        // Taken over before the check, because SQLite usually gives a handle even when opening
        // fails. It holds the error message and must be closed.
        handle_.reset(opened);
        Check(code);
    }

    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        throw SqlError(code, sqlite3_errmsg(handle_.get()));
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    void CheckIntegrity() {
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        Check(sqlite3_step(check.get()));
        // A sound file yields the single row "ok"; otherwise the row describes a problem.
        if (TextAt(check, 0) != "ok") throw SqlError(SQLITE_CORRUPT, "failed its integrity check");
    }

    void Bind(const Statement& to, int place, int value) {
        Check(sqlite3_bind_int(to.get(), place, value));
    }
    void Bind(const Statement& to, int place, float value) {
        // Every float fits exactly in a double, so the way through the file changes no value.
        Check(sqlite3_bind_double(to.get(), place, value));
    }
    void Bind(const Statement& to, int place, const std::string& value) {
        // `SQLITE_STATIC` means that SQLite makes no copy, so the string must live until the
        // statement has run. The explicit length keeps NUL bytes inside it.
        Check(sqlite3_bind_text64(to.get(), place, value.data(), value.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));
    }

    static std::string TextAt(const Statement& row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        // The length is asked after the text, since fetching the text may convert the value. NULL
        // becomes an empty string.
        return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
    }
    static Value ValueAt(const Statement& row, int column) {
        switch (sqlite3_column_type(row.get(), column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
            default: return TextAt(row, column);
        }
    }

    std::unique_ptr<sqlite3, Closer> handle_;
};

/// Holds the save folder against other stores. The system lets go of it when the process dies.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        // Closing the descriptor also gives up the lock.
        if (descriptor_ >= 0) close(descriptor_);
    }

    /// False when another store has the folder. One that cannot be locked at all counts as free.
    bool Take(const fs::path& folder) {
        // Opened once and kept even if the lock is refused, so a later call tries again on the
        // same descriptor. Taking a lock that is already held succeeds.
        if (descriptor_ < 0) descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 ||
               errno != EWOULDBLOCK;
    }

private:
    int descriptor_ = -1;
};

bool HasBytes(const fs::path& file) {
    std::error_code absent;
    // On an error the size is the largest possible number, which is above 0, so the error code
    // must be looked at too.
    return fs::file_size(file, absent) > 0 && !absent;
}

/// The values of a file that cannot be opened for writing. Throws unless they are surely all there,
/// since a game played on from less would later write over progress that is only out of reach.
Values ReadUnwritable(const fs::path& file, std::string_view reason) {
    if (!HasBytes(file)) return {};
    try {
        // A log with bytes in it may hold commits that the main file lacks, and `Peek` would miss
        // them; that case goes on to the throw.
        if (!HasBytes(file.string() + kLogSuffix)) return Database::Peek(file);
    } catch (const SqlError&) {
        // The first failure says more.
    }
    throw std::runtime_error(
        fmt::format("Cannot open the save file {}: {}", file.string(), reason));
}

/// Renames a store file and its companions to a name that nothing has yet, and returns that.
fs::path SetAside(const fs::path& file) {
    fs::path aside;
    // Tries "prefs.sqlite3.damaged-1", then "-2" and so on. The empty path makes the first turn
    // happen.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside);
    for (const char* suffix : kCompanionSuffixes) {
        std::error_code absent;
        // The log must go along, or the new file of the old name would find it beside itself. A
        // companion that does not exist is no error.
        fs::rename(file.string() + suffix, aside.string() + suffix, absent);
    }
    return aside;
}

}  // namespace

// The working copy behind a `Store`. `values` is what the game sees, while `changed` and `cleared`
// together describe how the file differs from it.
struct Store::State {
    fs::path folder;
    FolderLock lock;
    std::unique_ptr<Database> database;  ///< None after a failure, until a commit opens it again.
    Values values;
    // A key that is listed here but missing from `values` was removed, and `Write` deletes its
    // row.
    std::set<std::string> changed;
    bool cleared = false;  ///< The file is to be emptied before `changed` is written.
    bool failing = false;  ///< A failure has been reported, and no commit has succeeded since.

    fs::path file() const { return folder / kFileName; }

    bool Lock() {
        std::error_code reportedByOpen;
        fs::create_directories(folder, reportedByOpen);
        return lock.Take(folder);
    }

    void Open() {
        try {
            database = std::make_unique<Database>(file());
        } catch (const SqlError& error) {
            if (!error.damaged()) throw;
            const fs::path aside = SetAside(file());
            Alert("The save file was damaged ({}). It is kept as {}; a new one was started.",
                  error.what(), aside.string());
            database = std::make_unique<Database>(file());
            // The new file is empty, so everything in memory has to be written again. In the
            // constructor nothing has been read yet, and this adds no keys.
            for (const auto& [key, value] : values) changed.insert(key);
        }
    }

    void Write() {
        if (!database) {
            if (!Lock()) throw std::runtime_error("another copy of the game has the folder");
            Open();
        }
        // Asks for the write lock at the start, so that a busy file fails before anything is
        // changed.
        database->Run("BEGIN IMMEDIATE");
        // The table is emptied before the puts, so values set after a `RemoveAll` survive it.
        if (cleared) database->Run("DELETE FROM prefs");
        for (const std::string& key : changed) {
            if (const auto found = values.find(key); found != values.end()) {
                database->Put(key, found->second);
            } else {
                database->Erase(key);
            }
        }
        database->Run("COMMIT");
    }

    void Fail(const std::exception& error) {
        database.reset();  // Closing rolls an open transaction back.
        // One alert for a run of failures, since a commit may be tried in every frame.
        if (!failing) Alert("Cannot write the save file {}: {}", file().string(), error.what());
        failing = true;
    }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        // A value of another type also gives null: an int read through `GetFloat` yields the
        // fallback.
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(std::string_view key, Value value) {
        const auto [entry, added] = values.try_emplace(std::string(key));
        // A new entry starts as the int 0, so without `added` a first `SetInt` of 0 would look
        // unchanged and would not be saved. Equal values are skipped to spare the file a write.
        if (!added && entry->second == value) return;
        entry->second = std::move(value);
        changed.insert(entry->first);
    }
};

Store::Store(const std::string& folder) : state_(std::make_unique<State>()) {
    state_->folder = folder;
    if (!state_->Lock()) {
        throw std::runtime_error("Another copy of the game is using the save folder " + folder);
    }
    try {
        state_->Open();
        state_->values = state_->database->ReadAll();
    } catch (const std::exception& error) {
        // If this throws, the constructor fails and no store exists. Otherwise the game goes on
        // with the values read, and a later commit tries to open the file for writing.
        state_->values = ReadUnwritable(state_->file(), error.what());
        state_->Fail(error);
    }
}

// Does not commit: changes made since the last successful commit are lost.
Store::~Store() = default;

bool Store::Has(std::string_view key) const { return state_->values.contains(key); }

int Store::GetInt(std::string_view key, int fallback) const {
    const int* value = state_->Find<int>(key);
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const float* value = state_->Find<float>(key);
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = state_->Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) { state_->Set(key, value); }

void Store::SetFloat(std::string_view key, float value) { state_->Set(key, value); }

void Store::SetString(std::string_view key, std::string_view value) {
    state_->Set(key, std::string(value));
}

void Store::Remove(std::string_view key) {
    // A key that was not there needs no deletion, so it does not cause a write.
    if (state_->values.erase(std::string(key)) > 0) state_->changed.emplace(key);
}

void Store::RemoveAll() {
    state_->values.clear();
    // Emptying the table covers the earlier changes; keys set from now on are noted afresh and
    // written after it.
    state_->changed.clear();
    state_->cleared = true;
}

bool Store::Commit() {
    if (!state_->cleared && state_->changed.empty()) return true;
    try {
        state_->Write();
    } catch (const std::exception& error) {
        state_->Fail(error);
        return false;
    }
    // Reached only when the transaction went through. After a failure the notes stay, and the next
    // call writes them all again.
    state_->changed.clear();
    state_->cleared = false;
    state_->failing = false;
    return true;
}

}  // namespace engine
