#pragma once
// The home screen's theme pieces: the theme panel (five backgrounds, six monster sets, the
// dark-mode switch), the free-theme offer and its watch, the ThemeManager of the run and the
// painter on "ThemeApplierObject". Sets the controller's themePanel.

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
