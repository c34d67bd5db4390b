// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop for the logic, in Qt.
#include "ui/qt_platform.h"

#include "desktop/focus_changes.h"
#include "desktop/modal_windows.h"
#include "desktop/window_front.h"
#include "ui/accessible/screen_reader.h"
#include "ui/board/board_widget.h"
#include "ui/windows/colour_dialog.h"
#include "ui/windows/main_form.h"
#include "ui/windows/secondary_forms.h"
#include "ui/windows/title_bar.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QUrl>

namespace lumora::ui {

namespace {
std::size_t indexOf(FormId form) { return static_cast<std::size_t>(form) - 1; }
} // namespace

QtPlatform::QtPlatform() : app_(std::make_unique<Lumora>(*this))
{
    // Before any window is made.
    accessible::install();
    flipBackTimer_.setTimerType(Qt::PreciseTimer);
    // The timer ticks while modal windows stand open.
    connect(&flipBackTimer_, &QTimer::timeout, this, [this] {
        app_->play({BoardCommand::Kind::FlipBack});
        refresh();
    });
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::start()
{
    forms_[indexOf(FormId::Form1)] = std::make_unique<MainForm>(*this);
    // Closing the main window ends the program, whatever other window stands open. The event
    // loop is left without closing the other windows: the toolkit's quit would run their close
    // events, and an open Records window would save the table over the files as they are now.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(&mainForm(), &FormWidget::hidden, qApp, [] { QCoreApplication::exit(0); },
            Qt::QueuedConnection);
    desktop::stopActivationOnEveryFocusChange();
    desktop::keepModalWindowsAbove(mainForm());
    BoardWidget& board = *mainForm().board();
    connect(&board, &BoardWidget::announcement, this,
            [&board](const std::string& line) { accessible::announce(board, line); });
    app_->startUp();
    refresh();
    mainForm().show();
}

FormWidget& QtPlatform::form(FormId id)
{
    // The secondary windows' models exist from start-up; their widgets are made when first
    // needed, which keeps start-up quick and small.
    std::unique_ptr<FormWidget>& window = forms_[indexOf(id)];
    if (!window) {
        switch (id) {
        case FormId::Form1: window = std::make_unique<MainForm>(*this); break;
        case FormId::Form2: window = makeAboutForm(*this, &mainForm()); break;
        case FormId::Form3: window = makeRecordsForm(*this, &mainForm()); break;
        case FormId::Form4: window = makeHelpForm(*this, &mainForm()); break;
        case FormId::Form5: window = makeNewRecordForm(*this, &mainForm()); break;
        case FormId::Form6: window = makeChooserForm(*this, &mainForm()); break;
        }
        accessible::presentAnew(*window);
    }
    return *window;
}

MainForm& QtPlatform::mainForm() { return static_cast<MainForm&>(form(FormId::Form1)); }

QWidget* QtPlatform::shownMainWindow()
{
    return isShowing(FormId::Form1) ? &mainForm() : nullptr;
}

void QtPlatform::run(const std::function<void()>& handler)
{
    app_->dispatch(handler);
    refresh();
}

void QtPlatform::runMainWindowInput(const std::function<void()>& handler)
{
    if (modalsOpen_ == 0)
        run(handler);
}

void QtPlatform::play(const BoardCommand& command)
{
    if (modalsOpen_ != 0)
        return;
    app_->play(command);
    refresh();
}

void QtPlatform::refresh()
{
    for (const std::string& failure : applyModel())
        showError(failure);
}

std::vector<std::string> QtPlatform::applyModel()
{
    std::vector<std::string> drawingFailures;
    for (const auto& window : forms_)
        if (window && window->isVisible())
            window->preparePictures(drawingFailures);
    for (const auto& window : forms_)
        if (window)
            window->syncFromModel();
    // What the last commands changed is said first, each line by its window, then the card in
    // the frame, if it changed.
    if (forms_[indexOf(FormId::Form1)]) {
        BoardWidget& board = *mainForm().board();
        for (const SpokenLine& line : app_->takeAnnouncements())
            if (QWidget* window = forms_[indexOf(line.window)].get())
                accessible::announce(*window, line.text);
        accessible::tellChanges(board);
    }

    const Timer& timer = app_->form1.Timer1;
    if (timer.enabled && !flipBackTimer_.isActive())
        flipBackTimer_.start(timer.interval);
    else if (!timer.enabled && flipBackTimer_.isActive())
        flipBackTimer_.stop();
    return drawingFailures;
}

void QtPlatform::showModal(FormId id)
{
    const QScopedValueRollback<int> open(modalsOpen_, modalsOpen_ + 1);
    FormWidget& window = form(id);
    if (window.isVisible())
        window.hide(); // shown without blocking: shown again, modally, with its contents refreshed
    // A window shown modally is the main window's: it stays above it and goes with it.
    window.belongTo(&mainForm());
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    const QMetaObject::Connection closed =
        connect(&window, &FormWidget::hidden, &loop, &QEventLoop::quit);
    refresh();
    desktop::showInFront(window);
    if (window.isVisible())
        loop.exec(QEventLoop::DialogExec);
    disconnect(closed);
    window.setWindowModality(Qt::NonModal);
}

void QtPlatform::showModeless(FormId id)
{
    FormWidget& window = form(id);
    if (!window.isVisible()) {
        // Shown without blocking, the window stands beside the game, which goes on in the main
        // window: a click there brings the main window in front of it.
        window.belongTo(nullptr);
        desktop::leaveOutOfTaskBar(window);
    }
    desktop::showInFront(window);
}

void QtPlatform::close(FormId id) { form(id).close(); }

void QtPlatform::hide(FormId id) { form(id).hide(); }

QWidget* QtPlatform::boxOwner()
{
    if (QWidget* blocking = QApplication::activeModalWidget())
        return blocking;
    // Before start-up has shown the main window, a box stands alone: a window that belongs to
    // one never shown would have no place in the task bar and nothing to be found by.
    return isShowing(FormId::Form1) ? &mainForm() : nullptr;
}

bool QtPlatform::isShowing(FormId id) const
{
    const std::unique_ptr<FormWidget>& window = forms_[indexOf(id)];
    return window && window->isVisible();
}

void QtPlatform::showError(const std::string& text)
{
    // A failure is reported once its handler has ended. Before the box blocks, the screen
    // shows what the handler did up to the failure and the flip-back timer follows the model,
    // so it runs on while the box is open; the box's event loop repaints the windows beneath.
    const std::vector<std::string> drawingFailures = applyModel();
    const QScopedValueRollback<int> open(modalsOpen_, modalsOpen_ + 1);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Lumora"), QString(), QMessageBox::Ok,
                    boxOwner());
    // A message quotes what a file held: it is shown as it stands, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setWindowModality(Qt::ApplicationModal);
    // After the modality: a message box's modality sets its window flags anew.
    TitleBar::giveOwnFrame(box);
    box.exec();
    for (const std::string& failure : drawingFailures)
        showError(failure);
}

std::optional<Colour> QtPlatform::chooseColour(Colour preselected,
                                               std::array<Colour, 16>& customColours)
{
    const QScopedValueRollback<int> open(modalsOpen_, modalsOpen_ + 1);
    return runColourDialog(preselected, customColours, boxOwner());
}

bool QtPlatform::openUrl(const std::string& url)
{
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

std::uint32_t QtPlatform::utcMillisecondsOfDay() const
{
    return static_cast<std::uint32_t>(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}

} // namespace lumora::ui
