// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field-colour dialog in Qt.
#include "ui/windows/colour_dialog.h"

#include "ui/board/drawing.h"
#include "ui/windows/title_bar.h"

#include <QColorDialog>
#include <QSettings>

namespace lumora::ui {

namespace {

constexpr int CustomColourCount = 16;

Colour fromQColor(const QColor& colour)
{
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// Qt's colour dialog reads its custom colours from the user's settings ("QtProject") at its
// first use and writes them back whenever a dialog whose custom colours were set is destroyed,
// at the latest when the program ends. The program keeps no settings: Qt's per-user settings are
// pointed below /dev/null, where no folder and so no file can ever be created.
void keepQtSettingsNowhere()
{
    // On Unix the dialog's native-format settings are an INI file too, with a path of their own.
    static const bool redirected = [] {
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    (void)redirected;
}

// Qt keeps the custom colours in static data shared by all colour dialogs. They hold the
// field colour's custom colours only while its dialog is open, and what was there before
// afterwards, so nothing of a run leaks into the next one but what an OK hands back.
class BorrowedCustomColours {
public:
    explicit BorrowedCustomColours(const std::array<Colour, CustomColourCount>& colours)
    {
        for (int i = 0; i < CustomColourCount; ++i) {
            saved_[static_cast<std::size_t>(i)] = QColorDialog::customColor(i);
            QColorDialog::setCustomColor(i, toQColor(colours[static_cast<std::size_t>(i)]));
        }
    }
    ~BorrowedCustomColours()
    {
        for (int i = 0; i < CustomColourCount; ++i)
            QColorDialog::setCustomColor(i, saved_[static_cast<std::size_t>(i)]);
    }
    BorrowedCustomColours(const BorrowedCustomColours&) = delete;
    BorrowedCustomColours& operator=(const BorrowedCustomColours&) = delete;

    std::array<Colour, CustomColourCount> current() const
    {
        std::array<Colour, CustomColourCount> colours;
        for (int i = 0; i < CustomColourCount; ++i)
            colours[static_cast<std::size_t>(i)] = fromQColor(QColorDialog::customColor(i));
        return colours;
    }

private:
    std::array<QColor, CustomColourCount> saved_;
};

} // namespace

std::optional<Colour> runColourDialog(Colour preselected, std::array<Colour, 16>& customColours,
                                      QWidget* owner)
{
    keepQtSettingsNowhere();
    const BorrowedCustomColours borrowed(customColours);
    QColorDialog dialog(toQColor(preselected), owner);
    // Qt's own dialog on every desktop: a desktop's native dialog keeps its custom colours in
    // its own settings.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Where the desktop offers a dialog of its own (GTK's platform theme), the colour given at
    // construction went to that one alone: Qt's own dialog is given it again.
    dialog.setCurrentColor(toQColor(preselected));
    TitleBar::giveOwnFrame(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    customColours = borrowed.current();
    return fromQColor(dialog.selectedColor());
}

} // namespace lumora::ui
