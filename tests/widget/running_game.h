// The real program for widget tests: a temporary play folder with the shipped data, the six
// windows started on the offscreen platform, and error boxes caught instead of waited on.
#pragma once

#include "ui/qt_platform.h"

#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace lumora::testing {

// A fresh copy of data/ (pictures\ and source\) as the current folder, for the test's lifetime.
class PlayFolder {
public:
    // `leaveOut` names files or folders of data/ not to copy (relative, forward slashes).
    explicit PlayFolder(const QStringList& leaveOut = {});
    ~PlayFolder();
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Closes every error box shortly after it opens and keeps its text.
class ErrorBoxCatcher {
public:
    ErrorBoxCatcher();
    QStringList texts;

private:
    QTimer poll_;
};

// Runs `action` once the next modal window other than an error box is up (the call that shows it blocks).
void whenModalAppears(const std::function<void(QWidget*)>& action);

struct RunningGame {
    explicit RunningGame(const QStringList& leaveOut = {});
    ~RunningGame();
    PlayFolder folder;
    ErrorBoxCatcher errors;
    std::unique_ptr<ui::QtPlatform> platform;
    Lumora& app() { return platform->app(); }
};

} // namespace lumora::testing
