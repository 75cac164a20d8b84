// uilayoutc: checks the UI layouts (UguiGen/**/*.prefab) and atlas manifests
// (UguiAtlas/*Atlas.spriteatlas, the goal atlas) and writes, into the build tree, the
// panel and template enumerations numbered in path order, the view and binder classes with
// their child paths, and the atlas dependency tables. Any fault stops it with the file and
// the reason, and nothing is written.
//
//   uilayoutc --ui-root DIR --target-atlas FILE --out DIR [--style FILE]
//
// With --style, every panel card and button is held to the style sheet's colour family.

#include "ToolKit.h"
#include "ui/layout/TypeScale.h"
#include "ui/layout/UILayoutFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Orvik::UILayout;
using Orvik::UILayoutKind;
using Orvik::UILayoutNode;

namespace
{
// One checked layout file. The path is both the sort key that fixes the enumeration numbers and
// the asset path written into the generated tables. The layout's kind later decides whether the
// entry moves to the panels or the templates.
struct Entry
{
    std::string folder; // "Common/Button/BlueButton"
    std::string name;
    std::string path; // "Assets/GameMain/UI/UguiGen/<folder>/<name>.prefab"
    UILayout layout;
};

// One manifest's sprites, in the order the manifest lists them. The goal atlas uses the same type
// but is kept apart from the UI atlases and gets a table of its own.
struct Atlas
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> sprites; // name, asset path
};

// Reports and answers false, so a bool function can return the call directly. Main writes "return
// Fail(...), 1", where the comma operator drops the false and gives the exit status.
bool Fail(const std::string& message)
{
    ToolKit::Fail("uilayoutc", message);
    return false;
}

// Every text is drawn at a step of the type scale, and no best fit shrinks it below the smallest.
bool CheckTypeScale(const UILayoutNode& node, const std::string& at, std::string& error)
{
    // Main passes an empty prefix for the root, so a fault is placed as "/Root/Child/Label".
    const std::string here = at + "/" + node.name;
    if (node.kind == UILayoutKind::Text)
    {
        // A null answer means no step fits this size. The message then lists each step with its
        // size, so the layout can be corrected from the error alone.
        if (Orvik::TypeScale::OfSize(node.fontSize) == nullptr)
        {
            std::string steps;
            for (const Orvik::TypeStep& step : Orvik::TypeScale::Steps())
                steps += (steps.empty() ? "" : ", ") + std::string(step.name) + " " + std::to_string(step.size);
            error = here + ": the text is drawn at " + std::to_string(node.fontSize) + ", outside the type scale (" +
                    steps + ")";
            return false;
        }
        // A minimum of zero or less is not checked. A positive one below the smallest step is
        // refused even when fontSize itself is on the scale.
        if (node.minFontSize > 0 && node.minFontSize < Orvik::TypeScale::Smallest())
        {
            error = here + ": the best fit goes down to " + std::to_string(node.minFontSize) + ", below " +
                    std::to_string(Orvik::TypeScale::Smallest());
            return false;
        }
    }
    // A node is checked before its children, and the first fault ends the whole walk, so error
    // holds just that one.
    for (const UILayoutNode& child : node.children)
        if (!CheckTypeScale(child, here, error)) return false;
    return true;
}

// The one look of every screen (the style sheet's "family"): panel cards only in the panel
// colours, tinted and plain buttons only in the button roles' colours, and button pictures only
// in the family's colour words.
struct Family
{
    // A palette colour with its parts as 0 to 255. The name is kept so that a refusal can list
    // which colours are allowed.
    struct Named
    {
        std::string name;
        std::array<int, 3> rgb;
    };
    std::vector<Named> panels, buttons;
    // CheckFamily looks only at the keys: words for ordinary button pictures, difficulty for those
    // whose file name starts with "level_".
    std::map<std::string, std::string> words, difficulty; // colour word -> role
};

// Takes exactly the "#rrggbb" form: "#1a2b3c" gives 26, 43, 60. Short forms and an added alpha
// pair are refused by the length test. On a bad digit the parts before it are already stored, so
// rgb counts only when the answer is true.
bool ParseHex(const std::string& text, std::array<int, 3>& rgb)
{
    if (text.size() != 7 || text[0] != '#') return false;
    for (int i = 0; i < 3; ++i)
    {
        const std::string byte = text.substr(1 + 2 * i, 2);
        // stoi alone would accept a sign or a leading space, would read "1g" as 1, and throws when
        // it finds no digit at all. Testing both characters first rules these out.
        if (byte.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
        rgb[static_cast<size_t>(i)] = std::stoi(byte, nullptr, 16);
    }
    return true;
}

// Resolves each panel and button colour through the palette while reading, so the later checks
// compare plain numbers. On failure family may be partly filled; main then stops without using it.
bool ReadFamily(const fs::path& file, Family& family, std::string& error)
{
    std::string text;
    // The comma operator stores the message and then makes false the returned value; the refusals
    // below use the same form.
    if (!ToolKit::ReadText(file, text)) return error = file.string() + ": can not be read", false;
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test turns into an ordinary error.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("palette") || !json.contains("family") ||
        !json["palette"].is_object() || !json["family"].is_object())
        return error = file.string() + ": not a style sheet with a palette and a family", false;
    const nlohmann::json& palette = json["palette"];
    const nlohmann::json& f = json["family"];
    // The contains test has to come before the lookup: indexing a const json object with an absent
    // key is undefined behaviour, not a null value.
    auto colour = [&](const nlohmann::json& name, Family::Named& out)
    {
        if (!name.is_string() || !palette.contains(name.get<std::string>()) ||
            !palette[name.get<std::string>()].is_string())
            return false;
        out.name = name.get<std::string>();
        return ParseHex(palette[out.name].get<std::string>(), out.rgb);
    };
    if (!f.contains("panels") || !f["panels"].is_array() || !f.contains("buttons") || !f["buttons"].is_object())
        return error = file.string() + ": the family lists no panels or buttons", false;
    for (const auto& name : f["panels"])
    {
        Family::Named n;
        if (!colour(name, n)) return error = file.string() + ": a family panel names no palette colour", false;
        family.panels.push_back(n);
    }
    for (const auto& [word, role] : f["buttons"].items())
    {
        Family::Named n;
        if (!colour(role, n)) return error = file.string() + ": the button \"" + word + "\" names no colour", false;
        // The word is kept for checking button pictures, the resolved colour for checking tints.
        // Two words that share a colour put it into buttons twice, which merely repeats it in the
        // error list.
        family.words[word] = n.name;
        family.buttons.push_back(n);
    }
    // This part is optional, and its roles are not looked up in the palette. Without it the map
    // stays empty and CheckFamily refuses any picture it recognises as a "level_" button.
    if (f.contains("difficulty") && f["difficulty"].is_object())
        for (const auto& [word, role] : f["difficulty"].items())
            if (role.is_string()) family.difficulty[word] = role.get<std::string>();
    return true;
}

std::string Hex(const std::array<int, 3>& rgb)
{
    // Room for the #, six digits and the terminator, which is enough while each part lies between
    // 0 and 255.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return text;
}

// Compares red, green and blue and ignores alpha. The list is built along the way, so it is
// complete only when the answer is false, which is when the caller prints it.
bool InFamily(const std::array<float, 4>& color, const std::vector<Family::Named>& colours, std::string& listed)
{
    listed.clear();
    for (const Family::Named& c : colours)
    {
        listed += (listed.empty() ? "" : ", ") + c.name + " " + Hex(c.rgb);
        bool same = true;
        // Layout colours are fractions and palette colours whole bytes, so a gap of up to 1.5 is
        // allowed in each part. For example 0.5 becomes 127.5 and matches 126 to 129, but 125 is
        // 2.5 away and does not.
        for (size_t i = 0; i < 3; ++i)
            same = same && std::abs(color[i] * 255.0f - static_cast<float>(c.rgb[i])) <= 1.5f;
        if (same) return true;
    }
    return false;
}

// Holds a node to at most one rule, tried in the order picture name, button colour, card colour. A
// recognised button picture settles the choice, so its tint is not compared; a node that fits no
// rule passes.
bool CheckFamily(const UILayoutNode& node, const std::string& at, const Family& family, std::string& error)
{
    const std::string here = at + "/" + node.name;
    // With no slash, rfind gives npos and adding 1 wraps to 0, so a bare file name is kept whole
    // and an empty sprite gives an empty name.
    const std::string file = node.sprite.substr(node.sprite.rfind('/') + 1);
    auto rgbOf = [&]
    {
        // Rounding serves the message only; InFamily compares the unrounded values.
        return Hex({static_cast<int>(std::lround(node.color[0] * 255)),
                    static_cast<int>(std::lround(node.color[1] * 255)),
                    static_cast<int>(std::lround(node.color[2] * 255))});
    };
    std::string listed;
    // A plain white button holds the picture code gives it.
    const bool white = node.color[0] >= 1.0f && node.color[1] >= 1.0f && node.color[2] >= 1.0f;
    // Captures the colour word: "blue_btn.png" gives "blue" and "level_hard_btn.png" gives "hard".
    // The word must begin the file name or follow "_" or "%". The pattern is static so that it is
    // compiled once and not for each node.
    static const std::regex buttonPicture("(?:^|[_%])([a-z]+)_btn\\.png$");
    std::smatch m;
    if (std::regex_search(file, m, buttonPicture))
    {
        // The prefix picks the word list, so "level_hard_btn.png" needs "hard" under difficulty
        // and gains nothing from a "hard" among the ordinary buttons.
        const bool level = file.rfind("level_", 0) == 0;
        const auto& words = level ? family.difficulty : family.words;
        if (!words.count(m[1].str()))
        {
            for (const auto& [word, role] : words)
                listed += (listed.empty() ? "" : ", ") + word;
            error = here + ": the button picture \"" + file + "\" is " + m[1].str() + ", outside the button family (" +
                    listed + ")";
            return false;
        }
    }
    else if ((file == "Tint_Button.png" ||
              (node.kind == UILayoutKind::Button && node.sprite.empty() && node.color[3] >= 0.9f && !white)) &&
             !InFamily(node.color, family.buttons, listed))
    {
        // Reached by Tint_Button.png whatever its tint, and by a button without a sprite that is
        // at least 0.9 opaque and not white. Fainter buttons without a sprite are left alone.
        error = here + ": the button colour " + rgbOf() + " is outside the button family (" + listed + ")";
        return false;
    }
    else if (file == "Tint_Card.png" && !InFamily(node.color, family.panels, listed))
    {
        error = here + ": the panel colour " + rgbOf() + " is outside the panel family (" + listed + ")";
        return false;
    }
    // The walk stops at a template node. The template it names is a layout file of its own, and
    // main puts each layout through this same check.
    if (node.kind != UILayoutKind::Template)
        for (const UILayoutNode& child : node.children)
            if (!CheckFamily(child, here, family, error)) return false;
    return true;
}

// The folder must end in a slash because it is joined directly to each file name: "coin.png" with
// a folder ending in "Common/" gives the sprite "coin" at "Common/coin.png". Faults are reported
// here, so a caller only has to stop.
bool ReadAtlas(const fs::path& file, const std::string& name, const std::string& spriteFolder, Atlas& atlas)
{
    std::string text;
    if (!ToolKit::ReadText(file, text)) return Fail(file.string() + ": can not be read");
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("sprites") || !json["sprites"].is_array())
        return Fail(file.string() + ": not an atlas manifest ({\"sprites\": [file names]})");
    atlas.name = name;
    std::set<std::string> seen;
    for (const auto& sprite : json["sprites"])
    {
        if (!sprite.is_string()) return Fail(file.string() + ": a sprite entry is not a file name");
        const std::string fileName = sprite.get<std::string>();
        const size_t dot = fileName.rfind('.');
        const std::string ext = dot == std::string::npos ? "" : fileName.substr(dot);
        // A name without a dot has an empty extension and stops here, so dot is a real position
        // when the sprite name is cut off below. Case matters: ".PNG" is refused.
        if (ext != ".png" && ext != ".jpg") return Fail(file.string() + ": \"" + fileName + "\" is not a .png or .jpg");
        // A slash or ".." could lead the joined path out of the atlas's own folder.
        if (fileName.find('/') != std::string::npos || fileName.find("..") != std::string::npos)
            return Fail(file.string() + ": \"" + fileName + "\" is not a plain file name");
        const std::string spriteName = fileName.substr(0, dot);
        // The sprite name without its extension becomes a key in the generated map, so "coin.png"
        // and "coin.jpg" clash although they are different files.
        if (!seen.insert(spriteName).second) return Fail(file.string() + ": sprite \"" + spriteName + "\" twice");
        atlas.sprites.emplace_back(spriteName, spriteFolder + fileName);
    }
    return true;
}

// Builds a C++ string literal for the generated sources. Quotes and backslashes are escaped so
// that they neither end nor change the literal; other characters are copied unchanged.
std::string Quote(const std::string& s)
{
    std::string out = "\"";
    for (char c : s)
    {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Template nodes land in the default as well, but FieldsOf then replaces their type with the
// binder class of the template they name.
const char* FieldType(const UILayoutNode& node)
{
    switch (node.kind)
    {
    case UILayoutKind::Image:
        return "Platform::SpriteRenderer";
    case UILayoutKind::Text:
        return "Platform::TextLabel";
    case UILayoutKind::Button:
        return "Platform::Button";
    default:
        return "Platform::RectTransform";
    }
}

// One member of a generated class, with the child path it is bound by. A non-empty templateName
// makes EmitBindings choose the template form of the binding.
struct Field
{
    std::string name, type, path, templateName;
};

// Declarations and bindings are written from separate calls to this function, and they agree
// because both take their names and types from here. Unbound nodes get no member; the rest keep
// the order of the walk.
std::vector<Field> FieldsOf(const UILayout& layout)
{
    std::vector<Field> fields;
    Orvik::ForEachUILayoutNode(layout.root,
                               [&](const UILayoutNode& node, const std::string& path)
                               {
                                   if (!node.IsBound()) return;
                                   Field f{Orvik::UILayoutFieldName(node), FieldType(node), path, node.templateName};
                                   // The suffix must match the class names main gives the binders:
                                   // a node that holds "BlueButton" gets the type
                                   // BlueButtonPrefab.
                                   if (node.kind == UILayoutKind::Template) f.type = node.templateName + "Prefab";
                                   fields.push_back(std::move(f));
                               });
    return fields;
}

// Writes the assignments for the body of a generated CreateInstance or Init. Here root is the name
// of a variable in that generated code, not a path.
void EmitBindings(std::ostringstream& cpp, const std::vector<Field>& fields, const char* root, bool isView)
{
    for (const Field& f : fields)
    {
        // A view's Panel is bound as a RectTransform whatever the node's kind. EmitFields does not
        // declare it in the view class, so the assignment relies on an inherited member.
        if (isView && f.name == "Panel")
            cpp << "    Panel = UIBind::Get<Platform::RectTransform>(" << root << ", " << Quote(f.path) << ");\n";
        else if (!f.templateName.empty())
            cpp << "    " << f.name << " = UIBind::Template<" << f.type << ">(" << root << ", " << Quote(f.path) << ", "
                << Quote(f.templateName) << ");\n";
        else
            cpp << "    " << f.name << " = UIBind::Get<" << f.type << ">(" << root << ", " << Quote(f.path) << ");\n";
    }
}

// Fixed sprites, after the bindings: the sprite cache's sprite on each marked image.
void EmitFixedSprites(std::ostringstream& cpp, const UILayout& layout, const char* root)
{
    Orvik::ForEachUILayoutNode(layout.root,
                               [&](const UILayoutNode& node, const std::string& path)
                               {
                                   // Unlike FieldsOf, this does not ask whether the node is bound:
                                   // the sprite is set through the child path and needs no member.
                                   if (node.fixedSprite)
                                       cpp << "    UIBind::FixedSprite(" << root << ", " << Quote(path) << ", "
                                           << Quote(node.sprite) << ");\n";
                               });
}

void EmitFields(std::ostringstream& h, const std::vector<Field>& fields, bool isView)
{
    // The test must stay the same as in EmitBindings. Declaring Panel again in the view would hide
    // the inherited member, and the binding would fill the wrong one. The members start as null
    // until CreateInstance or Init has run.
    for (const Field& f : fields)
        if (!(isView && f.name == "Panel")) h << "    " << f.type << "* " << f.name << " = nullptr;\n";
}

// Zero is kept for None, so entries count from 1 and the count constant includes None: three
// layouts get 1, 2 and 3, and the count is 4. A new layout raises the number of each one that
// sorts after it.
std::string EnumHeader(const char* enumName, const std::vector<Entry>& entries, const char* what)
{
    std::ostringstream h;
    h << "#pragma once\n// Generated by uilayoutc from the UI layouts: " << what << ", numbered in path order.\n\n";
    h << "#include <cstdint>\n\nnamespace Orvik\n{\nenum class " << enumName << " : int32_t\n{\n    None = 0,\n";
    for (size_t i = 0; i < entries.size(); ++i)
        h << "    " << entries[i].name << " = " << (i + 1) << ",\n";
    h << "};\ninline constexpr int " << enumName << "Count = " << (entries.size() + 1) << ";\n} // namespace Orvik\n";
    return h.str();
}
} // namespace

// Reads and checks all the input first, then builds each source in memory and writes it. A new
// check belongs before the output folder is made, or a fault could leave freshly written files
// beside older ones.
int main(int argc, char** argv)
{
    fs::path uiRoot, targetAtlas, out, style;
    ToolKit::Options options("uilayoutc --ui-root DIR --target-atlas FILE --out DIR [--style FILE]");
    options.Value("--ui-root", uiRoot, true).Value("--target-atlas", targetAtlas, true).Value("--out", out, true);
    options.Value("--style", style);
    // Parse has already printed the fault and the usage line, so only the status is left to pass
    // on.
    if (!options.Parse(argc, argv)) return ToolKit::UsageStatus;

    Family family;
    // Without --style the family stays empty and CheckFamily is not called at all.
    if (std::string error; !style.empty() && !ReadFamily(style, family, error)) return Fail(error), 1;

    // Layouts, in ordinal order of their asset paths.
    std::vector<fs::path> files;
    const fs::path gen = uiRoot / "UguiGen";
    if (!fs::is_directory(gen)) return Fail(gen.string() + ": no layout folder"), 1;
    // The iterator gives files in no fixed order, so the entries are sorted by path once they are
    // read; otherwise the enumeration numbers could differ between machines.
    for (const auto& item : fs::recursive_directory_iterator(gen))
        if (item.is_regular_file() && item.path().extension() == ".prefab") files.push_back(item.path());
    std::vector<Entry> panels, templates;
    std::vector<Entry> all;
    for (const fs::path& file : files)
    {
        Entry e;
        // The generic form uses forward slashes on every platform, which keeps sort order and
        // generated text the same. A file at "Common/Button/BlueButton/BlueButton.prefab" gets the
        // folder "Common/Button/BlueButton" and the name "BlueButton".
        e.folder = fs::relative(file.parent_path(), gen).generic_string();
        e.name = file.stem().string();
        e.path = "Assets/GameMain/UI/UguiGen/" + e.folder + "/" + e.name + ".prefab";
        std::string text, error;
        if (!ToolKit::ReadText(file, text)) return Fail(e.path + ": can not be read"), 1;
        auto layout = Orvik::ParseUILayout(text, error);
        if (!layout) return Fail(e.path + ": " + error), 1;
        // The file name becomes the class and enumerator name, so a layout that calls itself
        // something else is refused.
        if (layout->name != e.name) return Fail(e.path + ": the layout is named \"" + layout->name + "\""), 1;
        if (!CheckTypeScale(layout->root, "", error)) return Fail(e.path + ": " + error), 1;
        if (!style.empty() && !CheckFamily(layout->root, "", family, error)) return Fail(e.path + ": " + error), 1;
        // The name check and both style checks read the layout, so it is moved into the entry only
        // after them.
        e.layout = std::move(*layout);
        all.push_back(std::move(e));
    }
    // Compares the path strings byte by byte, so capitals sort before small letters. This order
    // carries over into both lists and from there into the enumerations and tables.
    std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
    std::set<std::string> panelNames, templateNames;
    for (Entry& e : all)
    {
        // Names must be unique within a kind only. A panel and a template may share one, because
        // they go into separate enumerations and the template's class carries the "Prefab" suffix.
        auto& names = e.layout.kind == "panel" ? panelNames : templateNames;
        // A second entry of the same name would define the same class and enumerator twice. The
        // check also has to come before the entry is moved into its list, since the message reads
        // it.
        if (!names.insert(e.name).second) return Fail(e.path + ": a second " + e.layout.kind + " named " + e.name), 1;
        (e.layout.kind == "panel" ? panels : templates).push_back(std::move(e));
    }
    // Template references and preloads name existing templates; a template does not hold itself.
    for (const auto* list : {&panels, &templates})
        for (const Entry& e : *list)
        {
            // The callback returns nothing and so cannot end the walk; testing for an empty fault
            // keeps the first one found instead of the last.
            std::string fault;
            Orvik::ForEachUILayoutNode(e.layout.root,
                                       [&](const UILayoutNode& node, const std::string& path)
                                       {
                                           if (fault.empty() && node.kind == UILayoutKind::Template)
                                           {
                                               // An unknown name would generate a member of a class
                                               // that is never defined. The self check applies to
                                               // templates alone, because a panel may hold a
                                               // template that shares its name.
                                               if (!templateNames.count(node.templateName))
                                                   fault = path + ": no template named \"" + node.templateName + "\"";
                                               else if (node.templateName == e.name && e.layout.kind == "template")
                                                   fault = path + ": the template holds itself";
                                           }
                                       });
            if (!fault.empty()) return Fail(e.path + ": " + fault), 1;
            // The preload table is later filled by searching the templates for each name, and a
            // name missing there would simply be left out, so it is refused here.
            for (const std::string& p : e.layout.preload)
                if (!templateNames.count(p)) return Fail(e.path + ": preload names no template \"" + p + "\""), 1;
        }

    // Atlases: one per manifest "<N>Atlas.spriteatlas".
    std::vector<Atlas> atlases;
    const fs::path atlasFolder = uiRoot / "UguiAtlas";
    std::vector<fs::path> atlasFiles;
    // A missing atlas folder is not a fault; the UI atlas table is then empty.
    if (fs::is_directory(atlasFolder))
        for (const auto& item : fs::directory_iterator(atlasFolder))
            if (item.is_regular_file() && item.path().extension() == ".spriteatlas") atlasFiles.push_back(item.path());
    // Directory order is not fixed either, and sorting keeps the generated table the same from run
    // to run.
    std::sort(atlasFiles.begin(), atlasFiles.end());
    for (const fs::path& file : atlasFiles)
    {
        std::string stem = file.stem().string();
        // The length test comes first so that size minus 5 cannot wrap below zero. It also refuses
        // a bare "Atlas", which would leave an empty name; "CommonAtlas" gives "Common".
        if (stem.size() <= 5 || stem.substr(stem.size() - 5) != "Atlas")
            return Fail(file.string() + ": an atlas manifest is named <Name>Atlas.spriteatlas"), 1;
        const std::string name = stem.substr(0, stem.size() - 5);
        Atlas atlas;
        // ReadAtlas has already reported its fault, so the status is returned without a second
        // message.
        if (!ReadAtlas(file, name, "Assets/GameMain/UI/UguiSprite/" + name + "/", atlas)) return 1;
        atlases.push_back(std::move(atlas));
    }
    // Kept out of the atlas list, so it appears only in the generated TargetAssetMap and not in
    // the final count.
    Atlas target;
    if (!ReadAtlas(targetAtlas, "TargetItem", "Assets/GameMain/MatchRuntime/Sprites/TargetItem/", target)) return 1;

    // The error code is not examined: if the folder is missing, the first write fails and is
    // reported at the end.
    std::error_code ec;
    fs::create_directories(out, ec);
    // No tool name is passed, so a failed write stays silent here and one message follows at the
    // end. Each later write is joined with "ok &&", which skips it once one has failed.
    bool ok = ToolKit::WriteIfChanged(out / "UIName.h", EnumHeader("UIName", panels, "every panel"));
    ok = ok &&
         ToolKit::WriteIfChanged(out / "UguiIPrefabName.h", EnumHeader("UguiIPrefabName", templates, "every template"));

    // Views and the panel name tables.
    {
        std::ostringstream h, cpp;
        h << "#pragma once\n// Generated by uilayoutc: one view class per panel, fields bound by child path.\n\n"
          << "#include \"ui/core/ViewBase.h\"\n#include \"ui/generated/UIBinders.h\"\n\n"
          << "namespace Orvik::GameMain::UGUI\n{\n";
        // Each view names its own enumerator and asset path. Its members come from FieldsOf, as do
        // the bindings written into the source below.
        for (const Entry& e : panels)
        {
            h << "class " << e.name << " final : public ViewBase\n{\npublic:\n"
              << "    UIName GetEnum() const override { return UIName::" << e.name << "; }\n"
              << "    std::string GetFullPath() const override { return " << Quote(e.path) << "; }\n"
              << "    std::unique_ptr<PresenterBase> CreateInstance(Platform::SceneObject* root) override;\n";
            EmitFields(h, FieldsOf(e.layout), true);
            h << "};\n\n";
        }
        h << "} // namespace Orvik::GameMain::UGUI\n";
        cpp << "// Generated by uilayoutc.\n#include \"ui/generated/UIViews.h\"\n\n#include "
               "\"ui/core/PresenterBase.h\"\n#include \"ui/core/PresenterRegistry.h\"\n"
            << "#include \"ui/core/UIBind.h\"\n#include \"ui/core/UINameTables.h\"\n\n"
            << "namespace Orvik::GameMain::UGUI\n{\n";
        for (const Entry& e : panels)
        {
            // The generated CreateInstance makes the presenter through the registry by the panel's
            // enumerator, then fills the view's members from the scene object it was given.
            cpp << "std::unique_ptr<PresenterBase> " << e.name << "::CreateInstance(Platform::SceneObject* root)\n{\n"
                << "    std::unique_ptr<PresenterBase> presenter = PresenterRegistry::Create(UIName::" << e.name
                << ");\n";
            EmitBindings(cpp, FieldsOf(e.layout), "root", true);
            EmitFixedSprites(cpp, e.layout, "root");
            // SetView is written after the bindings, the fixed sprites and UIObj, so the presenter
            // is handed a view that is already filled in.
            cpp << "    UIObj = root;\n    presenter->SetView(this);\n    return presenter;\n}\n\n";
        }
        // One row per panel feeds the four generated UINameGen functions, so enumerator, text and
        // folder are stated in a single place.
        cpp << "} // namespace Orvik::GameMain::UGUI\n\nnamespace Orvik\n{\nnamespace\n{\n"
            << "struct PanelRow\n{\n    UIName name;\n    const char* text;\n    const char* folder;\n};\n"
            << "constexpr PanelRow PanelRows[] = {\n";
        for (const Entry& e : panels)
            cpp << "    {UIName::" << e.name << ", " << Quote(e.name) << ", " << Quote(e.folder) << "},\n";
        cpp << "};\n\nstd::unique_ptr<ViewBase> NewView(UIName name)\n{\n    switch (name)\n    {\n";
        for (const Entry& e : panels)
            cpp << "    case UIName::" << e.name << ": return std::make_unique<GameMain::UGUI::" << e.name << ">();\n";
        // Both register functions call NewView for each row, so the map by enumerator and the map
        // by text own separate view objects. FolderOf answers an empty string for a name without a
        // row, such as None.
        cpp << "    default: return nullptr;\n    }\n}\n} // namespace\n\n"
            << "std::map<UIName, std::unique_ptr<ViewBase>> UINameGen::RegisterUIEnumType()\n{\n"
            << "    std::map<UIName, std::unique_ptr<ViewBase>> map;\n"
            << "    for (const PanelRow& row : PanelRows) map.emplace(row.name, NewView(row.name));\n    return "
               "map;\n}\n\n"
            << "std::map<std::string, std::unique_ptr<ViewBase>> UINameGen::RegisterUIStringType()\n{\n"
            << "    std::map<std::string, std::unique_ptr<ViewBase>> map;\n"
            << "    for (const PanelRow& row : PanelRows) map.emplace(row.text, NewView(row.name));\n    return "
               "map;\n}\n\n"
            << "std::map<UIName, std::string> UINameGen::UINameToString()\n{\n    std::map<UIName, std::string> map;\n"
            << "    for (const PanelRow& row : PanelRows) map.emplace(row.name, row.text);\n    return map;\n}\n\n"
            << "const char* UINameGen::FolderOf(UIName name)\n{\n"
            << "    for (const PanelRow& row : PanelRows)\n        if (row.name == name) return row.folder;\n"
            << "    return \"\";\n}\n} // namespace Orvik\n";
        ok = ok && ToolKit::WriteIfChanged(out / "UIViews.h", h.str()) &&
             ToolKit::WriteIfChanged(out / "UIViews.cpp", cpp.str());
    }

    // Binders and the template path table.
    {
        std::ostringstream h, cpp;
        h << "#pragma once\n// Generated by uilayoutc: one binder class per template, fields bound by child path.\n\n"
          << "#include \"ui/core/PrefabBase.h\"\n\nnamespace Platform\n{\nclass Button;\nclass RectTransform;\n"
          << "class SpriteRenderer;\nclass TextLabel;\n} // namespace Platform\n\nnamespace Orvik::GameMain::UGUI\n{\n";
        // All binders are declared before the first is defined, because a template may have a
        // member pointing to a binder that comes later in path order.
        for (const Entry& e : templates)
            h << "class " << e.name << "Prefab;\n";
        h << "\n";
        for (const Entry& e : templates)
        {
            h << "class " << e.name << "Prefab : public PrefabBase\n{\npublic:\n    void Init() override;\n";
            // Only a layout that asks for it overrides GetUguiIPrefabName; the others keep what
            // they inherit from PrefabBase.
            if (e.layout.reportsName)
                h << "    UguiIPrefabName GetUguiIPrefabName() const override { return UguiIPrefabName::" << e.name
                  << "; }\n";
            EmitFields(h, FieldsOf(e.layout), false);
            h << "};\n\n";
        }
        h << "} // namespace Orvik::GameMain::UGUI\n";
        cpp << "// Generated by uilayoutc.\n#include \"ui/generated/UIBinders.h\"\n\n#include "
               "\"ui/core/TemplateRegistry.h\"\n"
            << "#include \"ui/core/UIBind.h\"\n#include \"ui/core/UINameTables.h\"\n\nnamespace "
               "Orvik::GameMain::UGUI\n{\n";
        for (const Entry& e : templates)
        {
            // A binder takes its root from Object(), whereas a view is given its root as a
            // parameter. The local variable must be called "root", the name passed to the two
            // emitters below.
            cpp << "void " << e.name << "Prefab::Init()\n{\n    Platform::SceneObject* root = Object();\n";
            EmitBindings(cpp, FieldsOf(e.layout), "root", false);
            EmitFixedSprites(cpp, e.layout, "root");
            cpp << "}\n\n";
        }
        // The lookups generated next share these rows: PrefabUrl builds its map once, on first
        // use, while NameOf and FromName search the rows. An unknown enumerator gives an empty
        // string and an unknown text gives None.
        cpp << "} // namespace Orvik::GameMain::UGUI\n\nnamespace Orvik\n{\nnamespace\n{\n"
            << "struct TemplateRow\n{\n    UguiIPrefabName name;\n    const char* text;\n    const char* path;\n};\n"
            << "constexpr TemplateRow TemplateRows[] = {\n";
        for (const Entry& e : templates)
            cpp << "    {UguiIPrefabName::" << e.name << ", " << Quote(e.name) << ", " << Quote(e.path) << "},\n";
        cpp << "};\n} // namespace\n\nconst std::map<UguiIPrefabName, std::string>& UIPrefabNameGen::PrefabUrl()\n{\n"
            << "    static const std::map<UguiIPrefabName, std::string> map = [] {\n"
            << "        std::map<UguiIPrefabName, std::string> m;\n"
            << "        for (const TemplateRow& row : TemplateRows) m.emplace(row.name, row.path);\n        return "
               "m;\n    }();\n"
            << "    return map;\n}\n\nstd::string UIPrefabNameGen::NameOf(UguiIPrefabName name)\n{\n"
            << "    for (const TemplateRow& row : TemplateRows)\n        if (row.name == name) return row.text;\n"
            << "    return {};\n}\n\nUguiIPrefabName UIPrefabNameGen::FromName(std::string_view text)\n{\n"
            << "    for (const TemplateRow& row : TemplateRows)\n        if (text == row.text) return row.name;\n"
            << "    return UguiIPrefabName::None;\n}\n\nvoid RegisterGeneratedBinders(TemplateRegistry& registry)\n{\n";
        // Registered under the class name with its suffix, so "BlueButton" is found as
        // "BlueButtonPrefab".
        for (const Entry& e : templates)
            cpp << "    registry.Register<GameMain::UGUI::" << e.name << "Prefab>(" << Quote(e.name + "Prefab")
                << ");\n";
        cpp << "}\n} // namespace Orvik\n";
        ok = ok && ToolKit::WriteIfChanged(out / "UIBinders.h", h.str()) &&
             ToolKit::WriteIfChanged(out / "UIBinders.cpp", cpp.str());
    }

    // Dependency tables.
    {
        std::set<std::string> atlasNames;
        for (const Atlas& a : atlases)
            atlasNames.insert(a.name);
        std::ostringstream cpp;
        cpp << "// Generated by uilayoutc from the layouts and atlas manifests.\n#include "
               "\"ui/core/DependTables.h\"\n\n"
            << "namespace Orvik\n{\nconst std::map<UIName, std::vector<std::string>>& UguiPreload::Map()\n{\n"
            << "    static const std::map<UIName, std::vector<std::string>> map = {\n";
        for (const Entry& e : panels)
        {
            // A panel without preloads gets no row, so code reading the map has to expect the key
            // to be absent.
            if (e.layout.preload.empty()) continue;
            cpp << "        {UIName::" << e.name << ",\n         {";
            // Paths keep the order in which the layout lists them. Each name was checked to exist
            // and template names are unique, so each gives exactly one path.
            for (const std::string& p : e.layout.preload)
                for (const Entry& t : templates)
                    if (t.name == p) cpp << Quote(t.path) << ", ";
            cpp << "}},\n";
        }
        cpp << "    };\n    return map;\n}\n\nconst std::map<UIName, std::string>& "
               "PrefabAtlasDepend::PanelAtlasNameList()\n{\n"
            << "    static const std::map<UIName, std::string> map = {\n";
        for (const Entry& e : panels)
        {
            // The atlas of a panel is named after the first folder of its path.
            const std::string atlas = e.folder.substr(0, e.folder.find('/'));
            // The folder "Common/Button/BlueButton" gives "Common". Without a slash, find gives
            // npos and the whole folder name is used.
            cpp << "        {UIName::" << e.name << ", " << Quote(atlas) << "},\n";
        }
        cpp << "    };\n    return map;\n}\n\nconst std::map<std::string, AtlasSprites>& "
               "UIAtlasDepend::UIAtlasNameList()\n{\n"
            << "    static const std::map<std::string, AtlasSprites> map = {\n";
        // Each row maps an atlas name to its sprites, written as name and asset path in manifest
        // order.
        for (const Atlas& a : atlases)
        {
            cpp << "        {" << Quote(a.name) << ",\n         {\n";
            for (const auto& [n, p] : a.sprites)
                cpp << "             {" << Quote(n) << ", " << Quote(p) << "},\n";
            cpp << "         }},\n";
        }
        cpp << "    };\n    return map;\n}\n\nconst AtlasSprites& PanelOtherDepend::TargetAssetMap()\n{\n"
            << "    static const AtlasSprites sprites = {\n";
        for (const auto& [n, p] : target.sprites)
            cpp << "        {" << Quote(n) << ", " << Quote(p) << "},\n";
        cpp << "    };\n    return sprites;\n}\n} // namespace Orvik\n";
        ok = ok && ToolKit::WriteIfChanged(out / "UIDependTables.cpp", cpp.str());
    }
    // Reached after every write has been tried or skipped. Files written before the failing one
    // stay in place, and a later run leaves those alone if their bytes still match.
    if (!ok) return Fail("can not write into " + out.string()), 1;
    std::printf("uilayoutc: %zu panels, %zu templates, %zu atlases\n", panels.size(), templates.size(), atlases.size());
    return 0;
}
