// motionc compiles the skeletons (content/motion/skeletons/*.json) and particle recipes
// (content/motion/particles/*.json) into "Motion/Skeletons.bin" and "Motion/Particles.bin" in
// the build's content folder, and checks them:
//   motionc --motion DIR --content DIR --generated DIR [--code DIR] [--check]
// With --code, the effects the game's sources name ("Effect_..." texts) are named too: each
// stands as "Assets/GameMain/Particle/<name>.prefab" (the engine finds an effect by its base name).
// A source's "templates" are asset paths; one with a '*' stands for every skeleton or particle
// template of the asset manifest it matches that no source before it (by file name) has taken. A skeleton serves each
// template with the timing the manifest gives its animations (duration, loop, events; its own key frames stretched to
// fit): an animation the source does not name plays the one its "map" picks ({"*Die*": "die", "*": "idle"}: the first
// pattern the name matches). Bones the manifest places are added to the root.
// --check lists every skeleton or effect the manifest names without one, and every picture a
// slot, skin or emitter shows that the art build did not draw; it fails when there is one.

#include "ToolKit.h"
#include "platform/core/Log.h"
#include "platform/engine/Motion.h"
#include "platform/engine/Skeleton.h"

#include <algorithm>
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
using Json = nlohmann::ordered_json;
using namespace Platform;

namespace
{
// '*' matches any run of characters.
bool Glob(std::string_view pattern, std::string_view text)
{
    size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size())
    {
        if (p < pattern.size() && pattern[p] == text[t])
            ++p, ++t;
        else if (p < pattern.size() && pattern[p] == '*')
            star = p++, mark = t;
        else if (star != std::string_view::npos)
            p = star + 1, t = ++mark;
        else
            return false;
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<fs::path> Sources(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

struct Roots
{
    fs::path content, generated;
    bool Has(const std::string& asset) const
    {
        fs::path p(asset);
        if (p.extension() != ".png" && p.extension() != ".jpg") p.replace_extension(".png");
        std::error_code ec;
        return fs::is_regular_file(generated / p, ec) || fs::is_regular_file(content / p, ec);
    }
};

// The manifest's templates of a kind matching each of the patterns, and the plain paths as given.
// A pattern leaves out the templates an earlier source (files in name order) has taken.
std::vector<std::string> Expand(const std::vector<std::string>& patterns, const std::set<std::string>& taken,
                                const std::vector<std::string>& ofKind, std::vector<std::string>& problems,
                                const std::string& source)
{
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const std::string& p : patterns)
    {
        if (p.find('*') == std::string::npos)
        {
            if (seen.insert(p).second) out.push_back(p);
            continue;
        }
        size_t matched = 0;
        for (const std::string& t : ofKind)
            if (Glob(p, t))
            {
                ++matched;
                if (!taken.count(t) && seen.insert(t).second) out.push_back(t);
            }
        if (matched == 0) problems.push_back(source + ": the pattern " + p + " matches no template of the manifest");
    }
    return out;
}

// The effect names the sources hold in texts: "Folder/Effect_name" or "Effect_name". A name
// that ends in "_" or "_0" is the start of numbered ones, which are named in full elsewhere.
std::vector<std::string> CodeEffects(const fs::path& folder)
{
    static const std::regex text("\"((?:[A-Za-z0-9_]+/)*Effect_[A-Za-z0-9_]*[A-Za-z0-9])\"");
    std::set<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
    {
        if (ec) break;
        const std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::string body;
        if (!ToolKit::ReadText(it->path(), body)) continue;
        for (std::sregex_iterator m(body.begin(), body.end(), text), end; m != end; ++m)
        {
            const std::string name = (*m)[1].str();
            if (name.size() >= 2 && name.compare(name.size() - 2, 2, "_0") == 0) continue;
            names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

// The source's motion for a template whose manifest names this animation.
SkeletonMotion Fitted(const SkeletonMotion& motion, const AnimationInfo& timing)
{
    SkeletonMotion m = motion;
    const float from = motion.info.duration, to = timing.duration;
    const float k = from > 1e-6f ? to / from : 0.0f;
    for (MotionTimeline& t : m.timelines)
        for (MotionKey& key : t.keys)
            key.time *= k;
    for (AttachmentKey& a : m.attachments)
        a.time *= k;
    m.info = timing; // the manifest's name, duration, loop and events: the game's logic waits on them
    return m;
}
} // namespace

int main(int argc, char** argv)
{
    fs::path motion, content, generated, code;
    bool check = false;
    ToolKit::Options options("motionc --motion DIR --content DIR --generated DIR [--code DIR] [--check]");
    options.Value("--motion", motion, true).Value("--content", content, true).Value("--generated", generated, true);
    options.Value("--code", code).Flag("--check", check);
    if (!options.Parse(argc, argv)) return ToolKit::UsageStatus;
    Platform::Log::SetConsoleEnabled(false);
    AssetManifest manifest;
    manifest.LoadFromRoots({content}, false);
    std::vector<std::string> namedSkeletons, namedParticles;
    for (const auto& path : manifest.Paths())
    {
        const AssetManifestEntry* e = manifest.Find(path);
        if (e->kind == "skeleton") namedSkeletons.push_back(path);
        if (e->kind == "particle") namedParticles.push_back(path);
    }
    if (!code.empty())
    {
        std::set<std::string> stems;
        for (const std::string& t : namedParticles)
            stems.insert(std::string(AssetStem(t)));
        for (const std::string& name : CodeEffects(code))
            if (stems.insert(std::string(AssetStem(name))).second)
                namedParticles.push_back("Assets/GameMain/Particle/" + name + ".prefab");
    }
    const Roots roots{content, generated};
    std::vector<std::string> problems;
    auto art = [&](const std::string& where, const std::string& picture)
    {
        if (picture.empty() || picture == TemplateArt || !TemplatePartPicture("", picture).empty()) return;
        if (!roots.Has(picture)) problems.push_back(where + ": no art for " + picture);
    };

    std::vector<SkeletonData> skeletons;
    std::set<std::string> served;
    std::vector<std::string> bare;
    for (const fs::path& file : Sources(motion / "skeletons"))
    {
        const std::string name = file.filename().string();
        std::string text, error;
        const Json source = ToolKit::ReadText(file, text) ? Json::parse(text, nullptr, false) : Json();
        SkeletonData rig;
        if (source.is_discarded() || !ReadSkeletonSource(source, rig, &error))
        {
            std::fprintf(stderr, "motionc: %s: %s\n", name.c_str(), source.is_discarded() ? "not JSON" : error.c_str());
            return 1;
        }
        std::vector<std::pair<std::string, std::string>> map;
        if (source.contains("map") && source["map"].is_object())
            for (auto it = source["map"].begin(); it != source["map"].end(); ++it)
                if (it->is_string()) map.emplace_back(it.key(), it->get<std::string>());
        for (const auto& [pattern, target] : map)
            if (!rig.FindAnimation(target))
                problems.push_back(name + ": the map's " + pattern + " plays " + target + ", which it does not have");
        for (const SkeletonSlot& s : rig.slots)
            art(name + " slot " + s.name, s.art);
        for (const SkeletonSkin& s : rig.skins)
            for (const auto& [slot, picture] : s.arts)
                art(name + " skin " + s.name, picture);
        for (const SkeletonMotion& m : rig.animations)
            for (const AttachmentKey& k : m.attachments)
                art(name + " animation " + m.info.name, k.art);
        const bool usesTemplateArt =
            std::any_of(rig.slots.begin(), rig.slots.end(), [](const SkeletonSlot& s) { return s.art == TemplateArt; });
        for (const std::string& t : Expand(rig.templates, served, namedSkeletons, problems, name))
        {
            if (!served.insert(t).second)
            {
                problems.push_back(name + ": " + t + " has a skeleton already");
                continue;
            }
            // Shown, it is a placeholder (the journeys fail on one); a skin's picture may stand in.
            if (usesTemplateArt && !roots.Has(t)) bare.push_back(name + ": " + t + " has no picture of its own");
            for (const SkeletonSlot& s : rig.slots)
                if (const std::string part = TemplatePartPicture(t, s.art); !part.empty() && !roots.Has(part))
                    problems.push_back(name + " slot " + s.name + ": no art for " + part);
            SkeletonData data = rig;
            data.templates = {t};
            if (const AssetManifestEntry* e = manifest.Find(t))
            {
                std::vector<SkeletonMotion> fitted;
                for (const AnimationInfo& timing : e->animations)
                {
                    const SkeletonMotion* own = rig.FindAnimation(timing.name);
                    for (size_t i = 0; !own && i < map.size(); ++i)
                        if (Glob(map[i].first, timing.name)) own = rig.FindAnimation(map[i].second);
                    if (!own)
                    {
                        problems.push_back(name + ": " + t + " plays " + timing.name + ", which it has no motion for");
                        continue;
                    }
                    fitted.push_back(Fitted(*own, timing));
                }
                // The source's own animations the manifest does not name stay as they are.
                for (const SkeletonMotion& m : rig.animations)
                    if (!e->FindAnimation(m.info.name)) fitted.push_back(m);
                data.animations = std::move(fitted);
                for (size_t i = 0; i < e->bones.size(); ++i)
                    if (data.BoneIndex(e->bones[i]) < 0)
                    {
                        const Vector2 at = i < e->bonePositions.size() ? e->bonePositions[i] : Vector2{};
                        // the manifest places bones in object units, skeletons in pixels
                        data.bones.push_back({e->bones[i], 0, at.x * 100.0f, at.y * 100.0f, 0.0f, 1.0f, 1.0f});
                    }
            }
            skeletons.push_back(std::move(data));
        }
    }

    std::vector<ParticleRecipe> recipes;
    std::set<std::string> effects;
    for (const fs::path& file : Sources(motion / "particles"))
    {
        const std::string name = file.filename().string();
        std::string text, error;
        const Json source = ToolKit::ReadText(file, text) ? Json::parse(text, nullptr, false) : Json();
        ParticleRecipe recipe;
        if (source.is_discarded() || !ReadParticleSource(source, recipe, &error))
        {
            std::fprintf(stderr, "motionc: %s: %s\n", name.c_str(), source.is_discarded() ? "not JSON" : error.c_str());
            return 1;
        }
        for (const ParticleEmitter& e : recipe.emitters)
            art(name, e.sprite);
        recipe.templates = Expand(recipe.templates, effects, namedParticles, problems, name);
        if (recipe.templates.empty()) problems.push_back(name + ": it is the effect of no template");
        for (const std::string& t : recipe.templates)
            if (!effects.insert(t).second) problems.push_back(name + ": " + t + " has an effect already");
        recipes.push_back(std::move(recipe));
    }

    std::vector<std::string> still;
    for (const std::string& t : namedSkeletons)
        if (!served.count(t)) still.push_back("no skeleton: " + t);
    for (const std::string& t : namedParticles)
        if (!effects.count(t)) still.push_back("no effect: " + t);

    if (check)
    {
        for (const std::string& s : still)
            std::printf("%s\n", s.c_str());
        for (const std::string& p : problems)
            std::printf("%s\n", p.c_str());
        for (const std::string& b : bare)
            std::printf("note: %s\n", b.c_str());
        std::printf("%zu skeletons and %zu effects named, %zu skeletons and %zu effects compiled, %zu without one, "
                    "%zu problems\n",
                    namedSkeletons.size(), namedParticles.size(), skeletons.size(), recipes.size(), still.size(),
                    problems.size());
        return still.empty() && problems.empty() ? 0 : 1;
    }
    for (const std::string& p : problems)
        std::fprintf(stderr, "motionc: %s\n", p.c_str());
    if (!problems.empty()) return 1;
    std::error_code ec;
    fs::create_directories(generated / "Motion", ec);
    auto write = [&](const char* file, const std::string& bytes)
    {
        const fs::path path = generated / file;
        const fs::path temp = path.string() + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary);
            out << bytes;
            if (!out) return false;
        }
        fs::rename(temp, path, ec);
        return !ec;
    };
    // Each file is read back: what the game cannot decode is never shipped.
    std::vector<SkeletonData> backSkeletons;
    std::vector<ParticleRecipe> backRecipes;
    std::string error;
    const std::string skeletonBytes = EncodeSkeletons(skeletons), particleBytes = EncodeParticles(recipes);
    if (!DecodeSkeletons(skeletonBytes, backSkeletons, &error) || !DecodeParticles(particleBytes, backRecipes, &error))
    {
        std::fprintf(stderr, "motionc: a written file does not read back: %s\n", error.c_str());
        return 1;
    }
    if (!write(MotionLibrary::SkeletonsFile, skeletonBytes) || !write(MotionLibrary::ParticlesFile, particleBytes))
    {
        std::fprintf(stderr, "motionc: cannot write into %s\n", generated.c_str());
        return 1;
    }
    std::printf("motionc: %zu skeletons, %zu effects; %zu named templates without one\n", skeletons.size(),
                recipes.size(), still.size());
    return 0;
}
