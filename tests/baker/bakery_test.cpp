/*
 * Checks exported tables byte by byte, and whole bakes through the loaders that the game uses. The
 * TableExport tests work on text in memory. The Baking tests share a fixture that writes one small
 * source of each sort, and Run bakes these into the content folder that the test world loads from.
 * They then look at the report's errors and counts, or load the results.
 */
#include "baker/bakery.h"

#include <filesystem>

#include "baker/table_export.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "foundation/resources/resource_manager.h"
#include "support/engine_test.h"

namespace baker {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(TableExport, WritesColumnsInTheTablesOrderWhateverTheSources) {
    // Numbers are big-endian, and both the row and the string lengths count their own two bytes.
    // The first string has 5 bytes, so its length is 7, and its row is 2 + 4 + 7 + 4 = 17, or
    // 0x11. The source also tries a remark, a blank line, a CRLF, an unknown escape that stays as
    // written, and a row whose missing cells become 0 and an empty string.
    EXPECT_EQ(ExportTable("Role_PosData",
                          "# A remark.\ncameraCenter\tID\tPos\r\n\n-2\t7\ta\\n\\\\\\q\n\t258\n"),
              "\0\0\0\2"
              "\0\x11"
              "\0\0\0\7"
              "\0\7a\n\\\\q"
              "\xff\xff\xff\xfe"
              "\0\x0c"
              "\0\0\1\2"
              "\0\2"
              "\0\0\0\0"s);
}

TEST(TableExport, AFaultNamesItsFileRowAndColumn) {
    // Blank lines count towards the row, hence 3 in the first case. 2147483648 is one more than a
    // signed 32-bit number holds, 7 and 07 are the same ID, and a surplus cell is blamed on the
    // last column. A text of 40000 bytes is too long for a signed 16-bit length.
    const std::pair<std::string, const char*> cases[] = {
        {"ID\tType\n\n1\t1.5", "Z_Audio_audioData.tsv:3: column Type"},
        {"ID\tType\n1\t2147483648", ":2: column Type"},
        {"ID\tVolume\n1\tloud", ":2: column Volume"},
        {"ID\tVolume\n7\n07", ":3: column ID"},
        {"ID\tVolume\n\t1", ":2: column ID"},
        {"ID\tVolume\n1\t1\t1", ":2: column Volume"},
        {"ID\tPath\n1\t" + std::string(40000, 'x'), ":2: column Path"},
        {"ID\tLoudness", ":1: column Loudness"},
        {"ID\tPath\tPath", ":1: column Path"},
        {"", "header"},
    };
    for (const auto& [source, place] : cases) {
        EXPECT_THAT([text = source] { ExportTable("Z_Audio_audioData", text); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(place)));
    }
}

/// Bakes into the world's own content folder.
class Baking : public EngineTest {
protected:
    Baking() {
        source.Write("Prefabs/Crate.yaml", "tag: Tree");
        source.Write("Tables/Role_PosData.tsv", "ID\n1");
        source.Write("Ui_png/equip_big hat.svg", R"(<svg width="3" height="4"></svg>)");
        source.Write("Sounds/instruments.yaml", "beep: {wave: square}");
        source.Write("Sounds/Beep.yaml", "{loop: 0.5, tracks: [{use: beep, notes: x}]}");
    }
    Report Run() { return Bake(source.path(), content.path()); }

    TempFolder source;
};

TEST_F(Baking, TheGameLoadsWhatItMakes) {
    EXPECT_THAT(Run().errors, testing::IsEmpty());
    EXPECT_EQ(engine::LoadTemplate("Prefabs/Crate")->tag, "Tree");
    EXPECT_EQ(engine::LoadBytes("PackFolder/ZData/Role_PosData"),
              ExportTable("Role_PosData", "ID\n1"));
    EXPECT_EQ(game::ResourceManager::GetSpriteByName("Ui_png/equip_big hat")->size.y, 4);
    // The one drawing must be found under this second path too.
    EXPECT_TRUE(engine::Load<engine::Sprite>("Equip/Sprites/equip_big hat"));
    EXPECT_EQ(engine::Load<engine::AudioClip>("Sounds/Beep")->length(), 0.5f);
}

TEST_F(Baking, WritesOnlyWhatChangedAndRemovesWhatIsStale) {
    const auto redate = [&](const char* file, int hours) {
        last_write_time(std::filesystem::path(source.path()) / file,
                        std::chrono::file_clock::now() + std::chrono::hours(hours));
    };
    // Dated an hour back, so that both sound sources are clearly older than what the first run
    // bakes.
    redate("Sounds/Beep.yaml", -1);
    redate("Sounds/instruments.yaml", -1);
    Run();
    EXPECT_EQ(Run().written, 0);

    source.Write("Prefabs/Crate.yaml", "tag: Wall");
    redate("Sounds/instruments.yaml", 1);
    std::filesystem::remove_all(source.path() + "/Ui_png");
    const Report report = Run();
    // The two are the crate, whose text changed, and the beep, whose own source did not change but
    // whose instruments are now newer than the baked sound.
    EXPECT_EQ(report.written, 2);
    // Removing the one drawing takes three baked files with it.
    EXPECT_EQ(report.removed, 3);
    EXPECT_FALSE(engine::LoadTemplate("Ui_png/equip_big hat"));
}

TEST_F(Baking, ReportsEveryFaultySourceAndBakesTheRest) {
    source.Write("Tables/Nonsense.tsv", "ID");
    source.Write("Sounds/Beep.yaml", "tracks: [{use: boop}]");
    // ElementsAre also fixes the order: the table's fault comes before the sound's.
    EXPECT_THAT(Run().errors, ElementsAre(HasSubstr("Nonsense.tsv"), HasSubstr("Beep.yaml:1")));
    EXPECT_TRUE(engine::LoadTemplate("Prefabs/Crate"));
}

TEST_F(Baking, LeavesAFolderThatIsNotItsOwnAlone) {
    // A file that no bake has made is enough for the bake to refuse the folder, and it must still
    // be there afterwards.
    content.Write("diary.txt", "mine");
    EXPECT_THROW(Run(), std::runtime_error);
    EXPECT_EQ(engine::LoadBytes("diary", ".txt"), "mine");
}

}  // namespace
}  // namespace baker
