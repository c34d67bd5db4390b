// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop for the logic: the six windows in Qt, the error box, the colour dialog, the mail
// link and the clock. After every event it repaints the windows, syncs the flip-back timer and
// tells screen readers what changed.
#pragma once

#include "app/lumora.h"
#include "ui/windows/event_runner.h"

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

class QtPlatform final : public QObject, public Platform, public EventRunner {
    Q_OBJECT
public:
    QtPlatform();
    ~QtPlatform() override;

    // Creates the six windows, runs start-up and shows the main window.
    void start();

    Lumora& app() override { return *app_; }
    // A secondary window's widgets are made when it is first needed.
    FormWidget& form(FormId form);
    MainForm& mainForm();
    // The main window once start-up has shown it; nothing before.
    QWidget* shownMainWindow();

    void run(const std::function<void()>& handler) override;
    // The main window takes no input while a modal window or box stands open, however it was
    // queued: Qt hands keys that waited behind a menu command to that menu after it has closed,
    // which would otherwise run the command again inside its own box.
    void runMainWindowInput(const std::function<void()>& handler) override;
    void play(const BoardCommand& command) override;
    // Brings the screen up to date with the model (pictures decoded, windows repainted, the
    // buttons' and the timer's state applied, screen readers told), then reports the pictures
    // whose decoding failed.
    void refresh() override;

    void showModal(FormId form) override;
    void showModeless(FormId form) override;
    void close(FormId form) override;
    void hide(FormId form) override;
    bool isShowing(FormId form) const override;
    void showError(const std::string& text) override;
    std::optional<Colour> chooseColour(Colour preselected,
                                       std::array<Colour, 16>& customColours) override;
    bool openUrl(const std::string& url) override;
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
