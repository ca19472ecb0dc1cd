#pragma once
// The shell's fixture with the desktop's overlays set up as the game sets them up
// (LocalServices: rewarded video and rating prompt, their texts from the language table), and
// the steps that show them.

#include <filesystem>
#include <memory>
#include <string>

#include "shell_fixture.h"

namespace qb {
class LocalServices;
}

namespace qb::test {

class OverlayTest : public ShellTest {
protected:
    OverlayTest();
    ~OverlayTest() override;

    // The video from ready to playing; then to its end; then closed.
    void ShowVideo();
    void FinishVideo();
    void CloseVideo();
    // The rating prompt, asked for and launched.
    void ShowPrompt();
    // The caption of the button NAME.
    std::string CaptionOf(const std::string& button);

    std::filesystem::path dataDir;
    std::unique_ptr<LocalServices> local;
};

}  // namespace qb::test
