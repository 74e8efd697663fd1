#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_source.h"
#include "engine/core/signal.h"
#include "engine/text/text_layout.h"

namespace engine {

struct Vertex;

ENGINE_ENUM(FontWeight, Regular, Bold)

/// A text in its object's rectangle. A canvas draws it, or a `TextRenderer` when it stands alone in the world; there
/// it needs no rectangle and is aligned about the object's origin.
class Label final : public Graphic, public LayoutSource {
public:
    Label() : Graphic(false) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _size; }
    void SetFontSize(float size) { _size = size; }
    void SetAlignment(Alignment alignment) { _align = alignment; }
    void SetOutlineColor(engine::Color color) { _outlineColor = color; }

    /// The glyphs in the object's space, laid out again if anything has changed. Corners may be moved, to bend the
    /// text; they stay so until the next layout.
    TextLayout& Layout();
    /// Lays the text out now, even if nothing has changed.
    TextLayout& ForceLayout();
    /// Raised after each layout, which is at the latest just before the text is drawn.
    Signal<> LaidOut;

    LayoutSizes Measure(int axis) override;
    void Draw(Batcher& batcher, const Paint& paint) override;

private:
    /// Everything that a layout or a measurement depends on.
    struct Request {
        std::string Text;
        TextStyle Style;
        Rect Box;
    };

    TextStyle Style() const { return {_weight, _size, _minSize, _align, _wrap, _capitals, _lineSpacing}; }
    /// Brings `last` up to date and tells whether it was not.
    bool Renew(Request& last, const Rect& box) const;
    void AppendQuads(std::vector<Vertex>& quads, const Vertex& style) const;

    std::string _text;
    FontWeight _weight = FontWeight::Bold;
    float _size = 40.f;
    float _minSize = 0.f;
    Alignment _align = Alignment::Center;
    bool _wrap = false;
    bool _capitals = false;
    float _lineSpacing = 1.f;
    float _outline = 0.f;  // ems
    engine::Color _outlineColor{0.114f, 0.106f, 0.18f};

    Request _laidOutFor;
    TextLayout _layout;
    std::array<Request, 2> _measuredFor;
    Vector2 _measured{0, 0};
    ENGINE_FIELDS(Label, Graphic, _text, _weight, _size, _minSize, _align, _wrap, _capitals, _lineSpacing, _outline,
                  _outlineColor)
};

}  // namespace engine
