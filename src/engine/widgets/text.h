#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/typesetting.h"

namespace engine {

/// A label. With no size it is one free line around its pivot; with one it wraps and shrinks to
/// fit.
class Text final : public Graphic {
public:
    std::string text;  ///< May hold "<color=#rrggbb>...</color>".
    TextFormat format;
    float outline = 0;  ///< In ems, so that it suits any size of font.
    float shadow = 0;   ///< How far a shadow in the outline's colour drops, in ems.
    Color outlineColor = kBlack;

    void Describe(Fields& field) override;
    void Paint(Painter& painter) const override;

    /// The width that the text would like: neither wrapped nor shrunk.
    float PreferredWidth() const;
    /// The text as it is shown now.
    const SetText& typeset() const;

private:
    struct Source {
        std::string text;
        TextFormat format;
        Rect box;
        Color color;
    };
    mutable std::optional<Source> source_;  ///< What `typeset_` was made from.
    mutable SetText typeset_;
};

}  // namespace engine
