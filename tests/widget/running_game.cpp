// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program for widget tests.
#include "running_game.h"

#include "ui/windows/main_form.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTest>

namespace lumora::testing {

// The timer also fires inside the nested event loop of a blocking message box, so a box can be
// closed while the call that opened it is still waiting.
ErrorBoxCatcher::ErrorBoxCatcher()
{
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box && box->isVisible() && (!readyToClose || readyToClose())) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        }
    });
    poll_.start();
}

MailCatcher::MailCatcher()
{
    // Qt calls the slot by its name, so "open" must match the slot declared in the class.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open");
}

MailCatcher::~MailCatcher() { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }

bool waitUntilActive(QWidget& window)
{
    // Runs the event loop while waiting and returns false on timeout, so callers must check the
    // result.
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

void whenModalAppears(const std::function<void(QWidget*)>& action)
{
    // The timer has no parent and frees itself only after a matching window appears; until then it
    // keeps polling, even after the caller returns.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        QWidget* modal = QApplication::activeModalWidget();
        // Error boxes are the catcher's business.
        if (modal && modal->isVisible() && !qobject_cast<QMessageBox*>(modal)) {
            // Stopped before the action, which may run an event loop of its own: another tick
            // there would run the action twice.
            poll->stop();
            poll->deleteLater();
            action(modal);
        }
    });
    poll->start();
}

RunningGame::RunningGame(const std::vector<std::string>& leaveOut,
                         const std::function<void(const PlayFolder&)>& beforeStart)
    : folder(PlayFolder::Start::WithData, leaveOut)
{
    // The error catcher, a member, is already polling here, so it also covers boxes opened during
    // start.
    if (beforeStart)
        beforeStart(folder);
    platform = std::make_unique<ui::QtPlatform>();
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
