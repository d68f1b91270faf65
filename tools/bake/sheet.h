#pragma once

#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "tools/bake/image.h"

namespace bake {

// The message starts with the sheet's file and line.
class SheetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A parsed SVG sheet. Its nodes live as long as it does.
class Sheet {
public:
    Sheet(std::string svg, std::string file);

    const std::vector<pugi::xml_node>& Sprites() const { return sprites_; }
    pugi::xml_node FindSprite(const std::string& name) const;
    pugi::xml_node FindId(const std::string& id) const;
    const std::vector<pugi::xml_node>& Styles() const { return styles_; }

    [[noreturn]] void Fail(pugi::xml_node sprite, const std::string& problem) const;

private:
    void Index(pugi::xml_node node, bool in_sprite);
    std::string Where(std::ptrdiff_t offset) const;

    std::string svg_;
    std::string file_;
    pugi::xml_document document_;
    std::vector<pugi::xml_node> sprites_;
    std::vector<pugi::xml_node> styles_;
    std::map<std::string, pugi::xml_node> ids_;
};

// The parts of a text between blanks and commas.
std::vector<std::string> Words(std::string text);
// An attribute of exactly `count` numbers, or none when it is absent.
std::vector<double> Numbers(pugi::xml_node node, const char* attribute, std::size_t count);
double Number(pugi::xml_node node, const char* attribute, double fallback);

// In the sprite's own coordinates.
std::map<std::string, Point> Markers(pugi::xml_node sprite);

}  // namespace bake
