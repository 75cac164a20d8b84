#pragma once
// Recipe files (content/art/<family>.json): the names a family draws that no layout names
// (built by code), and rules that match asset paths to a painter and its parameters.
//   {"names": ["Assets/.../Base_{1..6}.png"],
//    "rules": [{"match": "regex", "size": [w, h], "draw": "gem", ..., "pick": [{...}], "first": 1}]}
// A rule's first group is the picture's caption; the first number in it (or in the path)
// picks the variant pick[(n - first) mod count]. "used" matches the names of the layout nodes
// that show the image ("_CloseBtn", "Bg", ...). Rules are tried in three rounds, each in file
// and rule order: first the rules for particular images, then those marked "broad" (a word
// anywhere in the path: "Plate", "Slider"), then those marked "fallback" (a family look for
// names with no rule of their own; the check lists what they draw). So a recipe never loses to
// a broad or family rule, whatever its file is called.

#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace ArtGen
{

struct Rule
{
    std::string source; // file and index, for messages
    std::regex match;
    std::optional<std::regex> used; // "used": the layout nodes showing the image must match
    nlohmann::json params;
    bool broad = false;    // tried after the rules for particular images
    bool fallback = false; // tried last
};

struct Recipes
{
    std::vector<Rule> rules;        // in file order, then rule order
    std::vector<std::string> names; // from every file's "names", ranges expanded
    // "pieces": furniture named once and drawn by many rules ("piece": "lobby_sofa", with a
    // rule's "with" laid over it: a skin's colours)
    nlohmann::json pieces = nlohmann::json::object();
};

// The rule's piece by name, with its "with" over it; false (with the reason) for a name no
// recipe file holds.
bool ResolvePiece(const Recipes& recipes, nlohmann::json& params, std::string& error);

// Reads one recipe file's JSON into recipes; false (with the reason) when it is malformed.
bool ReadRecipes(const nlohmann::json& j, const std::string& source, Recipes& recipes, std::string& error);

// The rule that draws asset (shown by the layout nodes named in users), by the rounds above;
// m holds the match; nullptr when no rule matches.
const Rule* FindRule(const Recipes& recipes, const std::string& asset, const std::string& users, std::smatch& m);
// The match points into the asset's text: a temporary would leave it dangling.
const Rule* FindRule(const Recipes& recipes, std::string&& asset, const std::string& users, std::smatch& m) = delete;

struct Picture;

// The picture the art build draws for asset (shown by the layout nodes in users): its rule's
// fields with the variant its number picks laid over them, "$1" made the caption, its piece
// resolved, and its size; the rule, or nullptr when none draws it. An unknown piece is kept as
// its name, with the reason in error (drawing fails on it).
const Rule* PictureOf(const Recipes& recipes, const std::string& asset, const std::string& users, Picture& picture,
                      std::string& error);

// "A{1..3}B" -> A1B, A2B, A3B (one range; zero-padded when the first bound is, "{01..12}").
std::vector<std::string> ExpandRange(const std::string& pattern);

} // namespace ArtGen
