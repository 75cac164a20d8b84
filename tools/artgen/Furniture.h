#pragma once
// The town's furniture painters: each piece is built of solids (boxes, cylinders, balls, flat
// faces and rods) seen in the rooms' isometric projection (the floor's axes run two across to
// one down, heights stand straight up) and lit from the left like the room walls.
//   "piece": {"kind": "seat", "w": 190, "d": 85, ..., "facing": "x", "scale": 0.7}
// Lengths are centimetres; "scale" is pixels per centimetre (one value per room keeps its
// pieces and people to one scale); with no "scale" the piece fills its picture. The kinds:
//   cabinet (cupboards, shelves, stoves, fridges, pianos, clocks), seat (sofas, chairs, benches,
//   beds), table, lamp (floor lamps, lanterns, candles), plant (pots, trees, hedges, beds of
//   flowers), fountain, rug, boat, wall (windows, maps, pictures on a wall) and parts (a list of
//   solids named one by one). Every kind takes "parts" too: solids drawn after its own.

#include "Style.h"

#include <cairo.h>
#include <nlohmann/json.hpp>
#include <string>

namespace ArtGen
{

// Draws the piece with its middle at (x, y) into a picture of w x h; false
// (with the reason) for an unknown kind, a solid it cannot read or a piece too big for its picture.
bool PaintPiece(cairo_t* cr, const Style& style, const nlohmann::json& piece, double w, double h, double x, double y,
                std::string& error);

} // namespace ArtGen
