// The field-colour dialog in Qt.
#include "ui/colour_dialog.h"

#include "ui/form_widget.h"

#include <QColorDialog>

namespace lumora::ui {

// Unless the dialog is accepted, the result is empty and customColours stays as it was.
std::optional<Colour> runColourDialog(Colour preselected, std::array<Colour, 16>& customColours)
{
    QColorDialog dialog(toQColor(preselected));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Qt keeps the custom colours per program, not per dialog, so the caller's sixteen are put in
    // before the dialog runs.
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, toQColor(customColours[static_cast<std::size_t>(i)]));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Copies back any custom colours the player changed; this is reached only after acceptance.
    for (int i = 0; i < 16; ++i) {
        const QColor custom = QColorDialog::customColor(i);
        customColours[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(custom.red()),
                                                      static_cast<std::uint8_t>(custom.green()),
                                                      static_cast<std::uint8_t>(custom.blue())};
    }
    const QColor chosen = dialog.selectedColor();
    // Each QColor component is within 0..255, so the narrowing loses nothing; alpha is not carried
    // over.
    return Colour{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                  static_cast<std::uint8_t>(chosen.blue())};
}

} // namespace lumora::ui
