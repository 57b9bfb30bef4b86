#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Contents(const std::string& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// While it lasts, no file can take another byte.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_;
};

class StoreFile : public EngineTest {
protected:
    void Reopen() {
        prefs.reset();
        prefs.emplace(folder.path());
    }

    TempFolder folder;
    const std::string file = folder.path() + "/prefs.sqlite3";
    std::optional<Store> prefs{folder.path()};
};

TEST_F(StoreFile, CommittedValuesComeBackWithTheirTypes) {
    const std::string awkward = "'); DROP TABLE prefs;\0\xff"s;
    prefs->SetInt("int", -7);
    prefs->SetFloat("float", 2);
    prefs->SetString("digits", "12");
    prefs->SetString("empty", "");
    prefs->SetString(awkward, awkward);
    ASSERT_TRUE(prefs->Commit());
    prefs->SetInt("int", 8);
    Reopen();

    EXPECT_EQ(prefs->GetInt("int"), -7);
    EXPECT_EQ(prefs->GetFloat("float"), 2);
    EXPECT_EQ(prefs->GetInt("float", -1), -1);
    EXPECT_EQ(prefs->GetString("digits"), "12");
    EXPECT_EQ(prefs->GetInt("digits", -1), -1);
    EXPECT_EQ(prefs->GetString("empty", "absent"), "");
    EXPECT_EQ(prefs->GetString(awkward), awkward);
}

TEST_F(StoreFile, RemovalsReachTheFile) {
    for (const char* key : {"a", "b"}) prefs->SetInt(key, 1);
    prefs->Commit();
    prefs->Remove("a");
    prefs->Commit();
    Reopen();
    EXPECT_FALSE(prefs->Has("a"));
    EXPECT_TRUE(prefs->Has("b"));

    prefs->RemoveAll();
    prefs->SetInt("c", 1);
    prefs->Commit();
    Reopen();
    EXPECT_FALSE(prefs->Has("b"));
    EXPECT_TRUE(prefs->Has("c"));
}

TEST_F(StoreFile, AFailedCommitIsReportedOnceAndItsChangesWaitForTheNext) {
    prefs->SetInt("kept", 1);
    prefs->Commit();
    prefs->SetInt("late", 2);
    bool committed = false;
    {
        const FullDisk full;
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
    prefs->SetInt("gold", 5);
    prefs->Commit();
    prefs.reset();
    {
        const FullDisk full;
        Reopen();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(prefs->GetInt("gold"), 5);
}

TEST_F(StoreFile, ADamagedFileIsKeptAsideUntouched) {
    for (int i = 0; i < 500; ++i) prefs->SetString(std::to_string(i), std::string(50, 'x'));
    prefs->Commit();
    prefs.reset();
    const std::string sound = Contents(file);
    const std::string scribbled = std::string(sound).replace(4096, 8192, 8192, '\x7f');

    int number = 0;
    for (const std::string& damaged : {"no database at all"s, sound.substr(0, 6000), scribbled}) {
        prefs.reset();
        folder.Write("prefs.sqlite3", damaged);
        Reopen();
        const std::string aside = fmt::format("{}.damaged-{}", file, ++number);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside)));
        EXPECT_TRUE(Contents(aside) == damaged) << number;
        EXPECT_FALSE(prefs->Has("1"));
        prefs->SetInt("fresh", 1);
        EXPECT_TRUE(prefs->Commit());
    }
}

TEST_F(StoreFile, ASecondStoreOnTheFolderIsRefused) {
    EXPECT_THAT([&] { Store second(folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(folder.path())));
}

TEST_F(StoreFile, AFolderThatCannotBeMadeYetLosesNothing) {
    folder.Write("blocked", "a file");
    Store blocked(folder.path() + "/blocked/save");
    blocked.SetInt("gold", 5);
    EXPECT_FALSE(blocked.Commit());
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(blocked.GetInt("gold"), 5);
    fs::remove(folder.path() + "/blocked");
    EXPECT_TRUE(blocked.Commit());
}

}  // namespace
}  // namespace engine
