// Pictures of skeletons, sprite sheets and templates as the engine draws them.
#include <CLI/CLI.hpp>

#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "engine/loop/loop.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "framework/framework.h"
#include "framework/register.h"
#include "game/game.h"
#include "game/register.h"
#include "tools/preview/contact_sheet.h"

namespace preview {
namespace {

using namespace engine;

// One instance is bound to all three subcommands. A field whose option the chosen subcommand
// lacks, or that the user leaves out, keeps the default given here.
struct Options {
    std::string subject;
    std::string output = "preview.png";
    std::string background = "#CFE3EE";
    int width = 1800;
    int columns = 6;
    std::vector<std::string> skins, animations;
    std::vector<std::pair<std::string, std::string>> attachments;
    int moments = 6;
    std::string match;
    std::vector<std::string> calls;
    float seconds = 0;
    float camera_size = 5.4f;
};

// Raised by PrintProblem and turned into the exit status at the end of Main.
int errors = 0;

// Main attaches this to the log. An entry that is neither Info nor an error is printed but leaves
// the exit status alone.
void PrintProblem(const Log::Entry& entry) {
    if (entry.level != Log::Level::Info) fmt::print(stderr, "{}\n", entry.text);
    if (entry.IsError()) ++errors;
}

Color Background(const Options& options) {
    return Value::Parse("'" + options.background + "'", "--background").As<Color>();
}

// Attachments go on after the skin, in the order of the command line, so a later pair for the same
// slot is applied last. The word "none" is swapped out before the call and so can't name an
// attachment here.
Skeleton& AddSkeleton(Object& cell, const Options& options, const std::string& skin) {
    auto& skeleton = cell.Add<Skeleton>(options.subject);
    skeleton.SetSkin(skin);
    for (const auto& [slot, name] : options.attachments)
        skeleton.SetAttachment(slot, name == "none" ? "" : name);
    return skeleton;
}

void AddMoments(ContactSheet& sheet, const Options& options, const std::string& skin,
                const std::string& animation) {
    for (int moment = 0; moment < options.moments; ++moment) {
        const SkeletonAnimation* found = SkeletonData::Load(options.subject).FindAnimation(animation);
        // Moments are spread evenly with both ends included: 6 moments of a 2 second animation
        // fall at 0, 0.4, 0.8, 1.2, 1.6 and 2. A single moment would divide by zero, so it takes
        // the middle, 1 second.
        const float part = options.moments == 1
                               ? 0.5f
                               : static_cast<float>(moment) / static_cast<float>(options.moments - 1);
        // An unknown animation has no length, so its cells all stand at time 0 and the name still
        // goes to SetAnimation.
        const float time = found ? found->length * part : 0;
        Skeleton& skeleton =
            AddSkeleton(sheet.AddCell(fmt::format("{} {:.2f}", animation, time)), options, skin);
        // Each cell has a new skeleton that is advanced once by the whole time, so no moment
        // builds on the cell before it.
        skeleton.SetAnimation(0, animation, false);
        skeleton.Advance(time);
    }
}

// Takes the options by value because it rewrites the lists of skins and animations. Each skin is
// combined with each animation: 2 skins, 3 animations and 6 moments make 36 cells.
Image DrawSkeleton(Options options) {
    CheckSkeleton(options.subject);
    const SkeletonData& data = SkeletonData::Load(options.subject);
    const std::vector<std::string> all{"all"};
    // "all" counts only as the sole entry; in "all,walk" it is taken as a plain name. With neither
    // list given, every skin is shown.
    if (options.skins == all || (options.skins.empty() && options.animations.empty()))
        options.skins = data.SkinNames();
    // Animations asked for without a skin are shown on the first one.
    if (options.skins.empty()) options.skins = {data.FirstSkin()};
    if (options.animations == all) {
        options.animations.clear();
        for (const SkeletonAnimation& animation : data.Animations())
            options.animations.push_back(animation.name);
    }

    ContactSheet sheet;
    for (const std::string& skin : options.skins) {
        if (options.animations.empty()) AddSkeleton(sheet.AddCell(skin), options, skin);
        for (const std::string& animation : options.animations) AddMoments(sheet, options, skin, animation);
    }
    // The values fill Layout by position, so they must follow the order of its fields. Columns and
    // width are both int, and a swap would still compile.
    return sheet.Draw({options.columns, options.width, true, Background(options)});
}

Image DrawSheet(const Options& options) {
    ContactSheet sheet;
    for (const std::string& name : Sprite::NamesIn(options.subject)) {
        const SpriteRef sprite = Sprite::Find(name);
        // The search is case-sensitive and looks at the short name only. Without --match the text
        // is empty, find returns 0 and every sprite passes.
        if (sprite->ShortName().find(options.match) == std::string::npos) continue;
        const Vec2 size = sprite->Size() * Sprite::kPixelsPerUnit;
        Object& cell = sheet.AddCell(fmt::format("{} {:.0f}x{:.0f}", sprite->ShortName(), size.x, size.y));
        cell.Add<SpriteRenderer>().sprite = sprite;
    }
    return sheet.Draw({options.columns, options.width, false, Background(options)});
}

Image DrawTemplate(const Options& options) {
    const Template subject = Template::Find(options.subject);
    if (!subject) throw std::runtime_error("unknown template \"" + options.subject + "\"");
    // Multiplies before dividing, since 9 / 16 alone is 0 in integers. A width of 1800 gives 1012,
    // the half pixel dropped.
    Screen::SetSize(options.width, options.width * 9 / 16);
    Object& eye = Object::Create("Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.Add<Camera>();
    camera.size = options.camera_size;
    camera.background = Background(options);

    Object& object = subject.Instantiate();
    object.SetActive(true);
    // A template with a UiRect but no Canvas of its own is put under a new one.
    if (object.Get<UiRect>() && !object.Get<Canvas>()) {
        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        object.SetParent(&canvas, Object::Keep::LocalPlacement);
    }
    // Operations run in the order given, before the first frame. An unknown name throws only after
    // those ahead of it have run.
    for (const std::string& name : options.calls) {
        const Action call = Schema::FindOperation(object, name);
        if (!call) throw std::runtime_error("unknown operation \"" + name + "\"");
        call();
    }
    // At least one frame runs before the capture, even with 0 seconds. The tolerance keeps a clock
    // that rounding left just short of the goal from costing one more frame.
    do {
        RunFrame();
    } while (Time::UnscaledNow() + Time::kTolerance < options.seconds);
    return Graphics::Capture();
}

// The parser keeps references to the fields of options, which must therefore outlive the parse.
// The app owns the returned subcommand.
CLI::App& AddCommand(CLI::App& app, Options& options, const std::string& name, const std::string& purpose) {
    CLI::App& command = *app.add_subcommand(name, purpose);
    command.add_option("name", options.subject)->required();
    command.add_option("-o,--output", options.output, "The PNG file")->capture_default_str();
    command.add_option("--width", options.width, "Of the picture, in pixels")->check(CLI::Range(320, 8192));
    command.add_option("--background", options.background, "#RRGGBB");
    return command;
}

int Main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws assets through the engine and reports their faults.");
    // Exactly one subcommand must be given, which is why the choice below can leave DrawTemplate
    // as its last branch without a test.
    app.require_subcommand(1);

    CLI::App& skeleton = AddCommand(app, options, "skeleton", "Its skins, or moments of its animations");
    skeleton.add_option("-s,--skins", options.skins, "Names with commas between, or \"all\"")->delimiter(',');
    skeleton.add_option("-a,--animations", options.animations, "Names with commas between, or \"all\"")
        ->delimiter(',');
    skeleton.add_option("-m,--moments", options.moments, "Pictures of each animation")
        ->check(CLI::Range(1, 60));
    // Takes its values in pairs: "--show hand sword" adds hand as the slot and sword as the
    // attachment.
    skeleton.add_option("--show", options.attachments, "A slot and its attachment");
    CLI::App& sheet = AddCommand(app, options, "sheet", "The sprites of a sheet with their names and sizes");
    sheet.add_option("--match", options.match, "Only names that contain this");
    for (CLI::App* grid : {&skeleton, &sheet})
        grid->add_option("-c,--columns", options.columns)->check(CLI::Range(1, 16));
    CLI::App& instance = AddCommand(app, options, "template", "A template before a camera at the origin");
    instance.add_option("--call", options.calls, "Operations to call on its root")->delimiter(',');
    instance.add_option("--after", options.seconds, "Seconds to play first");
    instance.add_option("--camera", options.camera_size, "Half the visible height")
        ->check(CLI::PositiveNumber);
    // Returns from Main on --help or bad arguments, before the engine is set up.
    CLI11_PARSE(app, argc, argv);

    // Attached before the registrations so that problems they log are printed and counted too.
    Log::Stream() += &PrintProblem;
    Assets::AddRootBesideProgram("assets");
    RegisterEngine();
    Jov::RegisterFramework();
    game::RegisterGame();
    Guarded([&] {
        // A subcommand converts to true once it has been parsed. The picture lives inside the
        // lambda and is gone before ShutDown.
        const Image picture = skeleton ? DrawSkeleton(options)
                              : sheet  ? DrawSheet(options)
                                       : DrawTemplate(options);
        if (!picture.SavePng(options.output)) Log::Error("cannot write " + options.output);
    });
    ShutDown();
    // Read after ShutDown, so errors logged while closing count as well. The status can be 1 even
    // though the picture was written.
    return errors == 0 ? 0 : 1;
}

}  // namespace
}  // namespace preview

int main(int argc, char** argv) {
    return preview::Main(argc, argv);
}
