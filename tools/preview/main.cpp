/*
 * Renders what the command line names into one PNG, without a window. Preview sets up a headless
 * platform and the runtime, then takes one of three paths: models and pictures are picked by
 * pattern and laid on a contact sheet, while a scene is put together from files, stepped to the
 * wanted moments and captured. Failures travel as exceptions to main, which prints them and
 * returns 2.
 */
#include <chrono>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/base/Paths.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelPictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/ModelLibrary.h"
#include "engine/render/model/ModelReader.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFiles.h"
#include "preview/ContactSheet.h"

namespace {

constexpr int kBadInput = 2;

struct Options {
    std::string kind;
    std::vector<std::string> names;
    std::string output = "preview.png";
    std::string framing;
    std::array<int, 2> size{1386, 780};
    // The single 0 gives one shot, taken after the first step.
    std::vector<double> seconds{0};
    int cell = 320;
    // 0 leaves the choice to ContactSheet. The option itself accepts only positive numbers.
    int columns = 0;
    int timedFrames = 0;
};

void Declare(CLI::App& app, Options& options)
{
    // The check keeps the kind to these three, so Preview can take whatever is neither models nor
    // pictures for a scene.
    app.add_option("kind", options.kind, "What the names are")
        ->required()
        ->check(CLI::IsMember({"models", "pictures", "scene"}));
    app.add_option("names", options.names,
                   "Models or pictures (all when none is given; NAME* matches a beginning), or the files of scenes "
                   "and objects, as effects/explosion or PATH.yaml");
    app.add_option("-o,--output", options.output, "The PNG to write");
    app.add_option("--framing", options.framing, "Picture settings for models, as in \"team: red, yaw: 0\"");
    app.add_option("--cell", options.cell, "The side of each model's picture in pixels")->check(CLI::Range(16, 2048));
    app.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::PositiveNumber);
    // The delimiter splits "1386x780" into the two numbers of the array.
    app.add_option("--size", options.size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(16, 4096));
    app.add_option("--seconds", options.seconds, "When to look at a scene, as 0.1,0.3")->delimiter(',');
    app.add_option("--time", options.timedFrames, "Also times this many frames of the scene");
}

// Names come out pattern by pattern, and within a pattern in the order of the known names. A name
// that two patterns match comes out twice.
std::vector<std::string> Matching(const std::vector<std::string>& patterns, const std::vector<std::string>& known)
{
    std::vector<std::string> names;
    // Without patterns a "*" stands in, whose beginning is empty and so fits every name.
    for (const std::string& pattern : patterns.empty() ? std::vector<std::string>{"*"} : patterns) {
        const auto matches = [&](const std::string& name) {
            return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
        };
        // A pattern that matches nothing is an error, so that a misspelt name is not just absent
        // from the sheet.
        if (std::ranges::none_of(known, matches))
            throw std::runtime_error("nothing is called " + pattern);
        std::ranges::copy_if(known, std::back_inserter(names), matches);
    }
    return names;
}

Image ShowModels(const Options& options)
{
    ContactSheet sheet;
    for (const std::string& name : Matching(options.names, ModelReader::Names())) {
        // The entry is put together as text, so that --framing can add settings in the same
        // notation. The doubled braces come out as single ones, and the cell's pixels are divided
        // into the units that the size is given in.
        const DataNode entry =
            DataFiles::Parse(fmt::format("{{model: {}, size: {}, fit: 0.9, {}}}", name,
                                         options.cell / ModelPictures::kPixelsPerUnit, options.framing),
                             "--framing");
        sheet.Add(name, ModelPictures::RenderEntry(entry));
        // The mesh is fetched only for the measures printed below and has no part in the picture.
        const auto mesh = ModelLibrary::Merged({entry["model"]});
        const Vec3 size = mesh->bounds.Size();
        fmt::print("{}: {:.0f} x {:.0f} x {:.0f}, {} triangles\n", name, size.x, size.y, size.z, mesh->TriangleCount());
    }
    return sheet.Compose(options.columns);
}

Image ShowPictures(const Options& options)
{
    ContactSheet sheet;
    for (const std::string& name : Matching(options.names, ModelPictures::Names()))
        sheet.Add(name, ModelPictures::Render(name));
    return sheet.Compose(options.columns);
}

void Instantiate(const std::string& file)
{
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so a missing file and
    // an empty one are both refused.
    if (file.ends_with(".yaml") && !(text << std::ifstream(file).rdbuf()))
        throw std::runtime_error("cannot read " + file);
    const DataNode description = file.ends_with(".yaml") ? DataFiles::Parse(text.str(), file) : DataFiles::Load(file);
    // A file with an "objects" list gives each of its entries. One without is itself a single
    // object, handled as a span of one.
    for (const DataNode& object : description["objects"] ? description["objects"].Items() : std::span(&description, 1))
        Scene::Instantiate(object);
}

void TimeFrames(Runtime& runtime, int frames)
{
    // Gives the mean of all rounds: 100 frames in 250 ms make 2.5. The count must be above zero,
    // which ShowScene checks before it calls.
    const auto millisecondsEach = [frames](const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i)
            work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    };
    FrameCost cost;
    // The cost is overwritten in each round, so the counts printed are those of the last frame.
    const double preparing = millisecondsEach([&] { cost = Renderer::PrepareFrame(); });
    const double drawing = millisecondsEach([&] {
        runtime.Draw();
        Renderer::Finish();
    });
    fmt::print("{} draws, {} triangles; {:.2f} ms to prepare, {:.1f} ms to draw\n", cost.draws, cost.triangles,
               preparing, drawing);
}

Image ShowScene(const Options& options, Runtime& runtime)
{
    std::ranges::for_each(options.names, Instantiate);
    // Asked only after the files are instantiated, since they may bring a camera. Without a
    // running one, the gallery's stage is added.
    if (Camera::Running().empty())
        Instantiate("gallery/stage");

    ContactSheet sheet;
    Image shot;
    for (const double seconds : options.seconds) {
        // At least one step is run for each moment, even for 0, and then as many as it takes to
        // reach it. Time does not go back, so the moments belong in rising order: with 0.3,0.1 the
        // second picture is taken one step after the first.
        do
            runtime.Step();
        while (Platform::Current().Now() < seconds);
        runtime.Draw();
        shot = Renderer::CaptureScreen();
        sheet.Add(fmt::format("{} s", seconds), shot);
    }
    // Timing comes after the captures, so the extra frames cannot change them.
    if (options.timedFrames > 0)
        TimeFrames(runtime, options.timedFrames);
    // A single moment gives the bare screen, without border or caption.
    return options.seconds.size() == 1 ? shot : sheet.Compose(options.columns);
}

void Preview(const Options& options)
{
    // The platform is declared first so that it outlives the runtime, which is built on it.
    HeadlessPlatform platform({options.size[0], options.size[1]});
    Runtime runtime(platform, platform.DataFolder());
    // The test data must be a root before the names are looked up.
    DataFiles::AddRoot(Paths::Installation() / "test-data");
    const Image image = options.kind == "models"     ? ShowModels(options)
                        : options.kind == "pictures" ? ShowPictures(options)
                                                     : ShowScene(options, runtime);
    if (!image.SavePng(options.output))
        throw std::runtime_error("cannot write " + options.output);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Renders models, pictures or a scene to a PNG, with no display.");
    Options options;
    Declare(app, options);
    try {
        app.parse(argc, argv);
        Preview(options);
    } catch (const CLI::Success& help) {
        // CLI11 throws this for --help. It is a std::exception too, so its handler must stand
        // first, or the help would be reported as an error with exit code 2.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "preview: {}\n", error.what());
        return kBadInput;
    }
}
