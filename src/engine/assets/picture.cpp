/*
 * Maps each picture name to one shared record of its art file, and fills that record the first
 * time something asks about the drawing. The first handle for a name makes the record in a global
 * map and, on a display, queues a job that parses the file on a raster worker; later handles point
 * at the same record. Size, origin, borders and preloading all go through Drawing(), which takes
 * over the worker's result or reads the file on the spot.
 */
#include "engine/assets/picture.h"

#include <map>

#include "base/files.h"
#include "base/global.h"
#include "base/log.h"
#include "engine/assets/content.h"
#include "engine/assets/raster_cache.h"
#include "engine/assets/raster_workers.h"
#include "engine/assets/svg_drawing.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "art";

// Four numbers go in the order left, top, right, bottom, so "4 10 6 12" gives a top of 10 and a
// bottom of 12.
Borders ReadBorders(const SvgDrawing& drawing) {
    const std::vector<float> edges = drawing.Numbers("data-slice");
    if (edges.size() == 1) {
        return {edges[0], edges[0], edges[0], edges[0]};
    }
    if (edges.size() == 4) {
        return {edges[0], edges[1], edges[2], edges[3]};
    }
    if (!edges.empty()) {
        throw std::runtime_error("data-slice takes one number or four");
    }
    return {};
}

Vec2 ReadOrigin(const SvgDrawing& drawing) {
    const std::vector<float> point = drawing.Numbers("data-origin");
    if (point.size() == 2) {
        // SVG y runs down, while the origin is counted up from the bottom left. With left -10, top
        // -20 and height 100, the point (0, 60) becomes (10, 20).
        return {point[0] - drawing.Left(), drawing.Top() + drawing.Height() - point[1]};
    }
    if (!point.empty()) {
        throw std::runtime_error("data-origin takes two numbers");
    }
    return Vec2(drawing.Width(), drawing.Height()) * 0.5f;
}

// A drawing read and parsed on a raster worker.
struct Reading : WorkerJob {
    std::filesystem::path path;
    std::unique_ptr<SvgDrawing> drawing;
    std::string failure;  // empty when it succeeded

    void Make() override {
        try {
            drawing = std::make_unique<SvgDrawing>(base::ReadFile(path).value_or(""));
        } catch (const std::exception& error) {
            // An exception that left a worker's thread would end the program, so its text is kept
            // here and Read() throws it again on its own thread.
            failure = error.what();
        }
    }
};

UnreadPictures*& CurrentUnread() {
    static UnreadPictures* current = nullptr;
    return current;
}

}  // namespace

struct Picture::File {
    std::string name;
    std::optional<std::filesystem::path> path;
    // Set before the first attempt, so a faulty file is not read again on every call; its drawing
    // just stays null.
    bool read = false;
    // Raster jobs hold a bare pointer to this, so it must not be replaced or freed while one is on
    // its way.
    std::unique_ptr<SvgDrawing> drawing;
    Borders borders;
    Vec2 origin{};
    RasterCache rasters;
    std::shared_ptr<Reading> reading;  // ahead of need

    // On a display, a file is read on a worker from the moment that a picture names it: it is most often drawn soon.
    void ReadAhead() {
        if (Atlas::Instance().animating && path) {
            reading = std::make_shared<Reading>();
            reading->path = *path;
            RasterWorkers::Instance().Queue(reading);
        }
    }

    void Read() {
        read = true;
        // Finish runs the job here if no worker has begun it, or waits if one has. It returns
        // false for a job dropped by Stop, and the file is then read directly below.
        if (const std::shared_ptr<Reading> ahead = std::move(reading);
            ahead && RasterWorkers::Instance().Finish(ahead)) {
            base::Guarded(fmt::format("{}/{}", kFolder, name), [&] {
                if (!ahead->failure.empty()) {
                    throw std::runtime_error(ahead->failure);
                }
                Take(std::move(ahead->drawing));
            });
            return;
        }
        base::Guarded(fmt::format("{}/{}", kFolder, name),
                      [this] { Take(std::make_unique<SvgDrawing>(base::ReadFile(*path).value_or(""))); });
    }

    // The drawing is stored last because either line before it may throw: a drawing that is set
    // means borders and origin are valid too.
    void Take(std::unique_ptr<SvgDrawing> parsed) {
        borders = ReadBorders(*parsed);
        origin = ReadOrigin(*parsed);
        drawing = std::move(parsed);
    }
};

Picture::Picture(std::string_view name) {
    if (name.empty()) {
        return;
    }
    auto& files = base::Global<std::map<std::string, File, std::less<>>>();
    if (const auto known = files.find(name); known != files.end()) {
        _file = &known->second;
        return;
    }
    // Map nodes do not move as others are added, so handles can keep this pointer. A missing name
    // keeps its record as well, which is why it is reported only once.
    _file = &files[std::string(name)];
    _file->name = name;
    _file->path = FindContent(kFolder, name);
    if (!_file->path) {
        base::ReportFailure("Picture", fmt::format("missing picture '{}'", name));
    }
    _file->ReadAhead();
}

bool Picture::Exists(std::string_view name) {
    return FindContent(kFolder, name).has_value();
}

Picture::operator bool() const {
    return _file != nullptr && _file->path;
}

const std::string& Picture::Name() const {
    static const std::string kNone;
    return _file != nullptr ? _file->name : kNone;
}

Vec2 Picture::Size() const {
    const SvgDrawing* drawing = Drawing();
    return drawing != nullptr ? Vec2(drawing->Width(), drawing->Height()) : Vec2();
}

Vec2 Picture::Origin() const {
    // Drawing() must come first, since it is what fills in the origin.
    return Drawing() != nullptr ? _file->origin : Vec2();
}

Borders Picture::SliceBorders() const {
    return Drawing() != nullptr ? _file->borders : Borders();
}

void Picture::Preload(float pixelsPerArtUnit) const {
    if (Atlas::Instance().animating && Drawing() != nullptr) {
        _file->rasters.Preload(*_file->drawing, pixelsPerArtUnit);
    }
}

const SvgDrawing* Picture::Drawing() const {
    if (!*this) {
        return nullptr;
    }
    if (!_file->read) {
        // `read` stays false on this path, so the next call tries again.
        if (UnreadPictures* unread = CurrentUnread(); unread && _file->reading && !_file->reading->done) {
            RasterWorkers::Instance().Hasten(_file->reading);
            ++unread->_count;
            return nullptr;
        }
        _file->Read();
    }
    return _file->drawing.get();
}

UnreadPictures::UnreadPictures() {
    CurrentUnread() = this;
}

UnreadPictures* UnreadPictures::Current() {
    return CurrentUnread();
}

UnreadPictures::~UnreadPictures() {
    CurrentUnread() = nullptr;
}

RasterCache& Picture::Rasters() const {
    return _file->rasters;
}

}  // namespace engine

void base::JsonCodec<engine::Picture>::Read(const Json& json, engine::Picture& value, const JsonReading& reading) {
    value = FromJson<std::string>(json, reading.mode);
}

base::Json base::JsonCodec<engine::Picture>::Write(const engine::Picture& value) {
    return Json(value.Name());
}
