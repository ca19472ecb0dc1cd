#pragma once
// The texts of the "Game" scene and its panels, by key (docs/ui.md: the key scheme). What the
// board writes while playing (the end-of-levels message) is not here; the word before the level
// number on the end panels is, and the scene hands its translation to the board.

#include "platform/ui/ui_text.h"

namespace qb::game_texts {

inline constexpr UiText kLevelCaption{"game.level_caption", "LEVEL"};
inline constexpr UiText kLevelWord{"game.level_word", "Level"};  // before the number: "Level 7"

inline constexpr UiText kPauseTitle{"game.pause_title", "Paused"};
inline constexpr UiText kResume{"game.resume", "Resume"};
inline constexpr UiText kHome{"game.home", "Home"};
inline constexpr UiText kMap{"game.map", "Map"};
inline constexpr UiText kMusic{"game.music", "Music"};
inline constexpr UiText kSound{"game.sound", "Sound"};
inline constexpr UiText kVibration{"game.vibration", "Vibration"};

inline constexpr UiText kLevelWonTitle{"game.level_won_title", "Well done!"};
inline constexpr UiText kLevelWonVideo{"game.level_won_video", "+100"};
inline constexpr UiText kNext{"game.next", "Next"};

inline constexpr UiText kGameOverTitle{"game.game_over_title", "No moves!"};
inline constexpr UiText kGameOverHint{"game.game_over_hint", "Watch a video to pass this level"};
inline constexpr UiText kContinue{"game.continue", "Continue"};
inline constexpr UiText kTryAgain{"game.try_again", "Try again"};

// A play-test of the level editor: its badge and its ways back.
inline constexpr UiText kPlayTestCaption{"game.playtest_caption", "TEST"};
inline constexpr UiText kPlayTestEditor{"game.playtest_editor", "Back to editor"};
inline constexpr UiText kPlayTestReplay{"game.playtest_replay", "Play again"};

inline constexpr UiText kTrashTitle{"game.trash_title", "Trash"};
inline constexpr UiText kTrashHint{"game.trash_hint", "Tap a monster to remove all of its kind"};
inline constexpr UiText kTrashToast{"game.trash_toast", "Trash needs two kinds of monster!"};

inline constexpr UiText kSkipTitle{"game.skip_title", "Skip level?"};
inline constexpr UiText kSkipHint{"game.skip_hint", "Pass this level with three stars for"};
inline constexpr UiText kSkipYes{"game.skip_yes", "Skip"};
inline constexpr UiText kSkipNo{"game.skip_no", "No"};

inline constexpr UiText kShopTitle{"game.shop_title", "Coin shop"};
inline constexpr UiText kShopHint{"game.shop_hint", "Not enough coins? Watch a short video for free coins!"};
inline constexpr UiText kShopVideo{"game.shop_video", "+299"};
inline constexpr UiText kShopGift{"game.shop_gift", "Gift +100"};

inline constexpr UiText kCongratsTitle{"game.congrats_title", "Congratulations!"};
inline constexpr UiText kCongratsAmount{"game.congrats_amount", "+100 coins"};
inline constexpr UiText kOk{"game.ok", "OK"};

inline constexpr UiText kTutorialMain{"game.tutorial_main",
                                      "Swipe to slide the monsters. Two alike make a bigger one!"};
inline constexpr UiText kTutorialTrash{"game.tutorial_trash",
                                       "New! Trash removes every monster of one kind."};
inline constexpr UiText kTutorialShuffle{"game.tutorial_shuffle", "New! Shuffle mixes up all the monsters."};
inline constexpr UiText kTutorialBrickBreak{"game.tutorial_brick_break",
                                            "New! Brick break smashes every brick."};

// The whole table, for translators and for the check that every keyed label is in it.
inline constexpr UiText kTable[] = {
    kLevelCaption,
    kLevelWord,
    kPauseTitle,
    kResume,
    kHome,
    kMap,
    kMusic,
    kSound,
    kVibration,
    kLevelWonTitle,
    kLevelWonVideo,
    kNext,
    kGameOverTitle,
    kGameOverHint,
    kContinue,
    kTryAgain,
    kTrashTitle,
    kTrashHint,
    kTrashToast,
    kSkipTitle,
    kSkipHint,
    kSkipYes,
    kSkipNo,
    kShopTitle,
    kShopHint,
    kShopVideo,
    kShopGift,
    kCongratsTitle,
    kCongratsAmount,
    kOk,
    kTutorialMain,
    kTutorialTrash,
    kTutorialShuffle,
    kTutorialBrickBreak,
    kPlayTestCaption,
    kPlayTestEditor,
    kPlayTestReplay,
};

}  // namespace qb::game_texts
