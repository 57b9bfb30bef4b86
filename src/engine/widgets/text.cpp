/*
 * Draws a label from a cached layout. Paint gets its glyphs from typeset, which sets the text
 * again only when the wording, format, box or colour differs from those of the last time. Outline
 * and shadow are applied while painting, so changing them leaves the layout as it is.
 */
#include "engine/widgets/text.h"

namespace engine {

void Text::Describe(Fields& field) {
    Graphic::Describe(field);
    field("text", text);
    field("font", format.fontSize);
    field("align", format.align);
    field("valign", format.verticalAlign);
    field("lineSpacing", format.lineSpacing);
    field("wrap", format.wrap);
    field("shrink", format.shrink);
    field("outline", outline);
    field("shadow", shadow);
    field("outlineColor", outlineColor);
}

float Text::PreferredWidth() const { return Typeset(text, format, {}).size.x; }

const SetText& Text::typeset() const {
    const Rect box = rect();
    const bool current = source_ && source_->text == text && source_->format == format &&
                         source_->box == box && source_->color == color;
    if (!current) {
        source_ = Source{text, format, box, color};
        typeset_ = Typeset(text, format, box, color);
    }
    return typeset_;
}

void Text::Paint(Painter& painter) const {
    const SetText& set = typeset();
    const Lettering lettering{set.fontSize, outline * set.fontSize,
                              outlineColor.WithAlpha(outlineColor.a * color.a)};
    // Painted first, so that the letters land on top. With a shadow of 0.05, letters of size 40
    // drop theirs by 2 pixels.
    if (shadow != 0) {
        painter.Letters(set.glyphs, lettering, outlineColor, {0, -shadow * set.fontSize});
    }
    painter.Letters(set.glyphs, lettering, kWhite);
}

}  // namespace engine
