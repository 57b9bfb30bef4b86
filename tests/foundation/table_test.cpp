/*
 * Checks the binary config tables, from hand-made bytes to the shipped files, and the data modules
 * and language lookup beside them. A table is a four-byte row count followed by rows that are read
 * field by field, big end first. The same bytes go two ways: through Tables, which keeps the whole
 * rows it could read, and through TableFileFault, which names what is wrong or returns an empty
 * string. The fixture restarts the world after writing, so that the tables are read anew.
 */
#include <fstream>

#include "foundation/app/catalog.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/i18n.h"
#include "foundation/prefs/player_data.h"
#include "prototype/stones/map_data.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;

class ConfigTables : public GameTest {
protected:
    /// The point table, read from these bytes in a new world.
    const Role_PosDataModel& Points(std::string_view bytes) {
        content.Write("PackFolder/ZData/Role_PosData.bytes", bytes);
        Restart();
        return Tables().GetRole_PosDataModelInstance();
    }
    /// What a host's check of its install says of these bytes as the point table.
    static std::string Fault(std::string_view bytes) {
        return TableFileFault("PackFolder/ZData/Role_PosData.bytes", bytes);
    }

    // Both rows give a wrong length for themselves, which must not matter.
    const std::string first =
        "\0\0"
        "\0\0\1\2"
        "\0\0051,2"
        "\xff\xff\xff\xff"s;
    // A row holds two bytes for its own length, four for ID, the text Pos and four for
    // cameraCenter. The length in front of a text counts its own two bytes, so it is 5 for the
    // three of "1,2" above and 2 for the empty text here. The ID bytes 0 0 1 2 make 256 + 2 = 258
    // in both rows.
    const std::string second =
        "\x7f\xff"
        "\0\0\1\2"
        "\0\2"
        "\0\0\0\1"s;
};

TEST_F(ConfigTables, HandWrittenBytesAreReadByTheirFields) {
    // What follows the counted rows is not read, even when it would make a whole row.
    const std::string file = "\0\0\0\2"s + first + second + first + "trailing";
    const auto& points = Points(file);
    EXPECT_EQ(Fault(file), "");
    const auto& rows = points.GetAllElements();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tie(rows[0].ID, rows[0].Pos, rows[0].cameraCenter), std::tuple(258, "1,2", -1));
    EXPECT_EQ(std::tie(rows[1].ID, rows[1].Pos, rows[1].cameraCenter), std::tuple(258, "", 1));
    // Both rows have the ID 258; both stay in the list, but the lookup returns the later one.
    EXPECT_EQ(points.GetElementById(258), &rows[1]);
    EXPECT_EQ(points.GetElementById(3), nullptr);
    EXPECT_THAT(LogLines(),
                Contains("LocalModels.ModelImpl.Role_PosDataModelImpl find element Error key = 3"));
}

TEST_F(ConfigTables, EveryTruncationKeepsTheWholeRowsBeforeIt) {
    const std::string file = "\0\0\0\2"s + first + second;
    for (std::size_t size = 1; size < file.size(); ++size) {
        // The first row ends at byte 4 + 15 = 19, so shorter files give no row and the rest, up to
        // 30 of the 31 bytes, give one.
        const std::size_t whole = size >= 4 + first.size();
        EXPECT_EQ(Points(file.substr(0, size)).GetAllElements().size(), whole) << size;
        EXPECT_NE(Fault(file.substr(0, size)), "") << size;
    }
    EXPECT_EQ(Fault(file), "");
    EXPECT_TRUE(Points("").GetAllElements().empty());
    EXPECT_THAT(TakeErrors(), ElementsAre("Config file:PackFolder/ZData/Role_PosData not Find"));
}

TEST_F(ConfigTables, WildCountsAndLengthsEndTheLoad) {
    // The count is all four bytes, signed, and none or fewer reads no row.
    struct Count {
        std::string count;
        std::size_t rows;
        std::string fault;
    };
    for (const auto& [count, rows, fault] :
         {Count{"\x7f\xff\xff\xff"s, 1, "it ends in row 2 of 2147483647"},
          {"\x80\0\0\0"s, 0, "its row count is -2147483648"},
          {"\xff\xff\xff\xff"s, 0, "its row count is -1"},
          {"\xff\xff\0\1"s, 0, "its row count is -65535"}}) {
        // The last case would pass for a count of 1 if only the lower two bytes were read.
        EXPECT_EQ(Points(count + first).GetAllElements().size(), rows) << fault;
        EXPECT_EQ(Fault(count + first), fault);
    }
    struct Case {
        std::string length, fault;
    };
    for (const auto& [length, fault] : {Case{"\0\1"s, "row 2 gives Pos a length of 1"},
                                        {"\0\0"s, "row 2 gives Pos a length of 0"},
                                        {"\x80\0"s, "row 2 gives Pos a length of -32768"},
                                        {"\x7f\xff"s, "it ends in row 2 of 3"}}) {
        // Offset 6 is just past the row's length and ID, where the length of Pos begins. A value
        // below 2 cannot cover its own two bytes, and 32767 runs past the end; either way the good
        // third row is not reached.
        const std::string bad =
            "\0\0\0\3"s + first + std::string(second).replace(6, 2, length) + second;
        EXPECT_EQ(Points(bad).GetAllElements().size(), 1u);
        EXPECT_EQ(Fault(bad), fault);
    }
    EXPECT_EQ(TableFileFault("PackFolder/ZData/Nothing.bytes", ""), "it is no table of the game");
}

TEST_F(ConfigTables, ExportedRowsComeBackUnderTheirExactTextKeys) {
    WriteTable("Weapon_WeaponData", "ID\tAttackSpeed\tEffectAudio\tpower\n7\t0.25\tpäng\t-1.5");
    const auto& weapons = Tables().GetWeapon_WeaponDataModelInstance();
    const Weapon_WeaponData* row = weapons.GetElementById("7");
    ASSERT_TRUE(row);
    EXPECT_EQ(std::tie(row->AttackSpeed, row->EffectAudio, row->power),
              std::tuple(0.25f, "päng", -1.5f));
    // 1 and 5 are the bytes of the texts 7 and päng, in which ä takes two in UTF-8.
    EXPECT_EQ(row->getLength(), 78 + 1 + 5);
    EXPECT_FALSE(weapons.GetElementById("07"));
    EXPECT_EQ(&DataManager::Instance().localDataManager.GetWeapon_WeaponDataModelInstance(),
              &weapons);
    EXPECT_NE(&SingletonSelf<LocalModelManager>::Instance(), &Tables());
}

TEST(RowReaders, ReadFlagsWideNumbersAndDates) {
    struct Row final : LocalBean {
        // The calls have to follow the order of the bytes below, as each reader moves on past what
        // it took.
        void readImpl() override {
            EXPECT_TRUE(readBool());
            EXPECT_FALSE(readBool());
            EXPECT_EQ(readLong(), -2);
            EXPECT_EQ(readDouble(), 1.5);
            EXPECT_EQ(readDate().ticks - DateTime::kTicksAt1970, 864'000'000'000);
            EXPECT_THROW(readDate(), std::out_of_range);
        }
    };
    // A flag takes two bytes, and 1 0 reads as false. The first date is 0x05265c00 = 86,400,000
    // milliseconds, one day after the start of 1970. The second lies beyond the range of dates,
    // yet its eight bytes are consumed, as the final position shows.
    const std::string bytes =
        "\0\0"
        "\0\1"
        "\1\0"
        "\xff\xff\xff\xff\xff\xff\xff\xfe"
        "\x3f\xf8\0\0\0\0\0\0"
        "\0\0\0\0\x05\x26\x5c\0"
        "\x7f\0\0\0\0\0\0\0"s;
    EXPECT_EQ(Row().readFromBytes(bytes, 0), bytes.size());
}

TEST_F(ConfigTables, EveryFileThatAHostRequiresIsShippedWhole) {
    EXPECT_EQ(RequiredTableFiles().size(), 20u);
    for (const std::string& file : RequiredTableFiles()) {
        const std::optional<std::string> path = engine::FindAssetFile(file, "");
        ASSERT_TRUE(path) << file;
        std::ifstream stream(*path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        EXPECT_EQ(TableFileFault(file, bytes), "") << file;
    }
}

struct CountingModule final : DataModule {
    void Init() override { ++inits; }
    int inits = 0;
};

TEST_F(ConfigTables, ADataModuleIsPreparedOnceAtItsFirstRequest) {
    DataManager& data = DataManager::Instance();
    EXPECT_THROW(data.GetDataModule<CountingModule>(), std::out_of_range);
    data.AddDataModule(std::make_unique<CountingModule>());
    const CountingModule* first = &data.GetDataModule<CountingModule>();
    EXPECT_EQ(data.GetDataModule<CountingModule>().inits, 1);
    data.AddDataModule(std::make_unique<CountingModule>());
    EXPECT_NE(&data.GetDataModule<CountingModule>(), first) << "a namesake replaces it";

    // The game's own modules are registered once, however often they are asked for.
    data.Init();
    const MapDataModule& map = data.GetDataModule<MapDataModule>();
    data.Init();
    EXPECT_EQ(&data.GetDataModule<MapDataModule>(), &map);
}

TEST_F(ConfigTables, TheStoredLanguagePicksItsColumn) {
    WriteTable("Z_Language_ComparisonTable",
               "id\tenglish\titalian\tspanish\tarabic\tportuguese\tchinese\tgerman\trussian\t"
               "japanese\tkorean\tfrench\ttraditionalchinese\tturkish\tindia\n"
               "1\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\n2\tonly English");
    EXPECT_EQ(I18n::T(1), "0");
    for (int stored = -1; stored <= 14; ++stored) {
        PlayerData::SetInt("CurrentLanguage", stored);
        // Each cell holds the index of its column, so the text shows which one was picked; -1 and
        // 14 lie outside 0 to 13 and fall back to English.
        EXPECT_EQ(I18n::T(1), std::to_string(stored >= 0 && stored <= 13 ? stored : 0));
    }
    // A cell missing from its row gives an empty text, with no fallback to English.
    EXPECT_EQ(I18n::T(LanguageType::CHINESE, 2), "");
    EXPECT_EQ(I18n::T(999), "无此多语言，请检查一下配置文件 : 999");

    EXPECT_TRUE(LocalSave::IsFirstLogin());
    PlayerData::SetInt("IsFirstLogin", 2);
    EXPECT_FALSE(LocalSave::IsFirstLogin());
    PlayerData::SetInt("IsFirstLogin", 1);
    I18n::SetLanguageForFirstLogin();
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(PlayerData::GetInt("IsFirstLogin", -1), 0);
}

}  // namespace
}  // namespace game
