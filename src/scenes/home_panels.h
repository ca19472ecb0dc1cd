#pragma once
// The home screen's panels, each a hidden modal card on the canvas: the settings menu (the
// three switches, the language, the rate / privacy / feedback links), the coin shop, the
// language choice and the quit question. Sets the controller's and the menu's fields.

namespace qb {

class Object;
class HomeScreenButton;
class MenuHome;
class Widgets;

namespace home_scene {

void BuildHomePanels(const Widgets& ui, Object& canvas, HomeScreenButton& home, MenuHome& menu);

}  // namespace home_scene
}  // namespace qb
