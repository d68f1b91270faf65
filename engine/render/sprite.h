#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class Value;
struct Sprite;

// Keeps the sprite's texture in memory. Empty means no picture.
using SpriteRef = std::shared_ptr<const Sprite>;

struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Borders&) const = default;
};

// A rectangle of a texture with a pivot. Its local space is in world units from the pivot, y up.
struct Sprite {
    static constexpr float kPixelsPerUnit = 100;

    // "sheet:name"; empty if there is none, a clear texel if its entry is damaged (logged once). The
    // same name gives the same sprite while it is held.
    static SpriteRef Find(const std::string& name);
    // The names of a sheet's sprites, as "sheet:name".
    static std::vector<std::string> NamesIn(const std::string& sheet);
    // Every sprite of a sheet's index already parsed, kept by nobody; its faults are logged.
    static std::vector<SpriteRef> ReadSheet(const std::string& sheet, const Value& index);
    // A whole texture; `pivot` is a fraction of its size.
    static SpriteRef Create(TextureRef texture, Vec2 pivot = Vec2(0.5f),
                            float pixels_per_unit = kPixelsPerUnit);

    Rect Bounds() const { return {-pivot / pixels_per_unit, (rect.Size() - pivot) / pixels_per_unit}; }
    Vec2 Size() const { return rect.Size() / pixels_per_unit; }
    std::optional<Vec2> Marker(std::string_view marker) const;
    // Where a local point lies, in texels from the bottom left of `rect`.
    Vec2 TexelAt(Vec2 local) const { return local * pixels_per_unit + pivot; }
    std::string_view ShortName() const;  // without the sheet

    Image CopyTexels() const;
    // The same size and pivot over the whole of another texture of the same proportions.
    SpriteRef WithTexture(TextureRef other) const;

    std::string name;
    TextureRef texture;
    Rect rect;      // texels from the texture's bottom left
    Vec2 pivot;     // texels from the bottom left of `rect`
    Borders slice;  // texels
    float pixels_per_unit = kPixelsPerUnit;
    std::map<std::string, Vec2, std::less<>> markers;  // local space
    std::vector<Vec2> outline;                         // local space; empty unless baked
};

void Decode(const Value& value, SpriteRef& out);  // "sheet:name", or `~` for none

}  // namespace engine
