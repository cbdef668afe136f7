// SPDX-License-Identifier: MIT
#pragma once
// A node that shows text in a TrueType font: UTF-8 (Latin, Korean, Japanese), wrapped to a
// maximum line width, with an optional drop shadow. The text is rasterised at the window's real
// pixel size, so it stays crisp at any scale, and only again when the text, the font, its size,
// the line width, the alignment or the screen's scale change (counters change every frame). Its
// size is measured without drawing: only a label about to be drawn is rasterised.
// The tint (`setColor`) and opacity colour the glyphs; the shadow keeps its own colour.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextAlign.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

/// Everything a label needs, with defaults.
struct LabelDef {
    std::string text;
    /// Font file name, found through the search folders (or a full path).
    std::string font;
    /// Font size in design units.
    float size = 24.f;
    Color3B color = Color3B::white();
    /// Lines wrap to this width in design units; 0 never wraps.
    float maxLineWidth = 0.f;
    /// Alignment of the lines against the widest one.
    TextAlign align = TextAlign::Center;
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 255};
    /// In points of the art: design units times the content scale factor, like the art's pixels.
    Vec2 shadowOffset;
    /// A ring of this colour around the glyphs, `outlineWidth` design units wide (at least one
    /// pixel of the screen); 0 draws none.
    float outlineWidth = 0.f;
    Color4B outlineColor{0, 0, 0, 255};
};

class Label : public Node {
  public:
    static Label* create(const LabelDef& def);
    static Label* create(std::string_view text, std::string_view font, float size);

    explicit Label(const LabelDef& def);

    void setString(std::string_view text);
    const std::string& getString() const { return def_.text; }
    /// Characters (code points) in the text.
    std::size_t getStringLength() const;

    /// Another font file; the size stays.
    void setFont(std::string_view font);
    const std::string& getFont() const { return def_.font; }
    void setFontSize(float size);
    float getFontSize() const { return def_.size; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return def_.maxLineWidth; }
    void setAlignment(TextAlign align);
    TextAlign getAlignment() const { return def_.align; }

    void enableShadow(Color4B color, Vec2 offset);
    void disableShadow() { def_.shadow = false; }
    bool hasShadow() const { return def_.shadow; }
    void enableOutline(Color4B color, float width);
    bool hasOutline() const { return def_.outlineWidth > 0.f; }
    Color4B getOutlineColor() const { return def_.outlineColor; }

    /// Lines the text is broken into.
    std::size_t getLineCount() const;
    /// How many times the text has been rasterised (for tests and measurements).
    std::size_t getRasterCount() const { return rasterCount_; }
    /// How many times any label has been rasterised in this process.
    static std::size_t rastersMade() { return rastersMade_; }

    void draw(Renderer& renderer, const DrawState& state) override;

  protected:
    void settleContentSize() const override;

  private:
    /// Breaks the text into lines and takes their size, without drawing them.
    void layOut();
    void rasterize();
    void markStale();

    static inline std::size_t rastersMade_ = 0;

    LabelDef def_;
    /// The font cache's own copy of the path: no string of its own to make for each label.
    std::shared_ptr<const std::string> fontPath_;
    Ref<Texture> raster_;
    std::vector<std::string> lines_;
    float layoutScale_ = 0.f;
    float rasterScale_ = 0.f;
    std::size_t rasterCount_ = 0;
    /// What it shows changed since the last layout; since the last rasterisation.
    bool layoutStale_ = true;
    bool rasterStale_ = true;
};

}  // namespace eng
