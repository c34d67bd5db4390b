// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The secondary windows, each built by its own file.
#pragma once

#include "ui/form_widget.h"

#include <memory>

namespace lumora::ui {

std::unique_ptr<FormWidget> makeAboutForm(QtPlatform& platform);     // Form2
std::unique_ptr<FormWidget> makeRecordsForm(QtPlatform& platform);   // Form3
std::unique_ptr<FormWidget> makeHelpForm(QtPlatform& platform);      // Form4
std::unique_ptr<FormWidget> makeNewRecordForm(QtPlatform& platform); // Form5
std::unique_ptr<FormWidget> makeChooserForm(QtPlatform& platform);   // Form6

} // namespace lumora::ui
