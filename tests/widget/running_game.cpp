// The real program for widget tests.
#include "running_game.h"

#include "ui/main_form.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace lumora::testing {

PlayFolder::PlayFolder(const QStringList& leaveOut) : previous_(QDir::currentPath())
{
    const QDir data(QStringLiteral(LUMORA_DATA_DIR));
    QDirIterator files(data.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString relative = data.relativeFilePath(source);
        const bool skipped = std::any_of(leaveOut.begin(), leaveOut.end(), [&](const QString& left) {
            return relative == left || relative.startsWith(left + QLatin1Char('/'));
        });
        if (skipped)
            continue;
        const QString target = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    QDir::setCurrent(dir_.path());
}

PlayFolder::~PlayFolder() { QDir::setCurrent(previous_); }

ErrorBoxCatcher::ErrorBoxCatcher()
{
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box && box->isVisible()) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        }
    });
    poll_.start();
}

void whenModalAppears(const std::function<void(QWidget*)>& action)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        QWidget* modal = QApplication::activeModalWidget();
        // Error boxes are the catcher's business.
        if (modal && modal->isVisible() && !qobject_cast<QMessageBox*>(modal)) {
            poll->stop();
            poll->deleteLater();
            action(modal);
        }
    });
    poll->start();
}

RunningGame::RunningGame(const QStringList& leaveOut)
    : folder(leaveOut), platform(std::make_unique<ui::QtPlatform>())
{
    platform->start();
}

RunningGame::~RunningGame()
{
    // Hide the windows without their close events: the program is not ending, the test is.
    QObject::disconnect(&platform->mainForm(), &ui::FormWidget::hidden, qApp, nullptr);
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    platform.reset();
}

} // namespace lumora::testing
