/*
 * Parses a command line, plays the one chosen outing on a session, and reports the result as a
 * line of JSON and an exit code. The parser fills the settings before the session is built from
 * them; the play lambda then sends the player to the outing whose subcommand was given. A thrown
 * failure goes to stderr, and the summary still follows if a player exists.
 */
#include <CLI/CLI.hpp>

#include "playtest/outings.h"

namespace {

void PrintSummary(const playtest::ScriptedPlayer& player) {
    const playtest::Session& session = player.session;
    // The doubled braces print as single ones, and the hash is padded to 16 hex digits, so 255
    // appears as 00000000000000ff.
    fmt::print(
        R"({{"runs": {}, "victories": {}, "defeats": {}, "bosses_beaten": {}, "frames": {}, )"
        R"("errors": {}, "nodes": {}, "state_hash": "{:016x}"}})"
        "\n",
        player.victories + player.defeats, player.victories, player.defeats,
        player.bossesBeaten.size(), session.frames(), session.errors(), session.nodes(),
        session.stateHash());
}

}  // namespace

int main(int argc, char** argv) {
    using playtest::ScriptedPlayer;

    CLI::App app("Plays Dustline by script, through touches alone.");
    // Exactly one subcommand must be given; fallthrough lets the app's own options, such as
    // --seed, also follow it.
    app.require_subcommand(1)->fallthrough();
    playtest::Session::Settings settings;
    app.add_option("--seed", settings.seed, "Decides all chance")->capture_default_str();
    app.add_option("--save-dir", settings.saveDir, "The save's folder; a fresh one by default");
    app.add_option("--content", settings.contentDir, "The baked content")
        ->check(CLI::ExistingDirectory);
    app.add_option("--shots", settings.shotsDir, "A folder for pictures from the real renderer");

    int theme = 1, boss = playtest::kFirstBoss, runs = 1;
    bool idle = false;
    CLI::App* run = app.add_subcommand("run", "Unlock a theme, then play a boss's run");
    run->add_option("--theme", theme)->check(CLI::PositiveNumber)->capture_default_str();
    run->add_option("--boss", boss)->capture_default_str();
    run->add_option("--runs", runs)->check(CLI::PositiveNumber)->capture_default_str();
    run->add_flag("--idle", idle, "Never steer or fire");

    CLI::App* campaign =
        app.add_subcommand("campaign", "Play and equip until every boss is beaten");

    std::int64_t frames = 10'000;
    CLI::App* monkey = app.add_subcommand("monkey", "Press and drag at random");
    monkey->add_option("--frames", frames)->check(CLI::PositiveNumber)->capture_default_str();

    std::int64_t tradeFrames = std::numeric_limits<std::int64_t>::max();
    std::string ledger;
    CLI::App* trade = app.add_subcommand("trade", "Buy, sell and upgrade, noting each change");
    trade->add_option("--ledger", ledger, "The file for the holdings after each change")
        ->required();
    trade->add_option("--frames", tradeFrames, "Stop after this many; never by default")
        ->check(CLI::PositiveNumber);

    app.add_subcommand("screens", "Visit every view");
    // Returns from main on bad arguments or a request for help, before a session exists.
    CLI11_PARSE(app, argc, argv);

    const auto play = [&](ScriptedPlayer& player) {
        if (*run) {
            PlayRuns(player, theme, boss, runs,
                     idle ? ScriptedPlayer::Style::Idle : ScriptedPlayer::Style::Fight);
        } else if (*campaign) {
            PlayCampaign(player);
        } else if (*monkey) {
            for (const auto& [view, count] : PlayMonkey(player, frames)) {
                fmt::print("{}: {} frames\n", view, count);
            }
        } else if (*trade) {
            Trade(player, tradeFrames, ledger);
        } else {
            VisitScreens(player);
        }
    };

    // Both live outside the try so that the summary can read them after a failure. The player is
    // built from the session, so it comes second and is destroyed first.
    std::optional<playtest::Session> session;
    std::optional<ScriptedPlayer> player;
    bool finished = false;
    try {
        play(player.emplace(session.emplace(settings)));
        finished = true;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "playtest: {}\n", failure.what());
    }
    if (player) PrintSummary(*player);
    // finished is tested first because the session is empty when its constructor threw.
    return finished && session->errors() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
