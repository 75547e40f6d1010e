/*
 * Runs one line of a script: the first word picks a method from a table, and that method reads its
 * own arguments from the rest. A malformed line throws BadLine, and a line whose expectation is
 * not met throws LineFailed. All gestures share one finger, which stays down from a hold until a
 * release, even across lines. Commands that need the profile or a started game wait for it
 * themselves, but skip-tutorial and garble-tags have to come before that point.
 */
#include "drive/Commands.h"

#include <iostream>

#include "app/GameManager.h"
#include "core/EventManager.h"
#include "core/device/PictureCache.h"
#include "drive/Autoplay.h"
#include "drive/CardPlayer.h"
#include "drive/Monkey.h"
#include "drive/Probes.h"
#include "drive/Staging.h"
#include "drive/Widgets.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/storage/UserFiles.h"
#include "gui/GUIManager.h"
#include "services/ads/HouseAds.h"

namespace {

/// ">100" and "<100" compare numbers, and "!None" is anything else.
bool Fits(std::string_view found, std::string_view wanted)
{
    // Equality is tried first, and it is the only test for a value too short to hold an operator
    // and an operand, such as "!".
    if (found == wanted || wanted.size() < 2)
        return found == wanted;
    if (wanted[0] == '!')
        return found != wanted.substr(1);
    // "120" fits ">100". Text that is not a number on either side never fits a comparison.
    const std::optional<float> number = ParseFloat(found), bound = ParseFloat(wanted.substr(1));
    return number && bound && ((wanted[0] == '>' && *number > *bound) || (wanted[0] == '<' && *number < *bound));
}

[[noreturn]] void FailOn(std::string_view found)
{
    throw LineFailed(Format("found '{0}'", found));
}

Vec2 ReadScreenPoint(ScriptLine& line)
{
    // Coordinates are shares of the screen, so 0.5 0.5 is its middle. The braces matter: they
    // guarantee that X is read before Y, which the arguments of an ordinary call would not.
    return Vec2{line.Number("X"), line.Number("Y")} * Screen::Size();
}

template <class Destination>
Destination ReadDestination(std::string_view name)
{
    // "popup.NAME" is looked up as "NAME". Without a dot, find gives npos, adding 1 wraps to 0,
    // and the whole name is kept.
    const std::optional<Destination> destination = ParseEnum<Destination>(name.substr(name.find('.') + 1));
    if (!destination)
        throw BadLine(Format("there is no {0}", name));
    return *destination;
}

} // namespace

void Commands::Run(ScriptLine line)
{
    static const TextMap<void (Commands::*)(ScriptLine&)> commands{
        {"wait", &Commands::Wait},
        {"until", &Commands::Until},
        {"expect", &Commands::Expect},
        {"print", &Commands::Print},
        {"tap", &Commands::Tap},
        {"tap-again", &Commands::TapAgain},
        {"drag", &Commands::Drag},
        {"swipe", &Commands::Swipe},
        {"hold", &Commands::Hold},
        {"release", &Commands::Release},
        {"type", &Commands::Type},
        {"back", &Commands::Back},
        {"monkey", &Commands::PlayAtRandom},
        {"pass-errors", &Commands::PassErrors},
        {"hold-card", &Commands::HoldCard},
        {"play-card", &Commands::PlayCard},
        {"autoplay", &Commands::PlayBattle},
        {"skip-tutorial", &Commands::SkipTutorial},
        {"garble-tags", &Commands::GarbleTags},
        {"set", &Commands::Set},
        {"open", &Commands::Open},
        {"stage", &Commands::Stage},
        {"announce", &Commands::Announce},
        {"ad-fault", &Commands::FailAds},
        {"shot", &Commands::Shot},
        {"draw", &Commands::Draw},
        {"cost", &Commands::PrintCost},
        {"widgets", &Commands::ListWidgets},
        {"screens", &Commands::ListScreens},
    };
    // Blank lines do nothing.
    if (line.AtEnd())
        return;
    const std::string verb = line.Word("a command");
    const auto command = commands.find(verb);
    if (command == commands.end())
        throw BadLine(Format("there is no command called '{0}'", verb));
    (this->*command->second)(line);
    // Only the command knows how many words it takes, so leftover words are noticed after it has
    // run.
    line.ExpectEnd();
    std::cout.flush();
}

std::function<std::string()> Commands::ReadProbe(ScriptLine& line)
{
    const std::string name = line.Word("PROBE");
    const Probes::Probe probe = Probes::Find(_driver, name);
    // Probes with other prefixes can be read while the game is still starting.
    if (name.starts_with("profile.") || name.starts_with("tag."))
        _driver.WaitForProfile();
    return probe;
}

void Commands::Wait(ScriptLine& line)
{
    _driver.Wait(line.Number("SECONDS"));
}

void Commands::Until(ScriptLine& line)
{
    const Probes::Probe probe = ReadProbe(line);
    // The optional time limit is taken off the end first, so that all that remains is VALUE.
    const float seconds = line.TrailingNumber().value_or(Driver::kUsualPatience);
    if (line.AtEnd())
        throw BadLine("VALUE is missing");
    const std::string wanted = line.Rest();
    // The probe is read anew on each check, and once more for the message, which thus shows what
    // was there when patience ran out.
    if (!_driver.WaitUntil([&] { return Fits(probe(), wanted); }, seconds))
        FailOn(probe());
}

void Commands::Expect(ScriptLine& line)
{
    const Probes::Probe probe = ReadProbe(line);
    if (line.AtEnd())
        throw BadLine("VALUE is missing");
    if (!Fits(probe(), line.Rest()))
        FailOn(probe());
}

void Commands::Print(ScriptLine& line)
{
    // Line breaks are written as \n, so that one value stays on one line of output.
    std::cout << ReplaceAll(ReadProbe(line)(), "\n", "\\n") << '\n';
}

void Commands::Tap(ScriptLine& line)
{
    if (line.AtEnd())
        throw BadLine("WIDGET is missing");
    // The point is kept, not the widget, so tap-again hits the same spot even if something else is
    // there by then.
    _lastTap = _finger.Reach(line.Rest());
    _finger.Tap(_lastTap);
}

void Commands::TapAgain(ScriptLine&)
{
    _finger.Tap(_lastTap);
}

void Commands::Drag(ScriptLine& line)
{
    // Unlike a swipe, a drag lets a frame pass with the finger at rest before it lifts.
    Hold(line);
    Release(line);
}

void Commands::Swipe(ScriptLine& line)
{
    Pull(line);
    Release(line);
}

void Commands::Hold(ScriptLine& line)
{
    Pull(line);
    _driver.Step();
}

void Commands::Pull(ScriptLine& line)
{
    const std::string widget = line.Word("WIDGET");
    // Both arguments are read before the finger goes down, so a bad number cannot leave it
    // pressed.
    const Vec2 to = ReadScreenPoint(line);
    _finger.Press(_finger.Reach(widget));
    _finger.MoveTo(to);
}

void Commands::Release(ScriptLine&)
{
    _finger.Lift();
}

void Commands::Type(ScriptLine& line)
{
    // The tap comes first, to give the field the focus before the text arrives.
    _finger.Tap(_finger.Reach(line.Word("WIDGET")));
    _finger.Type(line.Rest());
}

void Commands::Back(ScriptLine&)
{
    _finger.PressKey(Key::Back);
}

void Commands::PlayAtRandom(ScriptLine& line)
{
    const int inputs = TruncateToInt(line.Number("N"));
    _driver.WaitForStart();
    // The monkey gets the flag as it stands now, so pass-errors has to come on an earlier line.
    Monkey monkey(_driver, _errorsPass);
    monkey.Play(inputs);
    monkey.PrintVisits();
}

void Commands::PassErrors(ScriptLine&)
{
    _errorsPass = true;
}

void Commands::HoldCard(ScriptLine& line)
{
    const std::string name = line.Word("TYPE");
    const std::optional<UnitType> type = ParseEnum<UnitType>(name);
    if (!type)
        throw BadLine(Format("there is no type of card called '{0}'", name));
    // Here too the braces fix the order: X is read from the line before Z.
    CardPlayer(_driver, _finger).HoldOne(*type, Vec3{line.SignedNumber("X"), 0, line.SignedNumber("Z")});
}

void Commands::PlayCard(ScriptLine& line)
{
    HoldCard(line);
    Release(line);
}

void Commands::PlayBattle(ScriptLine&)
{
    Autoplay(_driver, _finger).Play();
}

void Commands::SkipTutorial(ScriptLine&)
{
    if (_driver.HasProfile())
        throw BadLine("skip-tutorial must be the first line");
    // Connected before the wait, because the signal comes while the profile loads; a later
    // connection would miss it. That is also why a profile that is already there is refused.
    GameManager::ClientLoaded.connect(&Probes::SkipTutorial);
    _driver.WaitForProfile();
}

void Commands::GarbleTags(ScriptLine&)
{
    // Once there is a game manager, the game has begun to start and it is too late.
    if (GameManager::Me)
        throw BadLine("garble-tags must be the first line");
    Probes::GarbleTags();
}

void Commands::Set(ScriptLine& line)
{
    const std::string name = line.Word("profile.KEY or tag.KEY");
    if (line.AtEnd())
        throw BadLine("VALUE is missing");
    std::string value = line.Rest();
    _driver.WaitForProfile();
    Probes::Set(name, value);
}

void Commands::Open(ScriptLine& line)
{
    const std::string name = line.Word("section.NAME or popup.NAME");
    if (name.starts_with("section.")) {
        // The name is checked before the wait, so a misspelt one fails at once. What follows it on
        // the line is handed to the screen as its argument, and may be empty.
        const auto section = ReadDestination<SECTION>(name);
        _driver.WaitForStart();
        GUIManager::GoToSection(section, line.Rest());
    } else if (name.starts_with("popup.")) {
        const auto popup = ReadDestination<POPUP>(name);
        _driver.WaitForStart();
        GUIManager::ShowPopup(popup, line.Rest());
    } else {
        throw BadLine(Format("'{0}' is neither a section nor a pop-up", name));
    }
    // The new screen gets a frame before the next line looks at it.
    _driver.Step();
}

void Commands::Stage(ScriptLine& line)
{
    Staging(_driver).Run(line);
}

void Commands::FailAds(ScriptLine& line)
{
    const std::string step = line.Word("a step");
    const std::optional<HouseAds::Fault> fault = ParseEnum<HouseAds::Fault>(step);
    if (!fault)
        throw BadLine(Format("'{0}' is not None, Initialize, Request or Show", step));
    // The setting is global and outlasts this line; "None" ends the fault.
    HouseAds::Failing = *fault;
}

void Commands::Announce(ScriptLine& line)
{
    _driver.WaitForStart();
    const std::string picture = line.Word("NAME.jpg");
    const std::optional<std::string> cacheName = PictureCacheName(picture);
    if (!cacheName)
        throw BadLine(Format("'{0}' will not do as NAME.jpg", picture));
    // A shot of the current screen serves as the announcement's picture. It is saved under the
    // cache's name for it before the rows arrive, so that it is in place when they are handled.
    _driver.SaveShot(UserFiles::Folder() / *cacheName);

    std::vector<std::string> rows;
    while (!line.AtEnd())
        rows.push_back(line.Word("ROW"));
    EventManager::Me->ResetFromDB(rows);
}

void Commands::Shot(ScriptLine& line)
{
    _driver.SaveShot(line.Word("FILE.png"));
}

void Commands::Draw(ScriptLine& line)
{
    const std::string setting = line.Word("on or off");
    if (setting != "on" && setting != "off")
        throw BadLine(Format("'{0}' is neither on nor off", setting));
    _driver.SetDrawing(setting == "on");
}

void Commands::PrintCost(ScriptLine& line)
{
    const std::string report = _driver.Meter().Report();
    // A bare cost takes the report but prints nothing; a label is needed to see it.
    if (!line.AtEnd())
        std::cout << line.Rest() << ": " << report << '\n';
}

void Commands::ListWidgets(ScriptLine&)
{
    Widgets::Print();
}

void Commands::ListScreens(ScriptLine&)
{
    // The names are printed in the form that the open command reads.
    _driver.WaitForProfile();
    for (const SectionStruct* record : GUIManager::Me->SectionStructs)
        std::cout << "section." << EnumName(record->Section) << '\n';
    for (const PopupStruct* record : GUIManager::Me->PopupStructs)
        std::cout << "popup." << EnumName(record->Popup) << '\n';
}
