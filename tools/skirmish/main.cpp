/*
 * Command line front end that plays a series of seeded battles and reports on them. main parses
 * the options, loads the card database and the battlefield, then hands over to one of two runs.
 * RunBattles plays them on one device and prints totals with a digest of the states, while
 * RunLockstep plays each as host and guest and counts those that part. The exit code is 0 for
 * success, 1 for desyncs and 2 for bad input or another exception.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "battle/rules/math/Digest.h"
#include "core/database/CommonDB.h"
#include "engine/base/Paths.h"
#include "skirmish/Lockstep.h"
#include "skirmish/Skirmish.h"

namespace {

constexpr int kBadInput = 2;

struct Options {
    int battles = 100;
    std::uint64_t seed = 1;
    bool cards = false;
    bool lockstep = false;
    std::filesystem::path data;
};

/// What a run of battles adds up to.
struct Tally {
    struct Card {
        int played = 0; ///< battles in which a side dropped it
        int won = 0;
    };

    void Add(const Skirmish& skirmish)
    {
        const std::optional<Team> winner = skirmish.Winner();
        // Both branches are lvalues of the same type, so the increment lands on the chosen counter
        // itself.
        ++(!winner ? draws : winner == Team::Player ? left : right);
        knockouts += skirmish.IsKnockOut();
        steps += skirmish.Rules().TotFrames;
        for (const Team team : {Team::Player, Team::Opponent}) {
            for (const int uid : skirmish.PlayerOf(team).PlayedCards()) {
                ++cards[uid].played;
                // Adds 1 for the winning side and 0 otherwise; in a draw the empty winner equals
                // neither team. A card that both sides dropped in a decided battle adds 2 to
                // played and 1 to won, so its share is 0.5 there.
                cards[uid].won += winner == team;
            }
        }
    }

    std::int64_t steps = 0;
    int left = 0, right = 0, draws = 0, knockouts = 0;
    std::map<int, Card> cards;
};

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps line endings as they are on disk, so the text is the same on each
    // platform.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int RunBattles(const Options& options, const Battlefield& field)
{
    RandomSource seeds(options.seed);
    Tally tally;
    Digest digest;
    for (int battle = 0; battle < options.battles; ++battle) {
        // Each battle takes the next seed of the series, so raising the number of battles leaves
        // the earlier ones unchanged.
        Skirmish skirmish(field, seeds.Next());
        for (bool goesOn = true; goesOn;) {
            goesOn = skirmish.Advance();
            // Taken after the last step too, so two runs that differ in a single state along the
            // way can be told apart even if their results agree.
            digest.Add(skirmish.Rules().StateDigest());
        }
        tally.Add(skirmish);
    }

    for (const UnitData& card : CommonDB::AllUnits) {
        // A card that nobody dropped gets a zeroed entry here, which is why the share below guards
        // against dividing by zero.
        const auto [played, won] = tally.cards[card.UID];
        if (options.cards && card.CanBePlayedInAction)
            fmt::print("card {} played {} won {:.3f}\n", card.UID, played, played ? 1.0 * won / played : 0.0);
    }
    fmt::print("battles {} steps {} left {} right {} draws {} knockouts {} digest {:016x}\n", options.battles,
               tally.steps, tally.left, tally.right, tally.draws, tally.knockouts, digest.Value());
    return 0;
}

int RunLockstep(const Options& options, const Battlefield& field)
{
    RandomSource seeds(options.seed);
    int desyncs = 0;
    for (int battle = 0; battle < options.battles; ++battle) {
        if (const auto step = FindDesync(field, seeds.Next())) {
            // Battles count from 0 but steps from 1. This goes to stderr, which leaves only the
            // summary on stdout.
            fmt::print(stderr, "battle {} parts at step {}\n", battle, *step);
            ++desyncs;
        }
    }
    fmt::print("battles {} desyncs {}\n", options.battles, desyncs);
    return desyncs == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Plays battles between random decks on the rules alone.");
    app.add_option("--battles", options.battles, "How many")->check(CLI::Range(1, std::numeric_limits<int>::max()));
    app.add_option("--seed", options.seed, "Decides the decks and every drop");
    CLI::Option* cards = app.add_flag("--cards", options.cards, "First print how often each card won");
    app.add_flag("--lockstep", options.lockstep, "Compare each battle as host and guest see it")->excludes(cards);
    app.add_option("--data", options.data, "The folder of database.txt and battlefield.txt");

    try {
        app.parse(argc, argv);
        const std::filesystem::path data = options.data.empty() ? Paths::Data() : options.data;
        // Must come before either run, as the random players build their decks from
        // CommonDB::AllUnits.
        if (!CommonDB::LoadInfo(ReadFile(data / "database.txt")))
            throw std::runtime_error("the database needs a newer version of the game");
        const Battlefield field = Battlefield::Parse(ReadFile(data / Battlefield::kFileName));
        return options.lockstep ? RunLockstep(options, field) : RunBattles(options, field);
    } catch (const CLI::Success& help) {
        // CLI11 throws Success for --help; it has to be caught ahead of std::exception, its base,
        // or asking for help would end as bad input.
        return app.exit(help);
    } catch (const std::exception& problem) {
        std::cerr << "skirmish: " << problem.what() << '\n';
        return kBadInput;
    }
}
