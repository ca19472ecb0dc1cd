// level-design: proposes classic levels from each map's recipe and keeps those on the curve.
//
//   level-design [--first N] [--last N] [--out DIR] [--seed S] [--games G] [--threads T] [--retime]
//                [--keep]
//
// For every level from N to N (default 61 to 520) it draws up to three shapes from the map's
// recipe (level_recipes.h, level_proposal.h) and sizes each one's goals by a hardness, playing
// G games (default 80) with the strong player after each change: harder while it wins more
// often than the curve's target, easier while it wins less, until it lands within three points
// of the target or the hardness has crossed it (or left the bounds of the level's role). On the
// first map a candidate the greedy bot wins less than 35% of the time counts as too hard. The
// candidate closest to the target is kept, played again with 200 games by both players, given
// its time cap, and written as DIR/levelN.json (default data/levels) in the format of the
// shipped files. Each kept level is one line on standard output. Levels are made on T threads (default: every
// core); the result does not depend on T, only on the seed.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "board/level_format/level_rules.h"
#include "board/level_format/level_text.h"
#include "level_batch.h"
#include "level_proposal.h"
#include "level_recipes.h"
#include "level_report.h"
#include "level_simulation.h"

namespace {

struct Options {
    int32_t first = 61;
    int32_t last = 520;
    std::string out = "data/levels";
    uint64_t seed = 1;
    int32_t games = 80;
    int32_t threads = 0;
    bool retime = false;
    bool keep = false;
};

constexpr int32_t kShapesPerLevel = 5;
// A boss must be long and hard at once, which fewer shapes allow.
constexpr int32_t kShapesPerBoss = 9;
constexpr int32_t kStepsPerShape = 7;
constexpr int32_t kConfirmGames = 200;
// The first map's levels keep a plain greedy bot winning at least this often.
constexpr int32_t kLastLevelForTheBotFloor = 60;
constexpr double kBotFloor = 0.35;
// A level the greedy bot wins this often is one nobody loses.
constexpr double kNeverLost = 0.99;

bool ParseWhole(const char* text, long long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text, &end, 10);
    return *text != '\0' && errno == 0 && *end == '\0';
}

struct KeptLevel {
    qb::LevelDefinition definition;
    std::string_view pattern;
    double target = 0;
    qb::LevelStats strong;
    qb::LevelStats greedy;
    int32_t hardness = 0;
};

std::optional<KeptLevel> DesignLevel(int32_t level, const Options& options) {
    const qb::MapRecipe* recipe = qb::RecipeOfLevel(level);
    if (recipe == nullptr) {
        return std::nullopt;
    }
    qb::FastRandom random(options.seed * 7919ull + static_cast<uint64_t>(level));
    const double target = qb::TargetWinRate(level);
    std::optional<KeptLevel> best;
    double bestError = 2;
    std::optional<KeptLevel> longest;  // kept only when no candidate was short enough
    // Loosely on a level most players win, tightly on one they hardly ever lose: 100% against a
    // target of 97.5% is a miss.
    const double closeEnough = std::max(0.01, 0.25 * (1.0 - target));
    int32_t fewestBricks = 0;
    int32_t mostBricks = qb::kLevelColumns * qb::kLevelCellsPerColumn;
    const int32_t mostMoves = qb::MostMovesFor(*recipe, qb::RoleOfLevel(level));
    const bool boss =
        qb::RoleOfLevel(level) == qb::LevelRole::Boss || qb::RoleOfLevel(level) == qb::LevelRole::MapBoss;
    const int32_t shapes = boss ? kShapesPerBoss : kShapesPerLevel;
    for (int32_t attempt = 0; attempt < shapes && bestError > closeEnough; ++attempt) {
        const qb::LevelShape shape = qb::DrawShape(*recipe, level, random, fewestBricks, mostBricks);
        const int32_t bricks = static_cast<int32_t>(shape.bricks.size());
        const int32_t lowest = qb::TraitsOf(shape.role).lowestHardness;
        const int32_t highest = qb::TraitsOf(shape.role).highestHardness;
        int32_t hardness = std::clamp(0, lowest, highest);
        int32_t lastDirection = 0;
        bool tooEasy = false;
        bool tooHard = false;
        for (int32_t step = 0; step < kStepsPerShape; ++step) {
            qb::LevelDefinition candidate = qb::BuildLevel(shape, *recipe, hardness);
            candidate.timeCap = 100;  // set from the kept level's games below
            if (!qb::FindStrictFaults(candidate, "level" + std::to_string(level) + ".json").empty()) {
                break;
            }
            const qb::LevelStats strong =
                qb::PlayGames(candidate, 0, options.games, options.seed, qb::PlayerKind::Strong);
            const double greedy =
                qb::PlayGames(candidate, 0, options.games, options.seed, qb::PlayerKind::Greedy).WinRate();
            double error = strong.WinRate() - target;
            if (error > -closeEnough && level <= kLastLevelForTheBotFloor && greedy < kBotFloor) {
                error = -1;  // the first map stays within reach of the plain bot
            } else if (std::abs(error) <= closeEnough && greedy >= kNeverLost) {
                error = closeEnough * 1.01;  // a level even the plain bot never loses is too easy
            } else if (error > -2 * closeEnough && shape.role != qb::LevelRole::Breather &&
                       greedy > recipe->botCeiling) {
                error = std::max(error, closeEnough * 1.01);  // too easy for the plain bot
            }
            const bool tooLong = strong.medianMovesToWin.value_or(0) > mostMoves;
            if (std::abs(error) < bestError && !tooLong) {
                bestError = std::abs(error);
                best = KeptLevel{candidate, shape.pattern, target, {}, {}, hardness};
            } else if (!best && !longest) {
                longest = KeptLevel{candidate, shape.pattern, target, {}, {}, hardness};
            }
            if (std::abs(error) <= closeEnough) {
                break;
            }
            const int32_t direction = error > 0 ? 1 : -1;
            if ((lastDirection != 0 && direction != lastDirection) || (direction > 0 && tooLong)) {
                tooEasy = direction > 0 && tooLong;
                break;  // the target lies between the last two sizes, or only length is left
            }
            lastDirection = direction;
            hardness += direction;
            if (hardness < lowest || hardness > highest) {
                tooEasy = direction > 0;
                tooHard = direction < 0;
                break;
            }
        }
        // The next shape gets more bricks when this one could not be made hard enough, fewer
        // when it was too hard even with small goals.
        if (tooEasy) {
            fewestBricks = bricks + 1;
        } else if (tooHard) {
            mostBricks = std::max(0, bricks - 1);
            fewestBricks = std::min(fewestBricks, mostBricks);
        }
    }
    if (!best) {
        best = longest;
    }
    if (!best) {
        return std::nullopt;
    }
    best->strong = qb::PlayGames(best->definition, 0, kConfirmGames, options.seed, qb::PlayerKind::Strong);
    best->greedy = qb::PlayGames(best->definition, 0, kConfirmGames, options.seed, qb::PlayerKind::Greedy);
    best->definition.timeCap = qb::TimeCapFor(best->definition, qb::RoleOfLevel(level), best->strong);
    return best;
}

// The level already in DIR/levelN.json, played again and given the time cap of its role.
std::optional<KeptLevel> RetimeLevel(int32_t level, const Options& options) {
    qb::LevelParse parse = qb::ReadLevelFile(options.out + "/level" + std::to_string(level) + ".json");
    if (!parse.definition) {
        for (const std::string& fault : parse.faults) {
            std::fprintf(stderr, "%s\n", fault.c_str());
        }
        return std::nullopt;
    }
    KeptLevel kept{*parse.definition, "as written", qb::TargetWinRate(level), {}, {}, 0};
    kept.strong = qb::PlayGames(kept.definition, 0, kConfirmGames, options.seed, qb::PlayerKind::Strong);
    kept.greedy = qb::PlayGames(kept.definition, 0, kConfirmGames, options.seed, qb::PlayerKind::Greedy);
    kept.definition.timeCap = qb::TimeCapFor(kept.definition, qb::RoleOfLevel(level), kept.strong);
    return kept;
}

std::string Describe(const KeptLevel& kept) {
    const qb::LevelDefinition& d = kept.definition;
    std::string goals;
    for (int32_t slot = 0; slot < qb::kLevelGoalSlots; ++slot) {
        if (d.monsterCount[static_cast<size_t>(slot)] > 0) {
            goals += (goals.empty() ? "" : ", ") + std::to_string(d.monsterCount[static_cast<size_t>(slot)]) +
                     "x" + std::to_string(d.monsterTypes[static_cast<size_t>(slot)]);
        }
    }
    std::string spawns;
    for (const int32_t value : d.initialMonsters) {
        spawns += (spawns.empty() ? "" : ",") + std::to_string(value);
    }
    char line[512];
    std::snprintf(line, sizeof line,
                  "level %d (%s): target %.1f%%, strong %.1f%%, bot %.1f%%, median %d moves, 3 stars %.0f%%, "
                  "time cap %.0f s; goals %s; spawns [%s]; %s; hardness %d",
                  d.level, std::string(qb::RoleName(qb::RoleOfLevel(d.level))).c_str(), kept.target * 100.0,
                  kept.strong.WinRate() * 100.0, kept.greedy.WinRate() * 100.0,
                  kept.strong.medianMovesToWin.value_or(0), qb::ThreeStarShare(d, kept.strong) * 100.0,
                  d.timeCap, goals.c_str(), spawns.c_str(), std::string(kept.pattern).c_str(), kept.hardness);
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long long whole = 0;
        if (arg == "--retime" || arg == "--keep") {
            (arg == "--retime" ? options.retime : options.keep) = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "level-design: %s needs a value\n", arg.c_str());
            return 2;
        }
        const char* value = argv[++i];
        if (arg == "--out") {
            options.out = value;
            continue;
        }
        if (!ParseWhole(value, whole) || whole < 0) {
            std::fprintf(stderr, "level-design: %s wants a whole number, not '%s'\n", arg.c_str(), value);
            return 2;
        }
        if (arg == "--first") {
            options.first = static_cast<int32_t>(whole);
        } else if (arg == "--last") {
            options.last = static_cast<int32_t>(whole);
        } else if (arg == "--seed") {
            options.seed = static_cast<uint64_t>(whole);
        } else if (arg == "--games") {
            options.games = static_cast<int32_t>(std::max(8LL, whole));
        } else if (arg == "--threads") {
            options.threads = static_cast<int32_t>(whole);
        } else {
            std::fprintf(stderr, "level-design: unknown option %s\n", arg.c_str());
            return 2;
        }
    }

    std::atomic<int32_t> next = options.first;
    std::mutex printing;
    int32_t failures = 0;
    auto work = [&] {
        for (int32_t level = next++; level <= options.last; level = next++) {
            const std::string path = options.out + "/level" + std::to_string(level) + ".json";
            if (options.keep && std::ifstream(path).good()) {
                continue;
            }
            const std::optional<KeptLevel> kept =
                options.retime ? RetimeLevel(level, options) : DesignLevel(level, options);
            const std::lock_guard<std::mutex> lock(printing);
            if (!kept) {
                std::fprintf(stderr, "level-design: no candidate for level %d\n", level);
                ++failures;
                continue;
            }
            std::ofstream(path, std::ios::binary) << qb::FormatLevelText(kept->definition);
            std::printf("%s\n", Describe(*kept).c_str());
            std::fflush(stdout);
        }
    };
    qb::RunOnThreads(options.threads, work);
    return failures == 0 ? 0 : 1;
}
