#pragma once
// Writes RGBA textures as PNG files (uncompressed deflate blocks: large but dependency-free),
// and lays several pictures out on one contact sheet, for looking at generated art.
#include <string>
#include <vector>

#include "core/Texture.h"

namespace lp::testing {

bool WritePng(const Texture& tex, const std::string& path);

/// Pictures in rows on a checked backdrop, each scaled (nearest) to fit a `cell` square.
class ContactSheet {
public:
    ContactSheet(int columns, int cell);
    void Add(const Texture& tex);
    /// The sheet so far (`background` under transparent parts).
    Texture Compose(Color background) const;

private:
    int columns_, cell_;
    std::vector<const Texture*> items_;
};

}  // namespace lp::testing
