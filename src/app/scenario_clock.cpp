/*
 * Gives a script control of the engine's wall clock. The three verbs share one ScenarioClock,
 * which puts a manual clock in place of the engine's own the first time a script sets or advances
 * the time. Printing only reads whichever clock the engine has then, so it does not stop the
 * machine's time.
 */
#include "app/scenario_clock.h"

#include <memory>
#include <ostream>

#include "app/game_session.h"
#include "app/scenario_runner.h"
#include "platform/core/wall_clock.h"

namespace qb {
namespace {

// The manual clock a scenario drives, provided to the engine from its first use until the
// runner goes (then the engine reads the machine's clock again).
struct ScenarioClock {
    explicit ScenarioClock(Engine& of) : engine(of) {}
    // The manual clock starts from the engine's present time, which has to be read before the new
    // service takes over. Later calls return the same clock, so settings and advances add up.
    ManualWallClock& Use() {
        if (!use) {
            clock = std::make_unique<ManualWallClock>(ClockOf(&engine).Now());
            use = std::make_unique<ScopedService<WallClock>>(engine, clock.get());
        }
        return *clock;
    }

    Engine& engine;
    // The engine is handed only a raw pointer to this clock, so it must not be replaced while
    // `use` exists.
    std::unique_ptr<ManualWallClock> clock;
    std::unique_ptr<ScopedService<WallClock>> use;  // goes first: it withdraws the clock
};

}  // namespace

void AddClockScenarioVerbs(ScenarioRunner& runner) {
    const ScenarioContext& context = runner.context();
    auto clock = std::make_shared<ScenarioClock>(context.session.engine());
    runner.verbs().Add({"clock set", "clock set ISO-INSTANT",
                        [clock](const ScenarioLine& line) -> std::string {
                            auto instant = ParseIsoInstant(line.Arg(0));
                            // Refused before Use(), so a bad instant leaves the clock in use
                            // untouched.
                            if (!instant)
                                return "not an instant with its offset (2026-03-29T01:30:00Z): " +
                                       Printable(line.Arg(0));
                            clock->Use().Set(*instant);
                            return "";
                        },
                        "The run's clock stands at that instant until it is set or advanced.", 1, 1});
    runner.verbs().Add({"clock advance", "clock advance DURATION",
                        [clock](const ScenarioLine& line) -> std::string {
                            auto by = ParseDuration(line.Arg(0));
                            if (!by)
                                return "not a duration (30h, 10m, 45s, 2d, 1h30m): " + Printable(line.Arg(0));
                            // After `clock set 2026-03-29T01:30:00Z`, advancing by 1h30m gives
                            // 03:00:00Z.
                            clock->Use().Advance(*by);
                            return "";
                        },
                        "The run's clock moves on by DURATION at once; frames do not move it.", 1, 1});
    runner.verbs().Add({"print clock", "print clock",
                        [clock, &context](const ScenarioLine&) -> std::string {
                            context.out << "clock " << IsoUtcText(ClockOf(&clock->engine).Now()) << "\n";
                            return "";
                        },
                        "clock ISO-INSTANT: what the run's clock reads, in UTC."});
}

}  // namespace qb
