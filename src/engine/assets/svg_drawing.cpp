/*
 * Parses an SVG text once and renders it, whole or one layer at a time, through SDL_image. The
 * constructor settles the drawing's size and writes it back into the root element, then Index
 * walks the tree to fill the groups, the layers and the map from shape to layer. Rasterising the
 * whole serialises that same tree, while a single layer is first filtered by CopyLayer into a
 * temporary document. Both take their height from Rows, so pictures of equal width line up.
 */
#include "engine/assets/svg_drawing.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kShapes[] = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};

bool IsShape(pugi::xml_node node) {
    return std::find(std::begin(kShapes), std::end(kShapes), node.name()) != std::end(kShapes);
}

bool IsGroup(pugi::xml_node node) {
    return std::string_view(node.name()) == "g";
}

// Scales a channel by alpha, rounded to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 =
// 100. The product is computed as an int, so it does not overflow a byte.
std::uint8_t Multiply(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

Bitmap RasterizeDocument(const pugi::xml_document& xml, int columns, int rows) {
    std::ostringstream stream;
    xml.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
    const std::string text = stream.str();

    // The stream reads out of `text` without copying it, so `text` has to outlive it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
    // A height of 0 lets the rasteriser derive it from the width and the drawing's proportions.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), columns, 0), SDL_FreeSurface);
    if (!surface) {
        throw std::runtime_error(fmt::format("cannot rasterise a drawing: {}", SDL_GetError()));
    }

    // The rasteriser rounds its size up, which can leave a last row or column that is barely covered.
    Bitmap bitmap(std::min(columns, surface->w), std::min(rows, surface->h));
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch counts bytes and may include padding, so rows are stepped by it and not by the
        // width.
        const Pixel* from = static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / int{sizeof(Pixel)});
        Pixel* to = &bitmap.At(0, y);
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel pixel = from[x];
            // Colours are stored multiplied by their alpha. Opaque pixels would come out unchanged
            // and are copied directly; fully transparent ones keep what the new bitmap holds.
            if (pixel.a == 255) {
                to[x] = pixel;
            } else if (pixel.a != 0) {
                to[x] = {Multiply(pixel.r, pixel.a), Multiply(pixel.g, pixel.a), Multiply(pixel.b, pixel.a), pixel.a};
            }
        }
    }
    return bitmap;
}

}  // namespace

// The map's keys are handles into `xml`, so a shape must not be removed from the tree once it is
// indexed.
struct SvgDrawing::Document {
    pugi::xml_document xml;
    std::map<pugi::xml_node, int> layerOfShape;

    // Walks in painting order and opens a layer whenever the group differs from the last layer's.
    // Shapes in A, then in B nested within it, then in A again make three layers: A, B, A. A group
    // without an id passes its parent's index on, and shapes inside other elements, such as
    // definitions, are not indexed.
    void Index(pugi::xml_node parent, int group, SvgDrawing& drawing) {
        for (const pugi::xml_node node : parent.children()) {
            if (IsShape(node)) {
                if (drawing._layers.empty() || drawing._layers.back() != group) {
                    drawing._layers.push_back(group);
                }
                layerOfShape[node] = static_cast<int>(drawing._layers.size()) - 1;
            } else if (IsGroup(node) && node.attribute("id")) {
                const bool hidden = std::string_view(node.attribute("display").value()) == "none";
                drawing._groups.push_back({node.attribute("id").value(), group, hidden});
                // The group was appended just above, so the last index is its own, and it becomes
                // the parent of what is nested in it.
                Index(node, static_cast<int>(drawing._groups.size()) - 1, drawing);
            } else if (IsGroup(node)) {
                Index(node, group, drawing);
            }
        }
    }

    // Keeps the groups around the layer's shapes, for their styles and transforms, and all definitions.
    void CopyLayer(pugi::xml_node from, pugi::xml_node to, int layer) const {
        for (const pugi::xml_attribute attribute : from.attributes()) {
            to.append_copy(attribute);
        }
        // Named groups lose their `display`, so that a hidden layer can still be drawn. Unnamed
        // groups keep theirs.
        if (to.attribute("id")) {
            to.remove_attribute("display");
        }
        for (const pugi::xml_node node : from.children()) {
            if (IsGroup(node)) {
                // This must descend into the same groups as Index, because `at` throws for a shape
                // that has no layer.
                CopyLayer(node, to.append_child("g"), layer);
            } else if (!IsShape(node) || layerOfShape.at(node) == layer) {
                to.append_copy(node);
            }
        }
    }

    // Rounds down, but the 0.01 keeps a float error from costing a row: 49.999 gives 50, while
    // 66.67 gives 66. Very flat drawings still get one row.
    static int Rows(const SvgDrawing& drawing, int columns) {
        const float exact = static_cast<float>(columns) * drawing._height / drawing._width;
        return std::max(1, static_cast<int>(std::floor(exact + 0.01f)));
    }
};

SvgDrawing::SvgDrawing(std::string_view text) : _document(std::make_unique<Document>()) {
    if (const pugi::xml_parse_result parsed = _document->xml.load_buffer(text.data(), text.size()); !parsed) {
        throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    }
    pugi::xml_node svg = _document->xml.child("svg");
    const std::vector<float> box = Numbers("viewBox");
    // A view box counts only with exactly four numbers. Otherwise the first numbers of the width
    // and height are used, so "64px" reads as 64.
    if (box.size() == 4) {
        _left = box[0];
        _top = box[1];
        _width = box[2];
        _height = box[3];
    } else if (!Numbers("width").empty() && !Numbers("height").empty()) {
        _width = Numbers("width")[0];
        _height = Numbers("height")[0];
    }
    // Written as a negation so that NaN is refused as well. A missing <svg> element also ends
    // here, with both sizes still 0.
    if (!(_width > 0 && _height > 0)) {
        throw std::runtime_error("no <svg> element with a viewBox or a width and a height");
    }
    // Replaces whatever size the file declared, units included, so that the rasteriser sees the
    // numbers that Rows uses.
    for (const auto& [name, value] : {std::pair{"width", _width}, std::pair{"height", _height}}) {
        svg.remove_attribute(name);
        svg.append_attribute(name).set_value(fmt::to_string(value).c_str());
    }
    _document->Index(svg, kNoGroup, *this);
}

// Defined here because deleting a Document needs its full definition, which the header lacks.
SvgDrawing::~SvgDrawing() = default;

std::vector<float> SvgDrawing::Numbers(const char* attribute) const {
    const std::string_view text = _document->xml.child("svg").attribute(attribute).value();
    std::vector<float> numbers;
    // Spaces and commas separate the numbers. The first thing that is not a number ends the list,
    // and what was read before it is kept; a missing attribute gives an empty list.
    for (std::size_t at = text.find_first_not_of(" ,"); at < text.size(); at = text.find_first_not_of(" ,", at)) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        if (error != std::errc()) {
            break;
        }
        numbers.push_back(number);
        at = static_cast<std::size_t>(end - text.data());
    }
    return numbers;
}

Bitmap SvgDrawing::Rasterize(int columns) const {
    return RasterizeDocument(_document->xml, columns, Document::Rows(*this, columns));
}

Bitmap SvgDrawing::RasterizeLayer(int layer, int columns) const {
    pugi::xml_document alone;
    _document->CopyLayer(_document->xml.child("svg"), alone.append_child("svg"), layer);
    return RasterizeDocument(alone, columns, Document::Rows(*this, columns));
}

}  // namespace engine
