// The real program for the dialogs' widget tests.
#include "dialogs_program.h"

#include "board/files.h"
#include "ui/main_form.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMessageBox>

#include <cstdlib>

namespace lumora::testing {

// Fills a temporary play folder with files, makes it the current folder and only then starts the
// program, so that start-up runs against finished data. While an event loop runs, a polling timer
// answers visible message boxes and collects their texts in errors. Teardown goes in reverse. Back
// numbers run from 1 to BackCount and are not checked here.
QColor backColour(int backNumber)
{
    static const QColor colours[BackCount] = {{200, 40, 40},  {40, 160, 40}, {40, 40, 200},
                                              {220, 200, 40}, {40, 200, 200}, {160, 40, 160}};
    return colours[backNumber - 1];
}

// Alpha is ignored. With tolerance 12, red 200 matches 188 to 212, but 213 fails whatever the
// other channels hold.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

DialogsProgram::DialogsProgram() : previousFolder_(QDir::currentPath())
{
    // The records table, which start-up reads.
    const QDir data(QStringLiteral(LUMORA_DATA_DIR "/source"));
    // QFile::copy creates no folders, so the target must exist first.
    QDir(folder_.path()).mkpath(QStringLiteral("source"));
    for (const QString& name : data.entryList(QDir::Files))
        QFile::copy(data.filePath(name), folder_.filePath(QStringLiteral("source/") + name));
    for (int n = 1; n <= BackCount; ++n)
        writeBack(n, backColour(n));
    // Plain grey faces, so that a deal loads without a failure.
    QImage face(64, 64, QImage::Format_RGB32);
    face.fill(QColor(128, 128, 128));
    // QImage::save creates no folders either: pictures exists because writeBack made the path for
    // the backs above.
    face.save(folder_.filePath(QStringLiteral("pictures/2.jpg")), "JPG");
    for (int n = 3; n <= 9; ++n)
        face.save(folder_.filePath(QStringLiteral("pictures/%1.bmp").arg(n)), "BMP");
    QDir::setCurrent(folder_.path());

    errorBoxCloser_.setInterval(10);
    QObject::connect(&errorBoxCloser_, &QTimer::timeout, [this] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box && box->isVisible()) {
                errors << box->text();
                // Ends the box's own event loop and hides it, so the next tick does not record it
                // again.
                box->done(QMessageBox::Ok);
            }
        }
    });
    // Runs before the platform starts, so a box opened during start-up cannot block the test.
    errorBoxCloser_.start();
    platform = std::make_unique<ui::QtPlatform>();
    platform->start();
}

DialogsProgram::~DialogsProgram()
{
    // The windows are hidden without their close events: the test ends, not the program.
    QObject::disconnect(&platform->mainForm(), &ui::FormWidget::hidden, qApp, nullptr);
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // Declared before folder_, platform would otherwise be destroyed after the folder and the
    // timer.
    platform.reset();
    QDir::setCurrent(previousFolder_);
}

void DialogsProgram::writeBack(int backNumber, const QColor& colour) const
{
    const QString file = folder_.filePath(QString::fromStdString(hostPath(backPicturePath(backNumber))));
    QDir().mkpath(QFileInfo(file).path());
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(file, "JPG", 95);
}

void DialogsProgram::removeBack(int backNumber) const
{
    QFile::remove(folder_.filePath(QString::fromStdString(hostPath(backPicturePath(backNumber)))));
}

} // namespace lumora::testing
