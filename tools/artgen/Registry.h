// SPDX-License-Identifier: MIT
#pragma once
// Families of images and the context they draw into. A family is one function, registered
// from its own source file with ARTGEN_FAMILY:
//
//   ARTGEN_FAMILY(coin) {
//       Canvas c(12, 12);
//       ...
//       art.emit("Etc", "coin", c, 7.0f);
//   }
//
// The build runs each family on its own (`artgen --family coin`), so a family must not
// depend on another family's output.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Palette.h"

namespace art {

/// Content scale factor of the game on tall screens: one texture pixel is 1 / kCsf design units
/// at scale 1.
inline constexpr float kCsf = 2048.0f / 480.0f;

struct Image {
    std::string folder;  // the search folder, e.g. "Daddy"
    std::string name;    // file name without ".png"
    Canvas canvas;
    float scale;  // the scale the game draws it at (for the contact sheet)
};

class ArtContext {
  public:
    ArtContext(const Palette& palette, std::filesystem::path sourceDir)
        : pal(palette), sourceDir_(std::move(sourceDir)) {}

    const Palette& pal;
    /// A file under assets/art/.
    std::string source(const std::string& relative) const {
        return (sourceDir_ / relative).string();
    }
    /// Adds an image. Throws std::runtime_error for an unknown folder, a name given twice or a
    /// pixel whose colour is not in the palette.
    void emit(const std::string& folder, const std::string& name, const Canvas& canvas,
              float scale);
    const std::vector<Image>& images() const { return images_; }

  private:
    std::filesystem::path sourceDir_;
    std::vector<Image> images_;
};

using FamilyDraw = void (*)(ArtContext&);

struct Family {
    std::string name;
    FamilyDraw draw;
};

/// Every registered family, sorted by name.
std::vector<Family> allFamilies();
/// None for an unknown name.
std::optional<Family> findFamily(const std::string& name);

struct FamilyRegistrar {
    FamilyRegistrar(const char* name, FamilyDraw draw);
};

/// The search folders images may go into.
bool isSearchFolder(const std::string& folder);

}  // namespace art

#define ARTGEN_FAMILY(id)                                                            \
    static void artgenDraw_##id(::art::ArtContext& art);                             \
    static const ::art::FamilyRegistrar artgenRegistrar_##id(#id, &artgenDraw_##id); \
    static void artgenDraw_##id([[maybe_unused]] ::art::ArtContext& art)
