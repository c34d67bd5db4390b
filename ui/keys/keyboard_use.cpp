// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Watching which device the player used last.
#include "ui/keys/keyboard_use.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace lumora::ui {

namespace {

// Sees every key and button press of the program before any window does.
class InputWatch final : public QObject {
    Q_OBJECT
public:
    InputWatch() : QObject(qApp) { qApp->installEventFilter(this); }

    bool keyboard = false;

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: setKeyboard(true); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: setKeyboard(false); break;
        default: break;
        }
        return false;
    }

signals:
    void changed();

private:
    void setKeyboard(bool now)
    {
        if (keyboard == now)
            return;
        keyboard = now;
        emit changed();
    }
};

InputWatch& inputWatch()
{
    // Made with the first window that asks; the application owns it.
    static InputWatch* watch = new InputWatch;
    return *watch;
}

} // namespace

bool keyboardInUse() { return inputWatch().keyboard; }

void repaintWhenInputChanges(QWidget& widget)
{
    QObject::connect(&inputWatch(), &InputWatch::changed, &widget,
                     [&widget] { widget.update(); });
}

bool showsFocusFrame(const QWidget& widget) { return widget.hasFocus() && keyboardInUse(); }

bool isActivationKey(const QKeyEvent& key)
{
    const bool activates =
        key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return activates && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace lumora::ui

#include "keyboard_use.moc"
