#pragma once

#include "support/engine_test.h"

/// A test in a world with the game's classes and its baked content. Whatever the test writes into
/// its own content hides the shipped file of that path.
class GameTest : public EngineTest {
protected:
    void Configure(engine::World::Options& options) override;

    /// Replaces a table, before its first use, with one exported from tab-separated text. The
    /// header names only the columns that matter: `WriteTable("Role_PosData", "ID\tPos\n1\t2,3")`.
    void WriteTable(std::string_view table, std::string_view tsv) const;

    /// The folder of the baked content that the game ships.
    static const char* ShippedContent();
    /// The texts of the latest log lines, of any severity.
    static std::vector<std::string> LogLines();
};
