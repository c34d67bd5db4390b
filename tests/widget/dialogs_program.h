// The real program for the dialogs' widget tests: a temporary play folder with the records
// table, plain grey faces and six card backs of distinct colours; the windows started on the
// offscreen platform; error boxes closed as soon as they open, their texts kept.
#pragma once

#include "dialogs/chooser.h"
#include "ui/form_widget.h"
#include "ui/qt_platform.h"

#include <QColor>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace lumora::testing {

// The colour of card back n's picture in a fresh folder.
QColor backColour(int backNumber);

class DialogsProgram {
public:
    DialogsProgram();
    ~DialogsProgram();
    DialogsProgram(const DialogsProgram&) = delete;
    DialogsProgram& operator=(const DialogsProgram&) = delete;

    // Writes card back n as a plain 64 x 64 picture of the given colour, or deletes it.
    void writeBack(int backNumber, const QColor& colour) const;
    void removeBack(int backNumber) const;

    Lumora& app() { return platform->app(); }
    ui::FormWidget& form(FormId id) { return platform->form(id); }

    QStringList errors; // the texts of the error boxes shown, in order
    std::unique_ptr<ui::QtPlatform> platform;

private:
    QTemporaryDir folder_;
    QString previousFolder_;
    QTimer errorBoxCloser_;
};

// Whether two colours differ by at most `tolerance` in each channel (JPEG is lossy).
bool near(const QColor& a, const QColor& b, int tolerance = 12);

} // namespace lumora::testing
