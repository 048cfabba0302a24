/*
 * Reads a box's padding from a template and writes it back as four numbers. A single number is
 * first doubled into a pair, so 8 is read as [8, 8] and written as [8, 8, 8, 8].
 */
#include "engine/text/padding.h"

void base::JsonCodec<engine::Padding>::Read(const Json& json, engine::Padding& padding, const JsonReading& reading) {
    std::vector<float> sides;
    ReadJson(json.is_array() ? json : Json(JsonArray{json, json}), sides, reading);
    if (sides.size() == 2) {
        padding = {sides[0], sides[1], sides[0], sides[1]};
    } else if (sides.size() == 4) {
        padding = {sides[0], sides[1], sides[2], sides[3]};
    } else {
        throw JsonError("expected one, two or four numbers");
    }
}

base::Json base::JsonCodec<engine::Padding>::Write(const engine::Padding& padding) {
    return JsonArray{padding.left, padding.top, padding.right, padding.bottom};
}
