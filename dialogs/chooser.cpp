// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Card-back chooser: six previews; a double-click makes one the current card back.
#include "dialogs/chooser.h"

#include "app/lumora.h"
#include "board/load_picture.h"
#include "dialogs/chooser_words.h"

namespace lumora {

std::string backPicturePath(int backNumber)
{
    return "pictures\\1\\" + std::to_string(backNumber) + ".jpg";
}

ChooserWindow::ChooserWindow()
{
    for (int n = 1; n <= BackCount; ++n) {
        Image& image = preview(n);
        image.left = 8 + 80 * ((n - 1) % 3);
        image.top = 8 + 80 * ((n - 1) / 3);
        image.visible = true;
    }
    Label1 = {32, 160, false, ""};
}

namespace form6 {

namespace {

// Loads back n into the sixteen back images of the main window, then makes it the current
// back. A file that cannot be loaded fails at the first image, so neither the board nor the
// current back changes; ChosenBackPath already names the failed file.
void chooseBack(Lumora& app, int backNumber)
{
    ChooserWindow& chooser = app.form6;
    chooser.ChosenBackPath = backPicturePath(backNumber);
    for (int card = 1; card <= CardCount; ++card)
        loadPictureFromFile(app.form1.back(card), chooser.ChosenBackPath);
    chooser.Label1.text = chooser.ChosenBackPath;
}

} // namespace

void FormCreate(Lumora& app) { app.form6.Label1.text = backPicturePath(1); }

void FormShow(Lumora& app)
{
    // Reloaded on every showing, so a file changed meanwhile shows; a failure leaves the
    // failing preview and those after it as they were.
    for (int n = 1; n <= BackCount; ++n)
        loadPictureFromFile(app.form6.preview(n), backPicturePath(n));
}

void Image1DblClick(Lumora& app) { chooseBack(app, 1); }
void Image2Click(Lumora& app) { chooseBack(app, 2); }
void Image3DblClick(Lumora& app) { chooseBack(app, 3); }
void Image4DblClick(Lumora& app) { chooseBack(app, 4); }
void Image5DblClick(Lumora& app) { chooseBack(app, 5); }
void Image6DblClick(Lumora& app) { chooseBack(app, 6); }

void previewDoubleClick(Lumora& app, int backNumber)
{
    using Handler = void (*)(Lumora&);
    static constexpr std::array<Handler, BackCount> handlers{
        Image1DblClick, Image2Click, Image3DblClick, Image4DblClick, Image5DblClick, Image6DblClick};
    if (backNumber < 1 || backNumber > BackCount)
        return;
    handlers[static_cast<std::size_t>(backNumber - 1)](app);
    app.tell(FormId::Form6, backChosenWords(backNumber));
}

} // namespace form6
} // namespace lumora
