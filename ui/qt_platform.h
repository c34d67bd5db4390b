// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop for the logic: the six windows in Qt, the error box, the colour dialog, the mail
// link and the clock. After every event it repaints the windows and syncs the flip-back timer.
#pragma once

#include "app/lumora.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace lumora::ui {

class FormWidget;
class MainForm;

class QtPlatform final : public QObject, public Platform {
    Q_OBJECT
public:
    QtPlatform();
    ~QtPlatform() override;

    // Creates the six windows, runs start-up and shows the main window.
    void start();

    Lumora& app() { return *app_; }
    // A secondary window's widgets are made when it is first needed.
    FormWidget& form(FormId form);
    MainForm& mainForm();
    // The main window once start-up has shown it; nothing before.
    QWidget* shownMainWindow();

    // Runs one event handler through the dispatcher, then brings the screen up to date.
    void run(const std::function<void()>& handler);
    // Runs a command of the board given in the main window (a button, a menu command, a card
    // clicked or turned by a key), as runMainWindowInput runs a handler; what it changed is told
    // to screen readers.
    void play(const BoardCommand& command);
    // Runs a handler of the main window's input (a menu command, a button, a card clicked or
    // turned by a key, the pointer moving over the board), unless a modal window or box stands
    // open: the main window takes no input then, however it was queued. Qt hands keys that
    // waited behind a menu command to that menu after it has closed, which would otherwise run
    // the command again inside its own box.
    void runMainWindowInput(const std::function<void()>& handler);
    // Brings the screen up to date with the model (pictures decoded, windows repainted, the
    // buttons' and the timer's state applied, screen readers told), then reports the pictures
    // whose decoding failed.
    void refresh();

    void showModal(FormId form) override;
    void showModeless(FormId form) override;
    void close(FormId form) override;
    void hide(FormId form) override;
    bool isShowing(FormId form) const override;
    void showError(const std::string& text) override;
    std::optional<Colour> chooseColour(Colour preselected,
                                       std::array<Colour, 16>& customColours) override;
    void openUrl(const std::string& url) override;
    std::uint32_t utcMillisecondsOfDay() const override;

    // The window a box (the error box, the colour dialog) belongs to, so that the desktop keeps
    // it above the window it blocks: the window already blocking, else the main window.
    QWidget* boxOwner();

private:
    // Brings the screen up to date with the model; returns the error-box texts of the pictures
    // whose decoding for it failed, to be reported once the timer follows the model.
    std::vector<std::string> applyModel();

    std::unique_ptr<Lumora> app_;
    std::array<std::unique_ptr<FormWidget>, 6> forms_; // made when first needed
    QTimer flipBackTimer_;
    int modalsOpen_ = 0; // modal windows, error boxes and the colour dialog, nested
};

} // namespace lumora::ui
