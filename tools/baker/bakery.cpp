/*
 * Turns a folder of sources into the game's content folder, doing as little work as it can.
 * Planning first maps each target path to a function that makes its bytes, without running any.
 * The target is then claimed with a marker file, files that no plan covers are removed, and each
 * product is refreshed. A source that fails to bake is reported and the others go on, whereas
 * trouble with the folders themselves throws.
 */
#include "baker/bakery.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "baker/sound_recipe.h"
#include "baker/table_export.h"
#include "engine/assets/data.h"
#include "foundation/tables/table_schema.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

/// Marks a folder as the baker's own, from which it may remove files.
constexpr char kMarker[] = ".baked";
// Relative to the source folder. It is an input of every sound, so editing it renders them all
// again.
constexpr char kInstruments[] = "Sounds/instruments.yaml";
// Linux's link to the running executable. As an input it makes a rebuilt baker render the sounds
// anew.
constexpr char kThisProgram[] = "/proc/self/exe";

std::string ReadFile(const fs::path& file) {
    // Binary, so that the bytes are copied and compared exactly.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

/// Through a rename, so that an interrupted bake leaves no half file that looks up to date.
void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + ".draft";
    // The flush brings a failed write to light before the stream is tested, and the temporary
    // stream is closed before the rename.
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

/// Relative to `folder`.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    return files;
}

// Equal times count as out of date, since a coarse clock could hide a change. A missing file on
// either side gives false too.
bool IsNewerThanAll(const fs::path& file, const std::vector<fs::path>& others) {
    return fs::exists(file) && std::ranges::all_of(others, [&](const fs::path& other) {
               return fs::exists(other) && fs::last_write_time(other) < fs::last_write_time(file);
           });
}

class Bakery {
public:
    Bakery(fs::path source, fs::path target)
        : source_(std::move(source)), target_(std::move(target)) {}

    // The order matters: RemoveStale needs the finished plan to know what to keep, and Claim must
    // come before it so that a folder of someone else's files is refused before anything is
    // deleted.
    Report Run() {
        for (const fs::path& file : FilesBelow(source_)) Plan(file);
        Claim();
        RemoveStale();
        for (const auto& [file, product] : products_) {
            try {
                Refresh(target_ / file, product);
            } catch (const std::exception& error) {
                report_.errors.emplace_back(error.what());
            }
        }
        return report_;
    }

private:
    struct Product {
        std::function<std::string()> make;
        /// For a slow product: it is made again only when one of these is newer than it.
        std::vector<fs::path> inputs;
    };

    void Plan(const fs::path& file) {
        // Holds its own copy of the path, because it runs long after Plan has returned.
        const auto read = [from = source_ / file] { return ReadFile(from); };
        const auto is = [&](const char* folder, const char* extension) {
            return *file.begin() == folder && file.extension() == extension;
        };
        const std::string name = file.stem();
        if (is("Tables", ".tsv")) {
            products_[game::kTableFolder + name + ".bytes"] = {
                [=] { return ExportTable(name, read()); }};
            return;
        }
        if (is("Sounds", ".yaml")) return PlanSound(file);
        // Plain assignment here and try_emplace below let a hand-written icon.yaml win over the
        // generated one, whichever of the two files is planned first.
        products_[file] = {read};
        if (is("Ui_png", ".svg")) {
            // For Ui_png/icon.svg the sprite is "Ui_png/icon", without the extension.
            const std::string icon =
                fmt::format("components:\n  SpriteRenderer: {{sprite: \"{}\"}}\n",
                            fs::path(file).replace_extension().string());
            products_.try_emplace(fs::path(file).replace_extension(".yaml"),
                                  Product{[icon] { return icon; }});
            if (name.starts_with("equip_")) products_["Equip/Sprites" / file.filename()] = {read};
        }
    }

    void PlanSound(const fs::path& recipe) {
        if (recipe == kInstruments) return;
        // Parsing waits until the sound is made, so an error in a recipe is caught in Run and
        // costs only that sound.
        const auto parse = [this](const fs::path& file) {
            return engine::Data::Parse(ReadFile(source_ / file), file);
        };
        products_[fs::path(recipe).replace_extension(".wav")] = {
            [=] { return ToWav(RenderSound(parse(recipe), parse(kInstruments))); },
            {source_ / recipe, source_ / kInstruments, kThisProgram}};
    }

    // A missing or empty target is accepted and marked before anything else is written, so a first
    // bake that was interrupted can be taken up again.
    void Claim() const {
        if (fs::exists(target_ / kMarker)) return;
        if (fs::exists(target_) && !fs::is_empty(target_)) {
            throw std::runtime_error(target_.string() + " holds files that were not baked");
        }
        WriteFile(target_ / kMarker, "");
    }

    void RemoveStale() {
        // The list is complete before the first removal, so the folder does not change while it is
        // walked. Leftover drafts go as well, as no plan names them.
        for (const fs::path& file : FilesBelow(target_)) {
            if (file != kMarker && !products_.contains(file)) {
                report_.removed += fs::remove(target_ / file);
            }
        }
    }

    // A slow product is judged by file times alone and skipped without being made. A quick one is
    // always made and then compared, so that an unchanged file keeps its time.
    void Refresh(const fs::path& file, const Product& product) {
        const bool slow = !product.inputs.empty();
        if (slow && IsNewerThanAll(file, product.inputs)) return;
        const std::string bytes = product.make();
        if (!slow && fs::exists(file) && ReadFile(file) == bytes) return;
        WriteFile(file, bytes);
        ++report_.written;
    }

    fs::path source_;
    fs::path target_;
    std::map<fs::path, Product> products_;  ///< By path below the target.
    Report report_;
};

}  // namespace

Report Bake(const std::string& source, const std::string& target) {
    return Bakery(source, target).Run();
}

}  // namespace baker
