// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The secondary windows, each built by its own file; each belongs to `owner`, the main window.
#pragma once

#include "ui/windows/form_widget.h"

#include <memory>

namespace lumora::ui {

std::unique_ptr<FormWidget> makeAboutForm(EventRunner& runner, QWidget* owner);     // Form2
std::unique_ptr<FormWidget> makeRecordsForm(EventRunner& runner, QWidget* owner);   // Form3
std::unique_ptr<FormWidget> makeHelpForm(EventRunner& runner, QWidget* owner);      // Form4
std::unique_ptr<FormWidget> makeNewRecordForm(EventRunner& runner, QWidget* owner); // Form5
std::unique_ptr<FormWidget> makeChooserForm(EventRunner& runner, QWidget* owner);   // Form6

} // namespace lumora::ui
