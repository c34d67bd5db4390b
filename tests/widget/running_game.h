// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program for widget tests: a temporary play folder with the shipped data, the six
// windows started on the offscreen platform, and error boxes caught instead of waited on.
#pragma once

#include "support/play_folder.h"
#include "ui/qt_platform.h"
#include "ui/windows/form_widget.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumora::testing {

// Closes every error box shortly after it opens and keeps its text.
class ErrorBoxCatcher {
public:
    ErrorBoxCatcher();
    QStringList texts;
    // Asked again and again while a box is open, which stays open until it says yes: a test
    // looks at what goes on meanwhile. Without it every box closes at once.
    std::function<bool()> readyToClose;

private:
    QTimer poll_;
};

// While it lives, receives the mail links that the program hands to the desktop.
class MailCatcher final : public QObject {
    Q_OBJECT
public:
    MailCatcher();
    ~MailCatcher() override;
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Waits until the window holds the keyboard. Qt's own wait counts a window as active while
// another window of its family (its owner, or a window it owns) is: not enough for keys.
bool waitUntilActive(QWidget& window);

// Runs `action` once the next modal window other than an error box is up (the call that shows it blocks).
void whenModalAppears(const std::function<void(QWidget*)>& action);

struct RunningGame {
    // The play folder is a copy of data/ but for `leaveOut` (program paths); `beforeStart`
    // changes it before the program starts and reads it.
    explicit RunningGame(const std::vector<std::string>& leaveOut = {},
                         const std::function<void(const PlayFolder&)>& beforeStart = {});
    ~RunningGame();
    PlayFolder folder;
    ErrorBoxCatcher errors;
    std::unique_ptr<ui::QtPlatform> platform;
    Lumora& app() { return platform->app(); }
    ui::FormWidget& form(FormId id) { return platform->form(id); }
};

} // namespace lumora::testing
