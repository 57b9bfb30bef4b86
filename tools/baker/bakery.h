#pragma once

#include <string>
#include <vector>

namespace baker {

struct Report {
    int written = 0;
    int removed = 0;
    std::vector<std::string> errors;  ///< One for each source that could not be baked.
};

/// Makes `target` the game's content folder for the sources in `source`:
///
///     Tables/T.tsv        becomes PackFolder/ZData/T.bytes
///     Sounds/S.yaml       becomes Sounds/S.wav, played on Sounds/instruments.yaml
///     Ui_png/icon.svg     gains the template Ui_png/icon.yaml, unless it has one
///     Ui_png/equip_x.svg  is also Equip/Sprites/equip_x.svg
///
/// and any other file is copied. Only what has changed is written, and what no source makes any
/// more is removed; so it throws for a `target` that holds files but was never baked.
Report Bake(const std::string& source, const std::string& target);

}  // namespace baker
