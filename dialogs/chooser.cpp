// The Card-back chooser: six previews; a double-click makes one the current card back.
#include "dialogs/chooser.h"

#include "app/lumora.h"

namespace lumora {

ChooserWindow::ChooserWindow()
{
    for (int n = 0; n < BackCount; ++n) {
        Image& preview = previews[static_cast<std::size_t>(n)];
        preview.left = 8 + 80 * (n % 3);
        preview.top = 8 + 80 * (n / 3);
        preview.visible = true;
    }
    Label1 = {32, 160, false, ""};
}

namespace form6 {

void FormCreate(Lumora&) {}
void FormShow(Lumora&) {}
void previewDoubleClick(Lumora&, int) {}

} // namespace form6
} // namespace lumora
