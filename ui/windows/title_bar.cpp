// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A title bar drawn by the game: the title, the buttons, a drag that the compositor carries out.
#include "ui/windows/title_bar.h"

#include "desktop/frames.h"
#include "ui/board/drawing.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <utility>

namespace lumora::ui {

namespace {

// The bar's own fixed colours, a light bar as GNOME's own windows have: the window that has the
// keyboard shows a darker bar and a black title.
const QColor activeBar(222, 221, 218);
const QColor inactiveBar(246, 245, 244);
const QColor activeText(46, 52, 54);
const QColor inactiveText(146, 149, 149);
const QColor edge(205, 199, 194);
const QColor hoverShade(0, 0, 0, 28);
const QColor pressShade(0, 0, 0, 56);

constexpr int ButtonSize = 24;
constexpr int Margin = (TitleBar::Height - ButtonSize) / 2;
constexpr int Spacing = 4;
constexpr int TitleFontPixels = 14;

QFont titleFont() { return pixelFont(TitleFontPixels, QFont::Bold); }

} // namespace

TitleBar* TitleBar::giveOwnFrame(QWidget& window)
{
    return desktop::framesAreTheProgramsOwn() ? attach(window) : nullptr;
}

TitleBar* TitleBar::attach(QWidget& window)
{
    const Qt::WindowFlags asked = window.windowFlags();
    QList<Button> buttons;
    if (asked.testFlag(Qt::WindowCloseButtonHint))
        buttons << Button::Close;
    if (asked.testFlag(Qt::WindowMinimizeButtonHint))
        buttons << Button::Minimise;
    window.setWindowFlags(frameless(asked));
    return new TitleBar(window, std::move(buttons));
}

Qt::WindowFlags TitleBar::frameless(Qt::WindowFlags flags)
{
    // Qt keeps no frameless hint beside the hints of a frame's buttons.
    return (flags & Qt::WindowType_Mask) | Qt::FramelessWindowHint;
}

TitleBar::TitleBar(QWidget& window, QList<Button> buttons)
    : QWidget(&window), window_(window), buttons_(std::move(buttons))
{
    setObjectName(QStringLiteral("titleBar"));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Room is made when the window first shows: by then its contents are all placed, and the
    // compositor has not yet been told its size.
    window.installEventFilter(this);
}

void TitleBar::makeRoom()
{
    if (roomMade_)
        return;
    roomMade_ = true;
    QMargins margins = window_.contentsMargins();
    margins.setTop(margins.top() + Height);
    window_.setContentsMargins(margins);
    // What a layout places goes below the margins by itself; what the window placed itself
    // moves down.
    if (!window_.layout()) {
        for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child != this && !child->isWindow())
                child->move(child->pos() + QPoint(0, Height));
    }
    if (window_.minimumSize() == window_.maximumSize())
        window_.setFixedSize(window_.width(), window_.height() + Height);
    setGeometry(0, 0, window_.width(), Height);
    raise();
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::Show: makeRoom(); break;
    case QEvent::Resize: setGeometry(0, 0, window_.width(), Height); break;
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
        blocked_ = event->type() == QEvent::WindowBlocked;
        pressed_.reset();
        hovered_.reset();
        update();
        break;
    case QEvent::WindowTitleChange:
    case QEvent::ActivationChange:
    case QEvent::WindowStateChange: update(); break;
    default: break;
    }
    return false;
}

QRect TitleBar::buttonRect(Button button) const
{
    const auto place = static_cast<int>(buttons_.indexOf(button));
    if (place < 0)
        return {};
    const int right = width() - Margin - place * (ButtonSize + Spacing);
    return {right - ButtonSize, Margin, ButtonSize, ButtonSize};
}

std::optional<TitleBar::Button> TitleBar::buttonAt(const QPoint& at) const
{
    for (const Button button : buttons_)
        if (buttonRect(button).contains(at))
            return button;
    return std::nullopt;
}

QRect TitleBar::titleRect() const
{
    const int buttonsWidth = static_cast<int>(buttons_.size()) * (ButtonSize + Spacing);
    // Centred over the whole bar where it clears the buttons; else in the room they leave.
    const int textWidth = QFontMetrics(titleFont()).horizontalAdvance(window_.windowTitle());
    const int side = Margin + buttonsWidth;
    if (textWidth <= width() - 2 * side)
        return {side, 0, width() - 2 * side, Height};
    return {Margin + Spacing, 0, width() - Margin - Spacing - side, Height};
}

QString TitleBar::shownTitle() const
{
    return QFontMetrics(titleFont()).elidedText(window_.windowTitle(), Qt::ElideRight,
                                                titleRect().width());
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool active = window_.isActiveWindow();
    painter.fillRect(rect(), active ? activeBar : inactiveBar);
    painter.fillRect(0, Height - 1, width(), 1, edge);
    painter.setFont(titleFont());
    painter.setPen(active ? activeText : inactiveText);
    painter.drawText(titleRect(), Qt::AlignCenter, shownTitle());

    painter.setRenderHint(QPainter::Antialiasing);
    for (const Button button : buttons_) {
        const QRect box = buttonRect(button);
        if (!blocked_ && (pressed_ == button || hovered_ == button)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(pressed_ == button ? pressShade : hoverShade);
            painter.drawEllipse(box);
        }
        // A blocked window's buttons take no click: they show so.
        painter.setPen(QPen(blocked_ ? inactiveText : activeText, 1.5));
        const QRectF glyph = QRectF(box).adjusted(8, 8, -8, -8);
        if (button == Button::Close) {
            painter.drawLine(glyph.topLeft(), glyph.bottomRight());
            painter.drawLine(glyph.bottomLeft(), glyph.topRight());
        } else {
            painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
        }
    }
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = buttonAt(event->position().toPoint());
    if (!pressed_ && window_.windowHandle()) {
        // The compositor moves the window with the pointer until the button is let go.
        window_.windowHandle()->startSystemMove();
        return;
    }
    update();
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    const Button pressed = *pressed_;
    pressed_.reset();
    update();
    if (buttonAt(event->position().toPoint()) != pressed)
        return;
    if (pressed == Button::Close)
        window_.close(); // as a close box does: the window's own close step runs
    else
        window_.showMinimized();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    const std::optional<Button> over = buttonAt(event->position().toPoint());
    if (over != hovered_) {
        hovered_ = over;
        update();
    }
}

void TitleBar::leaveEvent(QEvent*)
{
    hovered_.reset();
    update();
}

} // namespace lumora::ui
