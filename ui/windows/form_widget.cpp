// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window of the program: fixed client size and place, caption, frame and colour.
#include "ui/windows/form_widget.h"

#include "desktop/untitled_window.h"
#include "desktop/window_front.h"
#include "ui/board/drawing.h"
#include "ui/windows/title_bar.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>

namespace lumora::ui {

void describe(QWidget& widget, const char* name, const char* description)
{
    widget.setAccessibleName(QString::fromUtf8(name));
    widget.setAccessibleDescription(QString::fromUtf8(description));
}

namespace {

// The states a window of fixed size does not take.
constexpr Qt::WindowStates stretched = Qt::WindowFullScreen | Qt::WindowMaximized;
// A desktop that stretches a window again within this time insists.
constexpr qint64 insistingMs = 1000;

// The frame a window of that kind asks for. A window of the main window's is its dialog; one
// that stands alone is a window of its own: X11's managers keep a dialog without an owner above
// every window of the program (Qt makes it transient for the program's group).
Qt::WindowFlags flagsOf(FormFrame::Kind kind, bool owned)
{
    const Qt::WindowFlags caption = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const Qt::WindowFlags type =
        owned ? Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint : Qt::WindowFlags(Qt::Window);
    switch (kind) {
    case FormFrame::Main:
        return Qt::Window | caption | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowCloseButtonHint;
    case FormFrame::Dialog:
        return type | caption | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    case FormFrame::DialogWithoutCloseBox:
        return type | caption;
    }
    return type | caption;
}

} // namespace

FormWidget::FormWidget(EventRunner& runner, QWidget* owner, const FormFrame& frame)
    : QWidget(owner), runner_(runner), frame_(frame)
{
    setWindowFlags(flagsOf(frame.kind, owner != nullptr));
    // Made before the window's contents, which the bar moves down when the window first shows.
    ownFrame_ = TitleBar::giveOwnFrame(*this) != nullptr;
    setWindowTitle(QString::fromUtf8(frame.caption));
    if (windowTitle().isEmpty())
        desktop::keepTitleBlank(*this);
    setFixedSize(frame.clientWidth, frame.clientHeight);
    move(frame.left, frame.top);
    setBackground(frame.colour);
    if (frame.accessibleName)
        setAccessibleName(QString::fromUtf8(frame.accessibleName));
    setAccessibleDescription(QString::fromUtf8(frame.accessibleDescription));
    // Asked once the desktop's state change has been handled.
    unstretch_.setSingleShot(true);
    unstretch_.setInterval(0);
    connect(&unstretch_, &QTimer::timeout, this,
            [this] { setWindowState(windowState() & ~stretched); });
}

void FormWidget::belongTo(QWidget* owner)
{
    Qt::WindowFlags flags = flagsOf(frame_.kind, owner != nullptr);
    if (ownFrame_)
        flags = TitleBar::frameless(flags);
    if (parentWidget() == owner && windowFlags() == flags)
        return;
    // Where it stood, where the player may have moved it: a window given a new owner is made
    // anew for the desktop.
    const QPoint place = pos();
    setParent(owner, flags);
    move(place);
}

QPoint FormWidget::clientOrigin() const { return contentsRect().topLeft(); }

void FormWidget::setBackground(Colour colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    setPalette(palette);
    setAutoFillBackground(true);
}

void FormWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || desktop::isShownAnew(*this))
        return; // the desktop mapping it again, not the program showing it
    runner_.app().formShown(frame_.id);
    runner_.refresh();
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    runner_.app().formClosing(frame_.id);
    runner_.refresh();
    event->accept();
}

void FormWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && !desktop::isShownAnew(*this))
        emit hidden();
}

void FormWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Some desktops offer full screen to any window (openbox, xfwm4) and stretch a window of
    // fixed size to the whole screen, its contents in a corner: the window asks to be itself
    // again. A desktop that insists at once keeps it so, rather than the two taking turns.
    if (!(windowState() & stretched))
        return;
    if (lastStretchRefused_.isValid() && lastStretchRefused_.elapsed() < insistingMs)
        return;
    lastStretchRefused_.start();
    unstretch_.start();
}

void FormWidget::keyPressEvent(QKeyEvent* event)
{
    if (frame_.kind == FormFrame::Dialog && event->key() == Qt::Key_Escape &&
        event->modifiers() == Qt::NoModifier) {
        close(); // its close event runs, as for the close box
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumora::ui
