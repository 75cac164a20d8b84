/*
 * Loads recipe JSON into names, shared pieces and rules, then finds the rule that draws an asset
 * path and builds the parameters for its painter. Reading appends to one Recipes object, so
 * several files can be loaded in turn, but loading must be finished before lookups because found
 * rules are returned as pointers into the rule list. A lookup works on a copy of the rule's fields
 * and changes it in a fixed order: variant, caption, piece, then size.
 */
#include "Recipes.h"

#include "Paint.h"

#include <algorithm>

namespace ArtGen
{

// Expands the leftmost range and recurses on the text after it, so further ranges multiply:
// "A{1..2}_{1..2}" gives A1_1, A1_2, A2_1, A2_2. A pattern whose first braces hold no valid range
// comes back unchanged as one name; a descending range such as "{3..1}" gives an empty list.
std::vector<std::string> ExpandRange(const std::string& pattern)
{
    const size_t open = pattern.find('{'), dots = pattern.find("..", open), close = pattern.find('}', open);
    if (open == std::string::npos || dots == std::string::npos || close == std::string::npos || dots > close)
        return {pattern};
    const std::string from = pattern.substr(open + 1, dots - open - 1), to = pattern.substr(dots + 2, close - dots - 2);
    // Six digits at most keep both std::stoi calls within int; a longer, signed or empty bound
    // makes the braces plain text.
    if (from.empty() || to.empty() || from.size() > 6 || to.size() > 6 ||
        from.find_first_not_of("0123456789") != std::string::npos ||
        to.find_first_not_of("0123456789") != std::string::npos)
        return {pattern};
    const int a = std::stoi(from), b = std::stoi(to);
    // Only the first bound decides the padding: "{08..10}" gives 08, 09, 10, while a lone "0" asks
    // for none.
    const size_t width = from.size() > 1 && from[0] == '0' ? from.size() : 0;
    std::vector<std::string> out;
    for (int n = a; n <= b && out.size() < 10000; ++n)
    {
        std::string digits = std::to_string(n);
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        for (std::string& rest : ExpandRange(pattern.substr(close + 1)))
            out.push_back(pattern.substr(0, open) + digits + rest);
    }
    return out;
}

const Rule* FindRule(const Recipes& recipes, const std::string& asset, const std::string& users, std::smatch& m)
{
    // A rule marked both broad and fallback waits for the last round.
    auto round = [](const Rule& r) { return r.fallback ? 2 : r.broad ? 1 : 0; };
    // Patterns are searched for, so they hit anywhere in the text unless anchored. Each search
    // rewrites m, so a rule turned down by its used pattern leaves nothing behind in the winner's
    // match.
    for (int pass = 0; pass < 3; ++pass)
        for (const Rule& rule : recipes.rules)
            if (round(rule) == pass && std::regex_search(asset, m, rule.match) &&
                (!rule.used || std::regex_search(users, *rule.used)))
                return &rule;
    return nullptr;
}

const Rule* PictureOf(const Recipes& recipes, const std::string& asset, const std::string& users, Picture& picture,
                      std::string& error)
{
    std::smatch m;
    const Rule* found = FindRule(recipes, asset, users, m);
    if (!found) return nullptr;
    const Rule& rule = *found;
    picture.asset = asset;
    picture.params = rule.params;
    picture.caption = m.size() > 1 ? m[1].str() : std::string();
    static const std::regex digits("[0-9]+");
    std::smatch d;
    // Without a captured text the number comes from the whole path; if there are no digits,
    // picture.number keeps the value it came with.
    const std::string& from = picture.caption.empty() ? asset : picture.caption;
    if (std::regex_search(from, d, digits)) picture.number = std::stoi(d.str().substr(0, 6));
    if (auto pick = rule.params.find("pick"); pick != rule.params.end() && pick->is_array() && !pick->empty())
    {
        const int first = rule.params.value("first", 1);
        const int n = static_cast<int>(pick->size());
        // The second remainder brings negatives into range. With three variants and first 1,
        // number 5 gives 4 % 3 = 1, the second variant; number 0 gives -1, then (-1 + 3) % 3 = 2,
        // the last.
        const int index = (((picture.number - first) % n) + n) % n;
        if ((*pick)[static_cast<size_t>(index)].is_object())
            for (auto& [k, v] : (*pick)[static_cast<size_t>(index)].items())
                picture.params[k] = v;
    }
    // "$1" in a text parameter is the caption (a colour family named in the path, ...);
    // "button-$1" names the button role of the colour word in the path.
    for (auto it = picture.params.begin(); it != picture.params.end(); ++it)
        if (it->is_string())
            if (std::string text = it->get<std::string>(); text.find("$1") != std::string::npos)
            {
                // The variant is already merged, so its texts are covered too. Only the first "$1"
                // of a top-level text is replaced; texts nested in lists or objects stay as
                // written.
                text.replace(text.find("$1"), 2, picture.caption);
                *it = text;
            }
    // Has to follow the caption step, since a piece name may itself contain "$1".
    ResolvePiece(recipes, picture.params, error);
    // Read from the merged fields, so a variant can bring its own size; a missing or malformed one
    // leaves w and h as they were.
    if (auto size = picture.params.find("size"); size != picture.params.end() && size->is_array() &&
                                                 size->size() == 2 && (*size)[0].is_number() && (*size)[1].is_number())
    {
        picture.w = std::clamp((*size)[0].get<double>(), 4.0, 1200.0);
        picture.h = std::clamp((*size)[1].get<double>(), 4.0, 1600.0);
    }
    return found;
}

bool ResolvePiece(const Recipes& recipes, nlohmann::json& params, std::string& error)
{
    // Replaces a name, which must be a string, with a copy of its piece, so the shared piece stays
    // unchanged. The overlay is shallow: a nested object in with replaces the piece's whole
    // object.
    auto lookUp = [&](nlohmann::json& piece, const nlohmann::json* with)
    {
        auto named = recipes.pieces.find(piece.get<std::string>());
        if (named == recipes.pieces.end())
        {
            error = "no piece \"" + piece.get<std::string>() + "\"";
            return false;
        }
        nlohmann::json drawn = *named;
        if (with && with->is_object())
            for (const auto& [k, v] : with->items())
                drawn[k] = v;
        piece = std::move(drawn);
        return true;
    };
    if (auto piece = params.find("piece"); piece != params.end() && piece->is_string())
    {
        auto with = params.find("with");
        if (!lookUp(*piece, with != params.end() ? &*with : nullptr)) return false;
    }
    // a comic's actor {"piece": "name"}: the piece drawn as large as the actor's size
    if (auto actors = params.find("actors"); actors != params.end() && actors->is_array())
        for (auto& actor : *actors)
            if (actor.is_array() && !actor.empty() && actor[0].is_object())
                if (auto piece = actor[0].find("piece"); piece != actor[0].end() && piece->is_string())
                {
                    // The name is copied because the loop below still reads the actor's fields.
                    // Later layers win: the piece's fields, then scale "fit", then the actor's
                    // own, so an actor can choose another scale.
                    nlohmann::json name = *piece;
                    static const nlohmann::json fit = {{"scale", "fit"}};
                    if (!lookUp(name, &fit)) return false;
                    // the actor's own words on how it is drawn ("broken") go with the piece
                    for (const auto& [k, v] : actor[0].items())
                        if (k != "piece") name[k] = v;
                    actor[0] = std::move(name);
                }
    return true;
}

// Entries accepted before an error stay in recipes, so a false return can leave it partly filled.
bool ReadRecipes(const nlohmann::json& j, const std::string& source, Recipes& recipes, std::string& error)
{
    if (!j.is_object())
    {
        error = source + ": not an object";
        return false;
    }
    if (auto names = j.find("names"); names != j.end())
    {
        if (!names->is_array())
        {
            error = source + ": \"names\" is not a list";
            return false;
        }
        for (const auto& n : *names)
        {
            if (!n.is_string())
            {
                error = source + ": a name is not a text";
                return false;
            }
            for (std::string& e : ExpandRange(n.get<std::string>()))
                recipes.names.push_back(std::move(e));
        }
    }
    if (auto pieces = j.find("pieces"); pieces != j.end())
    {
        if (!pieces->is_object())
        {
            error = source + ": \"pieces\" is not an object";
            return false;
        }
        for (const auto& [name, piece] : pieces->items())
        {
            // Pieces of all files share one set of names, so a name taken by an earlier file is
            // refused.
            if (!piece.is_object() || recipes.pieces.contains(name))
            {
                error = source + ": piece \"" + name + "\" is " + (piece.is_object() ? "named twice" : "not an object");
                return false;
            }
            recipes.pieces[name] = piece;
        }
    }
    auto rules = j.find("rules");
    if (rules == j.end()) return true;
    if (!rules->is_array())
    {
        error = source + ": \"rules\" is not a list";
        return false;
    }
    for (size_t i = 0; i < rules->size(); ++i)
    {
        const auto& r = (*rules)[i];
        const std::string where = source + " rule " + std::to_string(i + 1);
        // The contains tests must come first: operator[] on a const JSON object requires the key
        // to exist.
        if (!r.is_object() || !r.contains("match") || !r["match"].is_string() || !r.contains("draw") ||
            !r["draw"].is_string())
        {
            error = where + ": needs \"match\" and \"draw\" texts";
            return false;
        }
        Rule rule;
        rule.source = where;
        try
        {
            rule.match = std::regex(r["match"].get<std::string>(), std::regex::ECMAScript);
            if (r.contains("used") && r["used"].is_string())
                rule.used = std::regex(r["used"].get<std::string>(), std::regex::ECMAScript | std::regex::icase);
        }
        catch (const std::regex_error& e)
        {
            error = where + ": bad pattern (" + e.what() + ")";
            return false;
        }
        // Keeps the whole rule, since PictureOf later reads "pick", "first" and "size" from these
        // fields.
        rule.params = r;
        // A mark that is not a boolean counts as unset and raises no error.
        auto flag = [&](const char* key) { return r.contains(key) && r[key].is_boolean() && r[key].get<bool>(); };
        rule.broad = flag("broad");
        rule.fallback = flag("fallback");
        recipes.rules.push_back(std::move(rule));
    }
    return true;
}

} // namespace ArtGen
