/*
 * Sets the test world up with the game's classes and shipped content, and lets a test replace
 * tables or read the log.
 */
#include "support/game_test.h"

#include "baker/table_export.h"
#include "foundation/app/catalog.h"
#include "foundation/tables/table_schema.h"

void GameTest::Configure(engine::World::Options& options) {
    options.catalog = game::GameCatalog();
    // Added behind the test's own folder, which therefore wins when both hold a file.
    options.contentFolders.emplace_back(ShippedContent());
}

const char* GameTest::ShippedContent() { return DUSTLINE_CONTENT_DIR; }

void GameTest::WriteTable(std::string_view table, std::string_view tsv) const {
    // The text goes through the baker's exporter, so the game loads it as it would a baked table.
    content.Write(fmt::format("{}{}.bytes", game::kTableFolder, table),
                  baker::ExportTable(table, tsv));
}

std::vector<std::string> GameTest::LogLines() {
    std::vector<std::string> texts;
    for (const auto& line : engine::Local<engine::Log>().lines()) texts.push_back(line.text);
    return texts;
}
