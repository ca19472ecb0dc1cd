/*
 * Resets the amount and the image together; without an image only the amount is reset.
 */
#include "shell/first_loading_progress.h"

#include "platform/ui/image.h"

namespace qb {

void FirstLoadingProgress::OnEnable() {
    currentamount = 0;
    if (Image* fill = bar_fill.get())
        fill->fillAmount = 0;
}

}  // namespace qb
