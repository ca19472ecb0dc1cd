#pragma once
// The home screen's theme pieces: the theme panel (five backgrounds, six monster sets, the
// dark-mode switch), the free-theme offer and its watch, and the painter on
// "ThemeApplierObject". The run's ThemeManager comes with the game managers. Sets the controller's themePanel.

namespace qb {

class Engine;
class Image;
class Object;
class HomeScreenButton;
class Widgets;

namespace home_scene {

void BuildThemePanels(Engine& engine, const Widgets& ui, Object& canvas, HomeScreenButton& home,
                      Image& homeMonster);

}  // namespace home_scene
}  // namespace qb
