#include <fstream>
#include <map>

#include "combat/records/player_role_info.h"
#include "engine/core.h"
#include "playtest/outings.h"
#include "world/equipment/equip_manager.h"

namespace playtest {
namespace {

/// Writes down what the save should hold, each time that a frame has changed it. Every line is
/// flushed before the next frame, so that a killed game leaves a ledger that is whole up to its
/// last frame but one.
class Ledger {
public:
    Ledger(Session& session, const std::string& file) : session_(session), out_(file) {
        if (!out_) throw std::runtime_error("cannot write the ledger " + file);
        Note();
        session_.stepper = [this, step = std::move(session_.stepper)](engine::World& world) {
            step(world);
            Note();
        };
    }

private:
    void Note() {
        std::string holdings = Holdings();
        if (holdings == last_) return;
        out_ << session_.frames() << '\t' << holdings << std::endl;
        last_ = std::move(holdings);
    }

    Session& session_;
    std::ofstream out_;
    std::string last_;
};

}  // namespace

std::string Holdings() {
    std::string text = fmt::format("{} gold; items", game::RoleManager::PlayerRoleInfo()->Gold);
    for (const auto& [id, item] : Inventory().EquipStoreDict) {
        text += fmt::format(" {}:{}:{}:{:d}", id, item->ConfigId, item->Lv, item->IsNew);
    }
    text += "; worn";
    std::map<game::EQUIP_TYPE, std::int64_t> worn;
    for (const auto& [slot, item] : Inventory().PlayerEquipsDict) {
        if (item) worn[slot] = item->Id;
    }
    for (const auto& [slot, id] : worn) text += fmt::format(" {}", id);
    return text;
}

void Trade(ScriptedPlayer& player, std::int64_t frames, const std::string& ledger) {
    player.AwaitMenu();
    const Ledger notes(player.session, ledger);
    while (player.session.frames() < frames) Outfit(player);
}

}  // namespace playtest
