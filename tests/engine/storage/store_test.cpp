/*
 * Tests how the preference store keeps its data through failed writes, damaged files and abrupt
 * ends. Changes collect in memory and reach an SQLite file and its write-ahead log on `Commit`; a
 * failed commit keeps them for the next one. `FullDisk` makes writes fail through a process limit,
 * and `CopySave` takes the files of a store that is still open. Most tests then open a store on
 * the result and compare values, reported errors and the files set aside.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// A file that can't be opened gives an empty string, just as an empty file does.
std::string Contents(const std::string& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// While it lasts, no file can grow past `largest` bytes: by default, none can take another byte.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which would end the process by default. Ignoring the
    // signal first turns such a write into an ordinary error.
    explicit FullDisk(rlim_t largest = 0) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without privileges.
        const rlimit full{largest, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit is lifted before the handler returns, so there is no moment when a write could
        // kill the process. Both settings cover the whole process, so this object should live just
        // as long as the failing step.
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_;
};

/// Copies the files of a save that is in use, as a kill would leave them. The index of the log is
/// rebuilt from the log.
void CopySave(const std::string& from, const std::string& to) {
    for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal"}) {
        // A missing log is no error here. The error code also hides a target that already exists,
        // which `copy_file` won't overwrite, so the destination must start without these files.
        std::error_code absent;
        fs::copy_file(fs::path(from) / name, fs::path(to) / name, absent);
    }
}

/// How the disk takes a frame's commit.
enum class Disk {
    Sound,
    Full,
    /// The file is scribbled over first. The store finds that out when it next opens the file,
    /// which it does after a failed commit.
    Scribbled,
};

/// One frame's changes: "k=1" sets k, "-k" removes it, "*" removes everything.
struct Frame {
    const char* changes;
    Disk disk = Disk::Sound;
};

// Words are applied from left to right, so "* b=2" wipes first and then sets b. Keys are one
// character long, and the number starts at the third.
void Change(Store& prefs, std::string_view changes) {
    std::istringstream words{std::string(changes)};
    for (std::string word; words >> word;) {
        if (word == "*") {
            prefs.RemoveAll();
        } else if (word[0] == '-') {
            prefs.Remove(word.substr(1));
        } else {
            prefs.SetInt(word.substr(0, 1), std::stoi(word.substr(2)));
        }
    }
}

/// The keys a to d, in the form that `Change` takes.
std::string Held(const Store& prefs) {
    std::string held;
    for (const char* key : {"a", "b", "c", "d"}) {
        if (!prefs.Has(key)) continue;
        held += fmt::format("{}{}={}", held.empty() ? "" : " ", key, prefs.GetInt(key));
    }
    return held;
}

class StoreFile : public EngineTest {
protected:
    void Reopen() {
        // The old store must be closed first, because a second store on the same folder is
        // refused.
        prefs.reset();
        prefs.emplace(folder.path());
    }

    TempFolder folder;
    const std::string file = folder.path() + "/prefs.sqlite3";
    // Declared after the folder, so the store is built once the folder exists and is closed before
    // the folder goes.
    std::optional<Store> prefs{folder.path()};
};

TEST_F(StoreFile, CommittedValuesComeBackWithTheirTypes) {
    // The `s` suffix keeps the zero byte inside the string; a plain literal would be cut off
    // there.
    const std::string awkward = "'); DROP TABLE prefs;\0\xff"s;
    prefs->SetInt("int", -7);
    prefs->SetFloat("float", 2);
    prefs->SetString("digits", "12");
    prefs->SetString("empty", "");
    prefs->SetString(awkward, awkward);
    ASSERT_TRUE(prefs->Commit());
    // Never committed, so after the reopen the value is -7 again: closing a store does not save
    // pending changes.
    prefs->SetInt("int", 8);
    Reopen();

    EXPECT_EQ(prefs->GetInt("int"), -7);
    EXPECT_EQ(prefs->GetFloat("float"), 2);
    // A whole number saved as a float is still not an int, so the default comes back. The same
    // goes for digits saved as text.
    EXPECT_EQ(prefs->GetInt("float", -1), -1);
    EXPECT_EQ(prefs->GetString("digits"), "12");
    EXPECT_EQ(prefs->GetInt("digits", -1), -1);
    EXPECT_EQ(prefs->GetString("empty", "absent"), "");
    EXPECT_EQ(prefs->GetString(awkward), awkward);
    // Saves from other builds are read from this table.
    EXPECT_THAT(Contents(file), HasSubstr("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"));
}

TEST_F(StoreFile, RemovalsReachTheFile) {
    for (const char* key : {"a", "b"}) prefs->SetInt(key, 1);
    prefs->Commit();
    prefs->Remove("a");
    prefs->Commit();
    Reopen();
    EXPECT_FALSE(prefs->Has("a"));
    EXPECT_TRUE(prefs->Has("b"));

    // The wipe and the new key share one commit, and the wipe must not take the key that was set
    // after it.
    prefs->RemoveAll();
    prefs->SetInt("c", 1);
    prefs->Commit();
    Reopen();
    EXPECT_FALSE(prefs->Has("b"));
    EXPECT_TRUE(prefs->Has("c"));
}

TEST_F(StoreFile, AReopenFindsWhatTheCommitsLeft) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        const char* held;
    };
    // In "a failed frame", setting b and removing a fail on disk but stay pending, so the next
    // commit writes them together with c and leaves "b=1 c=1". In the last case the file itself is
    // ruined, and a=1, committed earlier, must be written again from memory.
    const Case cases[] = {
        {"a wipe, then two frames", {{"a=1 b=1"}, {"*"}, {"c=1"}, {"d=1"}}, "c=1 d=1"},
        {"a wipe alone", {{"a=1"}, {"*"}}, ""},
        {"a wipe and changes in one frame", {{"a=1 b=1"}, {"* b=2 c=2"}}, "b=2 c=2"},
        {"a failed frame", {{"a=1"}, {"b=1 -a", Disk::Full}, {"c=1"}}, "b=1 c=1"},
        {"a failed wipe", {{"a=1 b=1"}, {"* a=2", Disk::Full}, {"c=1"}}, "a=2 c=1"},
        // Each failure is reported again once a commit has gone through between them.
        {"two failures apart",
         {{"a=1"}, {"b=1", Disk::Full}, {"c=1"}, {"d=1", Disk::Full}, {""}},
         "a=1 b=1 c=1 d=1"},
        {"a file lost after a failure",
         {{"a=1"}, {"b=1", Disk::Full}, {"", Disk::Scribbled}},
         "a=1 b=1"},
    };
    for (const auto& [name, frames, held] : cases) {
        SCOPED_TRACE(name);
        const TempFolder scratch;
        std::optional<Store> saved(scratch.path());
        std::size_t reports = 0;
        for (const Frame& frame : frames) {
            Change(*saved, frame.changes);
            if (frame.disk == Disk::Full) {
                const FullDisk full;
                EXPECT_FALSE(saved->Commit());
            } else {
                if (frame.disk == Disk::Scribbled) scratch.Write("prefs.sqlite3", "no save at all");
                EXPECT_TRUE(saved->Commit());
            }
            // A full disk and a scribbled file each cause one report, even though the commit onto
            // the scribbled file succeeds.
            if (frame.disk != Disk::Sound) ++reports;
        }
        EXPECT_EQ(TakeErrors().size(), reports);
        // Checked twice: first what the running store believes, then what a fresh one reads from
        // disk.
        EXPECT_EQ(Held(*saved), held);
        saved.reset();
        saved.emplace(scratch.path());
        EXPECT_EQ(Held(*saved), held);
    }
}

TEST_F(StoreFile, ACommitThatTheDiskCutsShortLeavesNoneOfIt) {
    std::set<std::string> outcomes;
    // From no room at all to room for several pages more in the log.
    for (rlim_t room = 0; room <= 16384; room += 1024) {
        const TempFolder scratch;
        std::optional<Store> saved(scratch.path());
        Change(*saved, "a=1 b=1 c=1");
        saved->Commit();
        Change(*saved, "a=2 b=2 c=2");
        {
            // The log exists at this point because the store is still open after its first commit.
            const FullDisk full(fs::file_size(scratch.path() + "/prefs.sqlite3-wal") + room);
            saved->Commit();
        }
        TakeErrors();  // How a failure is reported is tried below.
        saved.reset();
        saved.emplace(scratch.path());
        outcomes.insert(Held(*saved));
    }
    // The set must hold exactly the old and the new state. A partly applied commit, such as "a=2
    // b=1 c=1", would add a third entry, and the presence of both shows that the range of room
    // covers failure and success.
    EXPECT_THAT(outcomes, ElementsAre("a=1 b=1 c=1", "a=2 b=2 c=2"));
}

TEST_F(StoreFile, AFailedCommitIsReportedOnceAndItsChangesWaitForTheNext) {
    prefs->SetInt("kept", 1);
    prefs->Commit();
    prefs->SetInt("late", 2);
    bool committed = false;
    {
        const FullDisk full;
        // `|=` does not short-circuit, so all three commits are tried, and they still produce just
        // one report.
        for (int tries = 0; tries < 3; ++tries) committed |= prefs->Commit();
    }
    EXPECT_FALSE(committed);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));
    EXPECT_TRUE(prefs->Commit());
    Reopen();
    EXPECT_EQ(prefs->GetInt("kept"), 1);
    EXPECT_EQ(prefs->GetInt("late"), 2);
}

TEST_F(StoreFile, ASaveOnAFullDiskIsStillRead) {
    // Signs that mean something in a link to a file are plain in a folder's name.
    for (const std::string& where : {folder.path(), folder.path() + "/50% #1?"}) {
        prefs.emplace(where);
        prefs->SetInt("gold", 5);
        prefs->Commit();
        // Closing the store leaves the value in the main file, so the save can be read later
        // without writing anything.
        prefs.reset();
        {
            // The disk is full only while the store opens. That is reported as an error but does
            // not stop the reading.
            const FullDisk full;
            prefs.emplace(where);
        }
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
        EXPECT_EQ(prefs->GetInt("gold"), 5) << where;
    }
}

TEST_F(StoreFile, ASaveThatCannotBeOpenedOrReadWholeIsRefused) {
    prefs->SetInt("gold", 5);
    prefs->Commit();
    const TempFolder copy;
    CopySave(folder.path(), copy.path());  // The gold is only in the log, which a reader needs.
    const FullDisk full;
    // With no room to rebuild the log's index, the committed gold can't be seen. Opening must
    // throw and name the file rather than present a save that lacks it.
    EXPECT_THAT(
        [&] { Store refused(copy.path()); },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr(copy.path() + "/prefs.sqlite3")));
}

TEST_F(StoreFile, ADamagedFileIsKeptAsideUntouched) {
    // 500 values of 50 characters take up at least 25,000 bytes, so the range overwritten below,
    // from 4096 to 12288, lies inside the file.
    for (int i = 0; i < 500; ++i) prefs->SetString(std::to_string(i), std::string(50, 'x'));
    prefs->Commit();
    prefs.reset();
    const std::string sound = Contents(file);
    const std::string scribbled = std::string(sound).replace(4096, 8192, 8192, '\x7f');

    int number = 0;
    // Three kinds of damage: no database header, a file cut short, and a sound beginning followed
    // by ruined pages.
    for (const std::string& damaged : {"no database at all"s, sound.substr(0, 6000), scribbled}) {
        prefs.reset();
        folder.Write("prefs.sqlite3", damaged);
        Reopen();
        // The number rises with each damaged file, so an earlier one set aside is not overwritten.
        const std::string aside = fmt::format("{}.damaged-{}", file, ++number);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside)));
        // Comparing inside `EXPECT_TRUE` keeps a failure from printing the whole files.
        EXPECT_TRUE(Contents(aside) == damaged) << number;
        EXPECT_FALSE(prefs->Has("1"));
        prefs->SetInt("fresh", 1);
        EXPECT_TRUE(prefs->Commit());
    }
}

TEST_F(StoreFile, ADamagedFileTakesItsLogAside) {
    for (int i = 0; i < 500; ++i) prefs->SetString(std::to_string(i), std::string(50, 'x'));
    prefs->Commit();
    // The reopen moves the 500 rows into the main file, so the log then holds just the change that
    // follows.
    Reopen();
    prefs->SetString("499", "the log holds this");
    prefs->Commit();
    const TempFolder copy;
    CopySave(folder.path(), copy.path());
    const std::string damaged = copy.path() + "/prefs.sqlite3";
    const std::string scribbled = Contents(damaged).replace(4096, 8192, 8192, '\x7f');
    copy.Write("prefs.sqlite3", scribbled);
    // Read before the store opens, since opening moves the log away from this path.
    const std::string log = Contents(damaged + "-wal");

    const Store fresh(copy.path());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(damaged + ".damaged-1")));
    // Were the old log left beside the new file, its rows could be taken for part of the new save.
    EXPECT_FALSE(fresh.Has("499"));
    EXPECT_TRUE(Contents(damaged + ".damaged-1") == scribbled);
    EXPECT_TRUE(Contents(damaged + ".damaged-1-wal") == log);
}

TEST_F(StoreFile, ASecondStoreOnTheFolderIsRefused) {
    EXPECT_THAT([&] { Store second(folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(folder.path())));
}

TEST_F(StoreFile, AFolderThatCannotBeMadeYetLosesNothing) {
    folder.Write("blocked", "a file");
    // The parent path is a plain file, so the folder can't be created. The constructor accepts
    // that, the values are served from memory, and the first commit after the obstacle is gone
    // writes them.
    Store blocked(folder.path() + "/blocked/save");
    blocked.SetInt("gold", 5);
    EXPECT_FALSE(blocked.Commit());
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(blocked.GetInt("gold"), 5);
    fs::remove(folder.path() + "/blocked");
    EXPECT_TRUE(blocked.Commit());
}

using WorldSave = EngineTest;

TEST_F(WorldSave, AFrameAPauseAndAQuitEachLeaveTheirChangesOnDisk) {
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"frame", [&] { Step(); }},
        {"pause", [&] { world->SetPaused(true); }},
        {"quit", [&] { world->Quit(); }},
    };
    for (const auto& [moment, reach] : moments) {
        store->SetInt(moment, 1);
        reach();
        const TempFolder copy;
        // Copied while the world's store is still open, so the change must already have been
        // committed at that moment and can't owe its presence to a later close.
        CopySave(save.path(), copy.path());
        EXPECT_TRUE(Store(copy.path()).Has(moment)) << moment;
    }
}

}  // namespace
}  // namespace engine
