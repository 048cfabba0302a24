// verdimere-sheet: drawings and rigs side by side in one picture, or a rig's clips as film strips.
#include <CLI/CLI.hpp>
#include <iostream>

#include "base/log.h"
#include "engine/assets/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/rig/rig.h"
#include "engine/scene/frame.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"

namespace {

namespace fs = std::filesystem;
using engine::Node;
using engine::Vec2;

constexpr int kColumns = 8;
constexpr int kCellPixels = 240;
constexpr float kFigureShare = 0.78f;  // of a cell; the caption has the rest
constexpr base::Color kLawn = base::Color::Rgb(0xb8d890);

struct Cell {
    std::string name;
    std::string clip;  // none for the still figure
    float time = 0;    // a fraction of the clip
};

// The set sorts the names and merges equal ones, so a drawing and a rig file with the same stem
// share one cell. A path that is not a directory need not exist: its stem is taken, which lets a
// bare name through.
std::vector<std::string> StemsUnder(const std::vector<fs::path>& paths) {
    std::set<std::string> stems;
    for (const fs::path& path : paths) {
        if (!fs::is_directory(path)) {
            stems.insert(path.stem());
            continue;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
            // Only files directly in a folder called "plans" are passed over; those in a folder
            // below it still count.
            const bool isPlan = entry.path().parent_path().filename() == "plans";
            if (entry.is_regular_file() && !isPlan) stems.insert(entry.path().stem());
        }
    }
    return {stems.begin(), stems.end()};
}

// With a clip wanted, names that have no rig, or whose rig lacks that clip, give no cells.
std::vector<Cell> PlanCells(const std::vector<std::string>& names, const std::string& wantedClip) {
    std::vector<Cell> cells;
    for (const std::string& name : names) {
        if (wantedClip.empty()) {
            cells.push_back({name});
        } else if (const engine::RigData* rig = engine::RigData::Find(name)) {
            for (const engine::RigClip& clip : rig->clips) {
                if (wantedClip != "all" && wantedClip != clip.name) continue;
                // Each clip fills exactly one row, which the captions in Render count on. The
                // times run 0, 1/8 up to 7/8, so the very end of the clip is not drawn.
                for (int i = 0; i < kColumns; ++i) cells.push_back({name, clip.name, static_cast<float>(i) / kColumns});
            }
        }
    }
    return cells;
}

Node* AddBox(Node* canvas, Vec2 fromTopLeft, Vec2 size) {
    Node* node = Node::Create("Box", canvas);
    node->SetAnchors({0, 1}, {0, 1});
    // Anchored to the top left corner, where y grows upwards, so a distance down has to be
    // negated.
    node->SetAnchoredPosition({fromTopLeft.x, -fromTopLeft.y});
    node->SetSize(size);
    return node;
}

void ShowFigure(Node& node, const Cell& cell, const std::string& skin) {
    // A name with no rig is taken for a picture, and the skin and clip do not apply to it.
    if (!engine::RigData::Exists(cell.name)) {
        auto* image = node.Add<engine::Image>();
        image->picture = cell.name;
        image->fit = engine::ImageFit::Contain;
        return;
    }
    auto* rig = node.Add<engine::Rig>();
    rig->SetRig(cell.name);
    if (!skin.empty()) rig->SetSkin(skin);
    // Play comes first, as it gives the clip whose duration scales the fraction: a clip of 2 s at
    // 3/8 is advanced by 0.75 s.
    if (!cell.clip.empty()) rig->Advance(rig->Play(cell.clip).clip->duration * cell.time);
}

void Render(const std::vector<Cell>& cells, const std::string& skin, const fs::path& file) {
    // Rounds up, so that a part-filled last row gets its space: 8 cells make 1 row, 9 make (9 + 7)
    // / 8 = 2.
    const int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
    // Must come before CanvasSize is read below, as the cell's side is worked out from the canvas
    // of this picture.
    engine::Screen::SetPixelSize(kColumns * kCellPixels, rows * kCellPixels);
    Node::Create("Camera")->Add<engine::Camera>()->background = kLawn;
    Node* canvas = Node::Create("Sheet");
    canvas->Add<engine::Canvas>();
    const float side = engine::Screen::CanvasSize().x / kColumns;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells fill row by row: number 10 goes to column 2, row 1, both counted from 0.
        const Vec2 corner = Vec2(i % kColumns, i / kColumns) * side;
        // Boxes are placed by their middles. In shares of a cell's height, the figure spans 0.07
        // to 0.85 and the caption 0.86 to 1, so they do not overlap.
        ShowFigure(*AddBox(canvas, corner + side * Vec2(0.5f, 0.46f), Vec2(side * kFigureShare)), cells[i], skin);
        auto* caption =
            AddBox(canvas, corner + side * Vec2(0.5f, 0.93f), side * Vec2(0.94f, 0.14f))->Add<engine::Label>();
        // In a film strip the row's first cell names the rig and the other seven name the clip; a
        // still figure has its own name.
        caption->SetText(cells[i].clip.empty() || i % kColumns == 0 ? cells[i].name : cells[i].clip);
        caption->size = side / 15;
        caption->minSize = side / 28;  // long names shrink rather than run into their neighbours'
        caption->color = base::kBlack;
    }
    engine::CaptureScreen().SavePng(file);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path file;
    std::vector<fs::path> paths;
    std::string clip;
    std::string skin;
    CLI::App app("Renders drawings and rigs to one picture.");
    app.add_option("out", file, "The PNG file to write")->required();
    app.add_option("what", paths, "Folders, files or names")->required();
    app.add_option("--clip", clip, "A film strip of this clip for each rig; \"all\" for every clip");
    app.add_option("--skin", skin, "The skin to wear");
    CLI11_PARSE(app, argc, argv);

    bool failed = false;
    // Subscribed before the work begins, so that a failure reported during it, or during EndRun,
    // turns the exit code to 1.
    base::OnFailure().Subscribe(base::Owner::WholeRun(), [&failed] { failed = true; });
    base::Guarded("verdimere-sheet", [&] {
        const std::vector<Cell> cells = PlanCells(StemsUnder(paths), clip);
        if (cells.empty()) throw std::runtime_error("there is nothing to show");
        Render(cells, skin, file);
    });
    engine::EndRun();
    return failed ? 1 : 0;
}
