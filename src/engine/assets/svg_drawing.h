// An SVG file: its size, its named groups, and the pixels of all of it or of one layer.
// Positions here are the file's own: from the top left of its view box, y down.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap.h"

namespace engine {

class SvgDrawing {
public:
    static constexpr int kNoGroup = -1;

    struct Group {
        std::string name;
        int parent = kNoGroup;  // the named group that it is nested in, always earlier in the list
        bool hidden = false;
    };

    // Throws, saying why, when `text` is not a drawing with a size.
    explicit SvgDrawing(std::string_view text);
    ~SvgDrawing();

    float Left() const { return _left; }
    float Top() const { return _top; }
    float Width() const { return _width; }
    float Height() const { return _height; }
    // The numbers in an attribute of the <svg> element.
    std::vector<float> Numbers(const char* attribute) const;

    const std::vector<Group>& Groups() const { return _groups; }
    // A layer is a run of shapes, in painting order, that belong to one group. This is each layer's group.
    const std::vector<int>& Layers() const { return _layers; }

    // `columns` pixels wide, and as high as keeps its shape.
    Bitmap Rasterize(int columns) const;
    // The same, with that layer alone, also when it is hidden.
    Bitmap RasterizeLayer(int layer, int columns) const;

private:
    struct Document;

    std::unique_ptr<Document> _document;
    float _left = 0;
    float _top = 0;
    float _width = 0;
    float _height = 0;
    std::vector<Group> _groups;
    std::vector<int> _layers;
};

}  // namespace engine
