#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;

// A typeface in "fonts/NAME.ttf", kept for the run. Needs no graphics context.
class Font {
public:
    // None if there is no such file, or if it is damaged, which is logged once.
    static const Font* Find(const std::string& name);
    // Comfortaa-Bold. When it is missing or damaged, which is logged once, another font stands in, or
    // else one that has no letters.
    static const Font& Default();
    // A face of a file, kept by nobody. Throws ContentError.
    static std::unique_ptr<Font> Read(const std::string& file);
    ~Font();

    // In ems.
    float Advance(char32_t letter) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapitalHeight() const;

    // A letter's coverage at `pixels` to the em, top row first, and where it lies from the pen.
    struct Bitmap {
        int width = 0, height = 0, left = 0, top = 0;
        std::vector<unsigned char> coverage;
    };
    Bitmap Rasterize(char32_t letter, int pixels, int outline_pixels) const;

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    std::unique_ptr<Face> face_;  // none in a font without letters
};

void Decode(const Value& value, const Font*& out);  // "Andika-Bold"

}  // namespace engine
