// artgen draws the game's pictures from the recipes in content/art/ with cairo: every image
// the layouts and atlases name, and the names the recipe files list for pictures that code
// builds. It writes PNGs under the build's content folder at the paths the engine resolves,
// and "ArtInfo.txt" (density and nine-slice insets per image).
//   artgen --art content/art --content content --out <build>/content [--stamp FILE]
//   artgen ... --check   lists named images without art of their own; fails when one has none
//   artgen ... --rules   lists every named image with the rule that draws it

#include "Paint.h"
#include "Recipes.h"
#include "Slices.h"
#include "Style.h"
#include "ToolKit.h"

#include <algorithm>
#include <atomic>
#include <cairo.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace ArtGen;

namespace
{
// Every image named by the layouts ("sprite" fields) and the atlases (their sprite lists),
// with the names of the layout nodes that show it (rules may match on what the image is for).
void Discover(const fs::path& content, std::set<std::string>& names, std::map<std::string, std::string>& users)
{
    const fs::path assets = content / "Assets";
    std::error_code ec;
    // Without an Assets folder both outputs stay as they came in, so the run covers just the names
    // the recipe files list.
    if (!fs::is_directory(assets, ec)) return;
    // The sprite pattern needs at least one character, so an empty "sprite" field names no image,
    // while the node pattern accepts an empty name.
    static const std::regex sprite("\"sprite\"\\s*:\\s*\"([^\"]+)\"");
    static const std::regex node("\"name\"\\s*:\\s*\"([^\"]*)\"");
    for (auto it = fs::recursive_directory_iterator(assets, ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
    {
        if (ec) break;
        const fs::path& file = it->path();
        const std::string ext = file.extension().string();
        std::string text;
        if (ext == ".prefab" && ToolKit::ReadText(file, text))
        {
            // The node a sprite belongs to is the nearest "name" before it in the file.
            std::vector<std::pair<size_t, std::string>> nodes;
            // Matches come in text order, so nodes is sorted by offset, which the binary search
            // below depends on.
            for (std::sregex_iterator m(text.begin(), text.end(), node), end; m != end; ++m)
                nodes.emplace_back(static_cast<size_t>(m->position()), (*m)[1].str());
            for (std::sregex_iterator m(text.begin(), text.end(), sprite), end; m != end; ++m)
            {
                const std::string name = (*m)[1].str();
                names.insert(name);
                // Finds the first node at or after the sprite's offset; the one before it is the
                // owner. With names at offsets 10 and 50 and a sprite at 40, the search stops at
                // 50 and std::prev gives the name at 10. A sprite ahead of the first name gets no
                // user.
                auto before = std::lower_bound(nodes.begin(), nodes.end(),
                                               std::make_pair(static_cast<size_t>(m->position()), std::string()));
                // An image shown by several nodes collects all their names in one string, each
                // followed by a space.
                if (before != nodes.begin()) users[name] += std::prev(before)->second + " ";
            }
        }
        else if (ext == ".spriteatlas" && ToolKit::ReadText(file, text))
        {
            // With exceptions off, malformed text parses to a discarded value. That is not an
            // object, so such an atlas adds no names.
            const auto j = nlohmann::json::parse(text, nullptr, false);
            std::string folder = file.stem().string();
            // "ShopAtlas.spriteatlas" holding "coin" gives
            // "Assets/GameMain/UI/UguiSprite/Shop/coin". A file called just "Atlas" keeps its
            // name, since the length must exceed 5. No extension is added here; ArtPathOf supplies
            // ".png" when the picture is written.
            if (folder.size() > 5 && folder.compare(folder.size() - 5, 5, "Atlas") == 0)
                folder.resize(folder.size() - 5);
            if (j.is_object() && j.contains("sprites") && j["sprites"].is_array())
                for (const auto& s : j["sprites"])
                    if (s.is_string())
                        names.insert("Assets/GameMain/UI/UguiSprite/" + folder + "/" + s.get<std::string>());
        }
    }
}

// Gives the path an image is written to and listed under in ArtInfo.txt: ".png" and ".jpg" names
// stay as they are, and "Shop/coin" becomes "Shop/coin.png".
std::string ArtPathOf(const std::string& asset)
{
    fs::path p(asset);
    const std::string ext = p.extension().string();
    if (ext == ".png" || ext == ".jpg") return asset;
    p.replace_extension(".png");
    return p.generic_string();
}

// One picture's state through the run. Resolve fills picture and rule, and Draw fills insets and
// ok. Each job is drawn by a single worker, so its fields need no lock.
struct Job
{
    Picture picture;
    const Rule* rule = nullptr;
    Insets insets{};
    std::string error;
    bool ok = false;
};

// True means a rule was found, not that all went well: error can be set as well, and --check
// reports it as a bad piece.
bool Resolve(const Recipes& recipes, const std::string& asset, const std::string& users, Job& job)
{
    job.rule = PictureOf(recipes, asset, users, job.picture, job.error);
    return job.rule != nullptr;
}

// Runs on several threads at once, so it changes nothing but its own job and takes the style as
// const.
bool Draw(const Style& style, const fs::path& out, Job& job)
{
    // A picture may override the sheet's density. A 100 by 50 picture at density 2 gets a 200 by
    // 100 pixel surface, and cairo_scale lets Paint keep working in the picture's own units. main
    // reads the same parameter for ArtInfo.txt, so a change here must be made there too.
    const double d = job.picture.params.value("density", style.density);
    const int pw = static_cast<int>(std::lround(job.picture.w * d)),
              ph = static_cast<int>(std::lround(job.picture.h * d));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, d, d);
    job.ok = Paint(cr, style, job.picture, job.insets, job.error);
    cairo_destroy(cr);
    // The insets are fitted to the unscaled size, so ArtInfo.txt lists them in picture units, not
    // pixels.
    FitInsets(job.insets, job.picture.w, job.picture.h);
    if (job.ok)
    {
        const fs::path file = out / ArtPathOf(job.picture.asset);
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        // The PNG is written under a temporary name and then renamed, so an interrupted write does
        // not leave half a picture at the real path.
        const fs::path temp = file.string() + ".tmp";
        if (cairo_surface_write_to_png(surface, temp.c_str()) != CAIRO_STATUS_SUCCESS)
        {
            job.ok = false;
            job.error = "cannot write " + file.string();
        }
        else
            fs::rename(temp, file, ec);
    }
    cairo_surface_destroy(surface);
    return job.ok;
}
} // namespace

int main(int argc, char** argv)
{
    fs::path art, content, out, stamp;
    bool check = false, listRules = false;
    ToolKit::Options options("artgen --art DIR --content DIR --out DIR [--stamp FILE] [--check] [--rules]");
    options.Value("--art", art, true).Value("--content", content).Value("--out", out, true).Value("--stamp", stamp);
    options.Flag("--check", check).Flag("--rules", listRules);
    if (!options.Parse(argc, argv)) return ToolKit::UsageStatus;
    Style style;
    std::string text, error;
    if (!ToolKit::ReadText(art / "style.json", text))
    {
        std::fprintf(stderr, "artgen: %s is missing\n", (art / "style.json").c_str());
        return 1;
    }
    const auto styleJson = nlohmann::json::parse(text, nullptr, false);
    if (!ReadStyle(styleJson, style, error))
    {
        std::fprintf(stderr, "artgen: style.json: %s\n", error.c_str());
        return 1;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(art))
        if (e.path().extension() == ".json" && e.path().filename() != "style.json") files.push_back(e.path());
    // Directory order is unspecified. Sorting makes the recipe files load in the same order on
    // every machine.
    std::sort(files.begin(), files.end());
    Recipes recipes;
    for (const fs::path& f : files)
    {
        const bool read = ToolKit::ReadText(f, text);
        const auto j = nlohmann::json::parse(read ? text : std::string(), nullptr, false);
        if (!read || j.is_discarded() || !ReadRecipes(j, f.filename().string(), recipes, error))
        {
            std::fprintf(stderr, "artgen: %s: %s\n", f.filename().c_str(),
                         read && !j.is_discarded() ? error.c_str() : "not JSON");
            return 1;
        }
    }
    // The set draws a name given by both a recipe and a layout once, and its sorted order carries
    // over to jobs and ArtInfo.txt.
    std::set<std::string> names(recipes.names.begin(), recipes.names.end());
    std::map<std::string, std::string> users;
    if (!content.empty()) Discover(content, names, users);

    std::vector<Job> jobs;
    std::vector<std::string> unmatched;
    std::vector<std::pair<std::string, const Rule*>> shared;
    for (const std::string& n : names)
    {
        Job job;
        auto used = users.find(n);
        // A name without a rule does not stop the run. It is reported at the end, and by itself
        // fails only --check.
        if (!Resolve(recipes, n, used != users.end() ? used->second : std::string(), job))
            unmatched.push_back(n);
        else
        {
            if (job.rule->fallback) shared.emplace_back(n, job.rule);
            jobs.push_back(std::move(job));
        }
    }
    if (listRules)
    {
        for (const Job& job : jobs)
            std::printf("%s\t%s\n", job.picture.asset.c_str(), job.rule->source.c_str());
        return 0;
    }
    if (check)
    {
        // The family look each one gets (and why), so the most visible can be drawn first.
        for (const auto& [n, rule] : shared)
        {
            auto used = users.find(n);
            std::printf("shared look only: %s (%s; shown by: %s)\n", n.c_str(), rule->source.c_str(),
                        used != users.end() ? used->second.c_str() : "code");
        }
        for (const std::string& n : unmatched)
            std::printf("no art: %s\n", n.c_str());
        // An error left by Resolve on a matched picture counts as a bad piece; any of them fails
        // the check before the summary is printed.
        size_t badPieces = 0;
        for (const Job& job : jobs)
            if (!job.error.empty())
            {
                std::printf("bad piece: %s (%s): %s\n", job.picture.asset.c_str(), job.rule->source.c_str(),
                            job.error.c_str());
                ++badPieces;
            }
        if (badPieces > 0) return 1;
        // Names split into three groups: of 100 names with 10 shared and 2 unmatched, 88 have art
        // of their own.
        std::printf("%zu images named, %zu with art of their own, %zu with a family look, %zu without art\n",
                    names.size(), names.size() - shared.size() - unmatched.size(), shared.size(), unmatched.size());
        return unmatched.empty() ? 0 : 1;
    }

    // Each increment hands out a different index, so no two workers draw the same job. The jobs
    // vector must not grow from here on, as the workers hold references into it.
    std::atomic<size_t> nextJob{0};
    // hardware_concurrency may return 0 when the count is unknown; the clamp then still starts one
    // worker.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < workers; ++t)
        threads.emplace_back(
            [&]
            {
                for (size_t i = nextJob++; i < jobs.size(); i = nextJob++)
                    Draw(style, out, jobs[i]);
            });
    // The results in jobs may be read only after every worker has joined.
    for (auto& t : threads)
        t.join();

    int failed = 0;
    std::ostringstream info;
    info << "# written by artgen: asset path, density, nine-slice insets (left top right bottom)\n";
    for (const Job& job : jobs)
    {
        // Failed pictures are reported and left out of ArtInfo.txt, which is still written for the
        // rest before the run returns 1.
        if (!job.ok)
        {
            std::fprintf(stderr, "artgen: %s (%s): %s\n", job.picture.asset.c_str(), job.rule->source.c_str(),
                         job.error.c_str());
            ++failed;
            continue;
        }
        const double d = job.picture.params.value("density", style.density);
        info << ArtPathOf(job.picture.asset) << '\t' << d << '\t' << job.insets[0] << ' ' << job.insets[1] << ' '
             << job.insets[2] << ' ' << job.insets[3] << '\n';
    }
    {
        std::error_code ec;
        fs::create_directories(out, ec);
        std::ofstream f(out / "ArtInfo.txt", std::ios::binary);
        f << info.str();
    }
    for (const std::string& n : unmatched)
        std::fprintf(stderr, "artgen: no rule draws %s\n", n.c_str());
    std::printf("artgen: %zu pictures drawn, %zu with a family look, %zu names without a rule\n", jobs.size() - failed,
                shared.size(), unmatched.size());
    if (failed) return 1;
    if (const int unknown = UnknownColours(); unknown > 0)
    {
        std::fprintf(stderr, "artgen: %d colour names are not in the palette (see above)\n", unknown);
        return 1;
    }
    // The stamp is reached only when no picture failed and no colour was unknown, so a build step
    // that depends on it runs again after a failure.
    if (!stamp.empty()) std::ofstream(stamp) << jobs.size() << '\n';
    return 0;
}
