// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window of the program: fixed client size and place, caption, frame and colour; its show and
// close events go to the logic.
#pragma once

#include "board/platform.h"
#include "ui/windows/event_runner.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace lumora::ui {

// What a screen reader says for a widget whose own text does not say it (a picture, a window
// without a caption), in UTF-8.
void describe(QWidget& widget, const char* name, const char* description = "");

struct FormFrame {
    FormId id;
    const char* caption; // UTF-8
    int clientWidth;
    int clientHeight;
    int left;
    int top;
    Colour colour;
    enum Kind { Main, Dialog, DialogWithoutCloseBox } kind;
    // What a screen reader says of the window (UTF-8): its name when the caption does not say it,
    // and what it is for, which stays empty where the window's lines or controls say it: a screen
    // reader says a window's description after them, every time the window comes.
    const char* accessibleName;
    const char* accessibleDescription;
};

class FormWidget : public QWidget {
    Q_OBJECT
public:
    // A secondary window belongs to `owner`, the main window: the desktop keeps it above the main
    // window, minimises them together and, where it places windows itself, opens it over it.
    // Where the desktop leaves the frames to the program, the window has a title bar of the
    // game's own (TitleBar) above its client area.
    FormWidget(EventRunner& runner, QWidget* owner, const FormFrame& frame);

    FormId id() const { return frame_.id; }
    // Gives a window not shown now to `owner`, or, with none, makes it a window of its own beside
    // the game, which the main window comes in front of at a click; it keeps its place.
    void belongTo(QWidget* owner);
    // Where the client area begins in the window: below the game's own title bar, if it has one.
    QPoint clientOrigin() const;
    // Brings the window's controls up to date with the model (after every event).
    virtual void syncFromModel() {}
    // Lets each picture shown in the window decode before it is drawn; adds the error-box text
    // of each failure to `failures`, for the caller to report once the screen is up to date.
    virtual void preparePictures(std::vector<std::string>& /*failures*/) {}

    void setBackground(Colour colour);

signals:
    void hidden();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A window keeps its fixed size: full screen or maximised by the desktop, it asks back.
    void changeEvent(QEvent* event) override;
    // Escape closes a window that has a close box, as the box does.
    void keyPressEvent(QKeyEvent* event) override;

    EventRunner& runner_;
    FormFrame frame_;

private:
    bool ownFrame_ = false; // the game's own title bar, TitleBar
    QElapsedTimer lastStretchRefused_;
    QTimer unstretch_;
};

} // namespace lumora::ui
