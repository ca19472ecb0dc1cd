#pragma once
// FirstLoadingProgress: the splash's loading bar. It is the level's time bar (fill image,
// colour, the 0.1 s fill animation of UpdateProgress, InitColor) except that it starts
// empty: enabling it sets `currentamount` and the fill to 0.

#include "progress/level_progress_bar.h"

namespace qb {

class FirstLoadingProgress : public LevelProgressBar {
public:
    using LevelProgressBar::LevelProgressBar;

protected:
    void OnEnable() override;
};

}  // namespace qb
