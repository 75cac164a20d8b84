/*
 * Reads the style sheet into a Style and answers colour and radius lookups from it. The palette is
 * filled first, because the button and difficulty words and the outline colour are resolved
 * against it while reading. A sheet overrides just the settings it holds, and the others keep the
 * values already in the Style. Lookups do not fail: an unknown colour is reported, counted and
 * drawn magenta, and an unknown radius gives the caller's fallback.
 */
#include "Style.h"

#include <atomic>
#include <cctype>
#include <cstdio>

namespace ArtGen
{

// Accepts #rrggbb or #rrggbbaa in either case; without the last pair alpha stays 255. "#ff8000"
// gives the bytes 255, 128, 0, so about 1.0, 0.5, 0.0 and alpha 1. out is written only on success.
bool ParseHexColor(const std::string& text, Rgba& out)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    // i steps over digit pairs, with i + 1 skipping the '#', so i / 2 is the channel: 0, 2, 4 and,
    // for the long form, 6.
    for (size_t i = 0; i + 1 < text.size(); i += 2)
    {
        unsigned byte = 0;
        for (size_t k = 1; k <= 2; ++k)
        {
            const char c = text[i + k];
            byte *= 16;
            if (c >= '0' && c <= '9')
                byte += static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                byte += static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                byte += static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        v[i / 2] = byte;
    }
    out = {v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0};
    return true;
}

namespace
{
// One count for the whole process, atomic because Color() may be called from several threads. It
// counts failed lookups, so a name asked for twice adds two.
std::atomic<int> g_UnknownColours{0};
}

int UnknownColours()
{
    return g_UnknownColours.load();
}

Rgba Style::Color(const std::string& name) const
{
    Rgba c;
    if (ParseHexColor(name, c)) return c;
    auto it = palette.find(name);
    if (it != palette.end()) return it->second;
    // The exact name has priority; this second try lets "Gold" find "gold", but a palette key with
    // capitals is found only by its exact spelling.
    std::string lower = name;
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (it = palette.find(lower); it != palette.end()) return it->second;
    std::fprintf(stderr, "artgen: colour \"%s\" is not in the palette\n", name.c_str());
    ++g_UnknownColours;
    return {1, 0, 1, 1};
}

double Style::Radius(const std::string& name, double fallback) const
{
    auto it = radius.find(name);
    return it != radius.end() ? it->second : fallback;
}

bool ReadStyle(const nlohmann::json& j, Style& out, std::string& error)
{
    if (!j.is_object())
    {
        error = "the style sheet is not an object";
        return false;
    }
    if (j.contains("palette") && j["palette"].is_object())
        for (auto& [k, v] : j["palette"].items())
        {
            Rgba c;
            if (!v.is_string() || !ParseHexColor(v.get<std::string>(), c))
            {
                error = "palette colour \"" + k + "\" is not #rrggbb";
                return false;
            }
            out.palette[k] = c;
        }
    // The family's button words and difficulty words name palette colours: "button-green" is
    // the main action's colour.
    if (auto f = j.find("family"); f != j.end() && f->is_object())
    {
        // Buttons are handled first, so a difficulty word may also name a "button-..." colour made
        // here. The colour is copied under the new key.
        for (const char* group : {"buttons", "difficulty"})
            if (auto words = f->find(group); words != f->end() && words->is_object())
                for (auto& [word, role] : words->items())
                {
                    if (!role.is_string() || !out.palette.count(role.get<std::string>()))
                    {
                        error = std::string("family ") + group + " \"" + word + "\" names no palette colour";
                        return false;
                    }
                    out.palette[std::string(group) == "buttons" ? "button-" + word : "difficulty-" + word] =
                        out.palette[role.get<std::string>()];
                }
    }
    if (j.contains("radius") && j["radius"].is_object())
        for (auto& [k, v] : j["radius"].items())
            if (v.is_number()) out.radius[k] = v.get<double>();
    if (auto o = j.find("outline"); o != j.end() && o->is_object())
    {
        out.outlineWidth = o->value("width", out.outlineWidth);
        // Goes through Color(), so the outline may be a hex text or a palette name, family words
        // included; an unknown name gives magenta and a count, not a read error.
        if (o->contains("color")) out.outline = out.Color(o->value("color", std::string()));
    }
    if (auto s = j.find("shadow"); s != j.end() && s->is_object())
    {
        out.shadowOffset = s->value("offset", out.shadowOffset);
        out.shadowAlpha = s->value("alpha", out.shadowAlpha);
    }
    if (auto f = j.find("fonts"); f != j.end() && f->is_object())
    {
        out.textFont = f->value("text", out.textFont);
        out.emojiFont = f->value("emoji", out.emojiFont);
        out.cjkFont = f->value("cjk", out.cjkFont);
        out.captionFont = f->value("caption", out.captionFont);
    }
    // Stored before the range check, so after a false return out may hold the refused density
    // along with everything read above.
    out.density = j.value("density", out.density);
    if (out.density < 1 || out.density > 4)
    {
        error = "density must be 1 to 4";
        return false;
    }
    return true;
}

} // namespace ArtGen
