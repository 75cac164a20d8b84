/*
 * Turns guide scripts in JSON into the guide data structures, forgiving bad fields but not bad
 * files. ParseTop refuses a text that is not JSON or whose top is not an object. After that a
 * Reader pulls out one field at a time, leaves the default where a value is missing or of the
 * wrong type, and adds a note to the caller's problems list. A returned result can therefore still
 * come with notes. ReadGuideData also drops guides whose id does not fit 16 bits, and asset names
 * are confined to plain path pieces.
 */
#include "quest/guide/GuideJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Orvik::GuideJson
{
namespace
{
using Json = nlohmann::json;

// One reader per file: the notes it collects and where it is.
struct Reader
{
    // Borrowed from the caller, so the list has to outlive the reader.
    std::vector<std::string>& problems;
    // The prefix of each note; ReadGuideData changes it as it moves from guide to guide.
    std::string where;

    void Note(const std::string& key, const char* expected)
    {
        problems.push_back(where + ": \"" + key + "\" is not " + expected + "; default kept");
    }
    // A missing key, an explicit null and a parent that is not an object all give null. The
    // readers below take that as "keep the default" and add no note, so only a value of the wrong
    // kind is reported.
    const Json* Find(const Json& j, const char* key)
    {
        if (!j.is_object()) return nullptr;
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return nullptr;
        return &*it;
    }
    void Bool(const Json& j, const char* key, bool& out)
    {
        if (const Json* v = Find(j, key))
        {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                Note(key, "a bool");
        }
    }
    // Takes whole numbers only: 3.0 is stored as floating point and is refused, and 3000000000
    // lies above the 32-bit limit, so it is noted and the default stays.
    void Int(const Json& j, const char* key, int32_t& out)
    {
        if (const Json* v = Find(j, key))
        {
            if (v->is_number_integer() && v->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                v->get<int64_t>() <= std::numeric_limits<int32_t>::max())
                out = static_cast<int32_t>(v->get<int64_t>());
            else if (v->is_number_unsigned() && v->get<uint64_t>() <= std::numeric_limits<int32_t>::max())
                out = static_cast<int32_t>(v->get<uint64_t>());
            else
                Note(key, "a 32-bit whole number");
        }
    }
    void Float(const Json& j, const char* key, float& out)
    {
        if (const Json* v = Find(j, key))
        {
            // A value that is not a number becomes NaN, so one finite test below covers both wrong
            // types and unusable numbers. Whole numbers are accepted too.
            const double d = v->is_number() ? v->get<double>() : std::nan("");
            // The range is tested before the cast because a double beyond the float range, such as
            // 1e300, must not be converted.
            if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
                out = static_cast<float>(d);
            else
                Note(key, "a finite number");
        }
    }
    void Text(const Json& j, const char* key, std::optional<std::string>& out)
    {
        if (const Json* v = Find(j, key))
        {
            if (v->is_string())
                out = v->get<std::string>();
            else
                Note(key, "a text");
        }
    }
    // Entries that are not texts are left out, so later ones move up: ["a", 5, "b"] gives "a", "b"
    // and one note.
    void Texts(const Json& j, const char* key, std::vector<std::string>& out)
    {
        const Json* v = Find(j, key);
        if (v == nullptr) return;
        if (!v->is_array())
        {
            Note(key, "a list of texts");
            return;
        }
        for (const Json& e : *v)
        {
            if (e.is_string())
                out.push_back(e.get<std::string>());
            else
            {
                Note(key, "a list of texts (an entry is skipped)");
            }
        }
    }
    void Vector(const Json& j, const char* key, GuideVector2& out)
    {
        if (const Json* v = Find(j, key))
        {
            if (!v->is_object())
            {
                Note(key, "a vector");
                return;
            }
            // Each part is read by itself: {"x": 3} sets x to 3 and leaves y at the default the
            // field already had.
            Float(*v, "x", out.x);
            Float(*v, "y", out.y);
        }
    }
    // Unlike Texts, a bad entry still adds an element, so the ones after it keep their index. That
    // matters for lists that run side by side, such as mask positions and scales.
    void Vectors(const Json& j, const char* key, std::vector<GuideVector2>& out)
    {
        const Json* v = Find(j, key);
        if (v == nullptr) return;
        if (!v->is_array())
        {
            Note(key, "a list of vectors");
            return;
        }
        for (const Json& e : *v)
        {
            GuideVector2 p;
            if (e.is_object())
            {
                Float(e, "x", p.x);
                Float(e, "y", p.y);
            }
            else
                Note(key, "a list of vectors (an entry reads as (0, 0))");
            out.push_back(p);
        }
    }
    // Same rule as Vectors, with whole-number parts: every entry of the list yields one cell.
    void Cells(const Json& j, const char* key, std::vector<GuideInt2>& out)
    {
        const Json* v = Find(j, key);
        if (v == nullptr) return;
        if (!v->is_array())
        {
            Note(key, "a list of cells");
            return;
        }
        for (const Json& e : *v)
        {
            GuideInt2 c;
            if (e.is_object())
            {
                Int(e, "x", c.x);
                Int(e, "y", c.y);
            }
            else
                Note(key, "a list of cells (an entry reads as (0, 0))");
            out.push_back(c);
        }
    }
    // A record field: present after reading whatever the file holds.
    const Json& Object(const Json& j, const char* key)
    {
        // Static because a reference to it is returned; a local record would be gone by the time
        // the caller reads it. Otherwise the reference points into j, which has to stay alive as
        // long as the result is used.
        static const Json empty = Json::object();
        const Json* v = Find(j, key);
        if (v == nullptr) return empty;
        if (!v->is_object())
        {
            Note(key, "a record");
            return empty;
        }
        return *v;
    }
    // Lets callers loop without a null test: a missing or wrong value gives an empty list, so the
    // loop body does not run.
    const Json& Array(const Json& j, const char* key)
    {
        static const Json empty = Json::array();
        const Json* v = Find(j, key);
        if (v == nullptr) return empty;
        if (!v->is_array())
        {
            Note(key, "a list");
            return empty;
        }
        return *v;
    }
    // Asset names from a script are confined to plain names; a bad one is cleared.
    void Confine(const char* key, std::optional<std::string>& name)
    {
        if (HasText(name) && !IsGuideAssetName(*name))
        {
            problems.push_back(where + ": \"" + key + "\" names an asset outside the guide folders (\"" + *name +
                               "\"); cleared");
            name.reset();
        }
    }
};

// Only the prefab name is confined, as an asset name; the animation and root names are taken as
// they stand.
SpineGuideData ReadSpine(Reader& r, const Json& j)
{
    SpineGuideData s;
    r.Text(j, "GuidePrefabName", s.GuidePrefabName);
    r.Confine("GuidePrefabName", s.GuidePrefabName);
    r.Text(j, "SpineAnimName", s.SpineAnimName);
    r.Text(j, "GuideRoot", s.GuideRoot);
    r.Vector(j, "GuidePos", s.GuidePos);
    r.Float(j, "GuideRotation", s.GuideRotation);
    r.Vector(j, "GuideScale", s.GuideScale);
    return s;
}

GuideDataItem ReadStep(Reader& r, const Json& j)
{
    GuideDataItem step;
    r.Int(j, "GuideIndex", step.GuideIndex);
    r.Float(j, "DelayStart", step.DelayStart);
    // A negative delay is raised to 0 without a note: -0.5 reads as 0.
    if (step.DelayStart < 0.0f) step.DelayStart = 0.0f;

    const Json& board = r.Object(j, "GuideBoard");
    r.Cells(board, "CanClickPos", step.GuideBoard.CanClickPos);
    r.Cells(board, "ShowPos", step.GuideBoard.ShowPos);
    r.Bool(board, "Drag", step.GuideBoard.Drag);

    const Json& text = r.Object(j, "GuideText");
    r.Text(text, "TextContent", step.GuideText.TextContent);
    r.Vector(text, "TextPos", step.GuideText.TextPos);
    r.Text(text, "GuideRoot", step.GuideText.GuideRoot);

    step.GuideSpine = ReadSpine(r, r.Object(j, "GuideSpine"));
    // An entry that is not an object is read as an empty record, so it still adds a spine with
    // default values and the count matches the file's list.
    for (const Json& e : r.Array(j, "GuideSpineList"))
        step.GuideSpineList.push_back(ReadSpine(r, e.is_object() ? e : Json::object()));

    const Json& mask = r.Object(j, "GuideMask");
    r.Bool(mask, "Enable", step.GuideMask.Enable);
    r.Vectors(mask, "PosMaskGrid", step.GuideMask.PosMaskGrid);
    r.Vectors(mask, "ScaleMaskGrid", step.GuideMask.ScaleMaskGrid);
    r.Texts(mask, "TopObject", step.GuideMask.TopObject);
    r.Texts(mask, "NameMaskGrid", step.GuideMask.NameMaskGrid);

    const Json& texture = r.Object(j, "GuideTexture");
    r.Texts(texture, "TextureName", step.GuideTexture.TextureName);
    for (std::string& name : step.GuideTexture.TextureName)
    {
        // Confine works on an optional, so each name goes through a copy. A refused name comes
        // back as an empty text instead of being removed, which keeps the names after it at their
        // index.
        std::optional<std::string> checked = name;
        r.Confine("TextureName", checked);
        name = checked.value_or(std::string());
    }
    r.Texts(texture, "TextureObjList", step.GuideTexture.TextureObjList);
    r.Vectors(texture, "TexturePos", step.GuideTexture.TexturePos);
    r.Vectors(texture, "TextureScale", step.GuideTexture.TextureScale);

    const Json& finish = r.Object(j, "GuideFinishData");
    r.Int(finish, "GuideType", step.GuideFinishData.GuideType);
    r.Int(finish, "FinishType", step.GuideFinishData.FinishType);
    r.Texts(finish, "FinishArgs", step.GuideFinishData.FinishArgs);
    r.Float(finish, "SkipTime", step.GuideFinishData.SkipTime);

    r.Bool(r.Object(j, "GuideUI"), "NotClickUI", step.GuideUI.NotClickUI);

    const Json& event = r.Object(j, "GuideEventData");
    r.Text(event, "FireIndex", step.GuideEventData.FireIndex);
    r.Texts(event, "Args", step.GuideEventData.Args);
    return step;
}

std::optional<Json> ParseTop(std::string_view text, std::vector<std::string>& problems, const char* what)
{
    // The last argument turns exceptions off: broken text gives a discarded value, which the next
    // test catches.
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded())
    {
        problems.push_back(std::string(what) + ": not JSON; the file is refused");
        return std::nullopt;
    }
    if (!j.is_object())
    {
        problems.push_back(std::string(what) + ": the top is not an object; the file is refused");
        return std::nullopt;
    }
    return j;
}

} // namespace

// Accepts pieces of ASCII letters, digits, "_" and "-" joined by single slashes. "ui/hand_01"
// passes; "../hand", "/hand", "a//b" and "hand.png" fail, because a dot is not allowed and no
// piece may be empty.
bool IsGuideAssetName(std::string_view name)
{
    if (name.empty()) return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "ui/" start becomes 3, equal to the
    // size, and the empty last piece is refused. Without such a slash start ends at size + 1 and
    // the loop stops.
    while (start <= name.size())
    {
        size_t slash = name.find('/', start);
        if (slash == std::string_view::npos) slash = name.size();
        const std::string_view piece = name.substr(start, slash - start);
        if (piece.empty()) return false;
        for (char c : piece)
        {
            const bool ok =
                (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
            if (!ok) return false;
        }
        start = slash + 1;
    }
    return true;
}

std::optional<GuideAbJson> ReadGuideAb(std::string_view text, std::vector<std::string>& problems)
{
    std::optional<Json> top = ParseTop(text, problems, "GuideAb");
    if (!top) return std::nullopt;
    Reader r{problems, "GuideAb"};
    GuideAbJson out;
    for (const Json& e : r.Array(*top, "JsonItemList"))
    {
        GuideAbJsonItem item;
        // The conditional yields a temporary, a copy of e or an empty record, and binding it to
        // the reference keeps it alive for the whole pass. An entry that is not an object thus
        // gives an item with default values.
        const Json& g = e.is_object() ? e : Json::object();
        r.Texts(g, "GuideName", item.GuideName);
        r.Text(g, "Type", item.Type);
        r.Text(g, "Extra", item.Extra);
        out.JsonItemList.push_back(std::move(item));
    }
    return out;
}

std::optional<GuideData> ReadGuideData(std::string_view text, std::vector<std::string>& problems)
{
    std::optional<Json> top = ParseTop(text, problems, "guide file");
    if (!top) return std::nullopt;
    Reader r{problems, "guide file"};
    GuideData out;
    for (const Json& e : r.Array(*top, "GuideDataItems"))
    {
        const Json& g = e.is_object() ? e : Json::object();
        GuideListItemData guide;
        // Read as 32 bits so that the range test below can see an id such as 40000, which would
        // otherwise be cut to another guide's number. Notes on this field carry the file's prefix,
        // as the id is not known yet.
        r.Int(g, "GuideItemIdx", guide.GuideItemIdx);
        if (guide.GuideItemIdx < std::numeric_limits<int16_t>::min() ||
            guide.GuideItemIdx > std::numeric_limits<int16_t>::max())
        {
            problems.push_back("guide " + std::to_string(guide.GuideItemIdx) +
                               ": the id is outside the signed 16-bit range; the guide is dropped");
            // Leaves before where is changed, so the next guide starts with the file's prefix.
            continue;
        }
        r.where = "guide " + std::to_string(guide.GuideItemIdx);
        r.Bool(g, "IsLoop", guide.IsLoop);
        r.Bool(g, "BeginTrigger", guide.BeginTrigger);
        r.Float(g, "SkipTime", guide.SkipTime);
        // g stays alive for the whole pass, so the list that Array returns from inside it remains
        // valid while the steps and triggers are read.
        for (const Json& s : r.Array(g, "GuideListDataItems"))
            guide.GuideListDataItems.push_back(ReadStep(r, s.is_object() ? s : Json::object()));
        for (const Json& t : r.Array(g, "guideTriggerData"))
        {
            const Json& tj = t.is_object() ? t : Json::object();
            GuideTriggerData trigger;
            r.Int(tj, "TriggerType", trigger.TriggerType);
            r.Int(tj, "ConditionType", trigger.ConditionType);
            r.Bool(tj, "ConditionEventUnCheck", trigger.ConditionEventUnCheck);
            r.Texts(tj, "Args", trigger.Args);
            guide.guideTriggerData.push_back(std::move(trigger));
        }
        // Put back so that a note on the next guide's id is not blamed on this guide.
        r.where = "guide file";
        out.GuideDataItems.push_back(std::move(guide));
    }
    return out;
}

} // namespace Orvik::GuideJson
