// The soak: one simulated hour of the Game scene on the shipped game's world (GameWorld: the
// SQLite store, the desktop services, nothing recorded), played by a bot, with peak memory
// printed at 1, 10 and 60 simulated minutes. What a player's long session would leak shows
// up as a peak that keeps climbing after the first minute.
//
//   build/release/bench/soak/soak_bench [--minutes N] [--draw-every N]
//
// The bot makes the greedy move whenever the board waits, passes each level-end panel (the
// next level, a restart, or now and then the rewarded video that continues a lost level or
// adds 100 coins, watched to its end on the desktop video), and every few moves uses a
// power-up it can afford: shuffle, trash or skip. It keeps its coins topped up so the
// power-ups stay in play. Frames are drawn offscreen every `--draw-every` frames (default 30:
// twice a simulated second), so the renderer's caches are soaked too.
//
// Exit status: 0 when the peak at the end is at most kFlatMegabytes over the 1-minute figure,
// 1 when it is more, 2 when the world could not start. The growth over the 10-minute figure is
// printed too. What may still grow after the first minute is bounded: the renderer's sprite
// cache (printed with each figure, with the text cache) fills its last megabyte with art the
// first levels do not show, in the second minute, and the heap keeps some freed pages
// resident (about 1.5 MB over the hour). Everything else a long session makes (fonts at the
// sizes tweens ask for, texts, levels, panels, events) must be freed or bounded.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/bot_player.h"
#include "app/game_world.h"
#include "board/board.h"
#include "board/board_probe.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/services/local/local_rewarded_video.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_frame.h"
#include "progress/coin_manager.h"
#include "progress/levels_manager.h"

namespace qb {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kFlatMegabytes = 4.0;
constexpr int kCoinFloor = 3000;  // below this the bot's purse is topped up
constexpr int kCoinTopUp = 6000;
constexpr int kMovesPerPowerup = 12;        // a power-up attempt after this many moves
constexpr float kVideoWatchSeconds = 6.0f;  // the desktop video runs 5 s, then Close

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double CurrentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Tally {
    long moves = 0;
    long levelsPassed = 0;
    long levelsLost = 0;
    long powerups = 0;
    long videos = 0;
    long topUps = 0;
    long restarts = 0;
};

class Bot {
public:
    explicit Bot(GameWorld& world) : world_(world), engine_(world.engine()) {}

    // Queues this frame's input, if any; called before every frame.
    void Act() {
        if (framesToWait_ > 0) {
            --framesToWait_;
            return;
        }
        if (pendingRelease_) {
            engine_.input().QueueTouchUp(0, releaseAt_);
            pendingRelease_ = false;
            Wait(3);
            return;
        }
        if (WatchingVideo())
            return;
        if (Shown("reviewPrompt")) {  // the rating prompt some levels ask for: not now
            Tap("reviewLaterButton");
            return;
        }
        if (HandlePanels())
            return;
        Board* board = Board::Instance();
        if (board == nullptr || !IsSettled(*board) || StateName(*board) != "WAIT")
            return;
        if (CoinManager* coins = CoinManager::instance(); coins != nullptr && coins->Coins() < kCoinFloor) {
            coins->SetCoins(kCoinTopUp);
            ++tally_.topUps;
        }
        if (movesSincePowerup_ >= kMovesPerPowerup && TryPowerup())
            return;
        if (const std::optional<Direction> move = ChooseBotMove(*board)) {
            engine_.input().QueueKeyDown(KeyOf(*move));
            engine_.input().QueueKeyUp(KeyOf(*move));
            ++tally_.moves;
            ++movesSincePowerup_;
            Wait(2);
        }
    }

    const Tally& tally() const { return tally_; }

private:
    void Wait(int frames) { framesToWait_ = frames; }

    bool Shown(std::string_view name) const {
        const Object* object = engine_.Find(name);
        return object != nullptr && object->activeInHierarchy();
    }

    // A finger down now and up a few frames later, at the object's centre.
    bool Tap(std::string_view name) {
        const Object* object = engine_.Find(name);
        if (object == nullptr || !object->activeInHierarchy())
            return false;
        releaseAt_ = ScreenPointOf(*object);
        engine_.input().QueueTouchDown(0, releaseAt_);
        pendingRelease_ = true;
        return true;
    }

    bool VideoAvailable() const { return Services::GetRewardedVideo().IsRewardedVideoAvailable(); }

    // The desktop video covers the game: wait for its end, then close it.
    bool WatchingVideo() {
        auto* video = dynamic_cast<LocalRewardedVideo*>(&Services::GetRewardedVideo());
        if (video == nullptr || !video->IsShowing())
            return false;
        if (engine_.time().unscaledTime - videoStarted_ >= kVideoWatchSeconds)
            Tap("rewardedVideoCloseButton");
        return true;
    }

    bool StartVideo(std::string_view button) {
        if (!VideoAvailable() || !Tap(button))
            return false;
        videoStarted_ = engine_.time().unscaledTime;
        ++tally_.videos;
        Wait(30);
        return true;
    }

    bool HandlePanels() {
        if (Shown("levelPanel")) {
            ++panelsSeen_;
            if (panelsSeen_ % 3 == 0 && Shown("levelUpAdButton") && StartVideo("levelUpAdButton"))
                return true;
            if (Tap("nextButton")) {
                ++tally_.levelsPassed;
                Wait(60);
            }
            return true;
        }
        if (Shown("gameOverPanel")) {
            ++tally_.levelsLost;
            if (tally_.levelsLost % 2 == 0 && Shown("gameOverAdButton") && StartVideo("gameOverAdButton"))
                return true;
            Tap("restartButton");
            Wait(60);
            return true;
        }
        if (Shown("skipConfirmationPanel"))
            return Tap("skipYesButton");
        if (Shown("trashPanel")) {
            if (!Tap("trashPanelMonsterButtons0"))
                Tap("trashCloseButton");
            Wait(60);
            return true;
        }
        if (Shown("shopPanel"))
            return Tap("shopCloseButton");
        if (Shown("congratsPanel"))
            return Tap("congratsOkButton");
        if (Shown("levelMessagePanel")) {
            // Past the last level there is nothing to play: start the levels again.
            if (LevelsManager* levels = LevelsManager::instance())
                levels->currentLevel = 1;
            engine_.LoadScene("Game");
            ++tally_.restarts;
            Wait(30);
            return true;
        }
        return false;
    }

    bool TryPowerup() {
        static constexpr std::string_view kButtons[] = {"shuffleButton", "trashButton", "skipButton"};
        for (size_t i = 0; i < std::size(kButtons); ++i) {
            const std::string_view button = kButtons[(nextPowerup_ + i) % std::size(kButtons)];
            if (Tap(button)) {
                nextPowerup_ = (nextPowerup_ + i + 1) % std::size(kButtons);
                movesSincePowerup_ = 0;
                ++tally_.powerups;
                Wait(45);
                return true;
            }
        }
        movesSincePowerup_ = 0;  // none usable on this level yet
        return false;
    }

    GameWorld& world_;
    Engine& engine_;
    Tally tally_;
    int framesToWait_ = 0;
    bool pendingRelease_ = false;
    Vec2 releaseAt_{};
    float videoStarted_ = 0;
    long panelsSeen_ = 0;
    int movesSincePowerup_ = 0;
    size_t nextPowerup_ = 0;
};

int Soak(int minutes, int drawEvery) {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("qb_soak_" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    AppOptions options;
    options.dataDir = dataDir.string();
    options.seed = 2024u;
    options.settings = (dataDir / "no-settings.json").string();
    Log::SetEcho(false);  // an hour of play writes many lines; the window would print them

    int status = 0;
    {
        GameWorld world(options, {.offscreen = true, .announceFirstFrame = false});
        if (!world.error().empty()) {
            std::fprintf(stderr, "soak: %s\n", world.error().c_str());
            return 2;
        }
        Engine& engine = world.engine();
        engine.LoadSceneNow("Game");
        Bot bot(world);

        const auto started = std::chrono::steady_clock::now();
        const long totalFrames = static_cast<long>(minutes) * 60L * 60L;
        double firstMinutePeak = 0;
        double tenthMinutePeak = 0;
        for (long frame = 1; frame <= totalFrames; ++frame) {
            bot.Act();
            world.Step(kFrameSeconds);
            if (drawEvery > 0 && frame % drawEvery == 0)
                world.DrawOffscreen();
            if (frame % 3600 != 0)
                continue;
            const long minute = frame / 3600;
            if (minute == 1 || minute == 10 || minute == 60 || minute == minutes) {
                const double peak = PeakMegabytes();
                if (minute == 1)
                    firstMinutePeak = peak;
                if (minute == 10)
                    tenthMinutePeak = peak;
                const Tally& t = bot.tally();
                const double wall =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                const SdlRenderDevice* device = world.offscreen();
                const auto megabytes = [](size_t bytes) {
                    return static_cast<double>(bytes) / (1024.0 * 1024.0);
                };
                std::printf(
                    "minute %3ld: peak RSS %7.1f MB, now %7.1f MB (sprite cache %.1f MB in %zu, text cache "
                    "%.1f MB in %zu "
                    "texts) | moves %ld, levels passed %ld, lost %ld, power-ups %ld, videos %ld, coin "
                    "top-ups %ld "
                    "| %.0f s of wall time\n",
                    minute, peak, CurrentMegabytes(), megabytes(device->spriteCache().Bytes()),
                    device->spriteCache().Count(), megabytes(device->textCache().Bytes()),
                    device->textCache().Count(), t.moves, t.levelsPassed, t.levelsLost, t.powerups, t.videos,
                    t.topUps, wall);
                std::fflush(stdout);
            }
        }
        const double end = PeakMegabytes();
        const double warm = tenthMinutePeak > 0 ? tenthMinutePeak : firstMinutePeak;
        const bool flat = end - firstMinutePeak <= kFlatMegabytes;
        std::printf(
            "peak RSS: %.1f MB over the 1-minute figure (limit %.0f MB): %s; %.1f MB over the 10-minute "
            "one\n",
            end - firstMinutePeak, kFlatMegabytes, flat ? "flat" : "GROWING", end - warm);
        status = flat ? 0 : 1;
    }
    std::filesystem::remove_all(dataDir);
    return status;
}

}  // namespace
}  // namespace qb

int main(int argc, char** argv) {
    int minutes = 60;
    int drawEvery = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (flag == "--minutes" && value > 0) {
            minutes = value;
        } else if (flag == "--draw-every" && value >= 0) {
            drawEvery = value;
        } else {
            std::fprintf(stderr, "usage: soak_bench [--minutes N] [--draw-every FRAMES]\n");
            return 2;
        }
    }
    return qb::Soak(minutes, drawEvery);
}
