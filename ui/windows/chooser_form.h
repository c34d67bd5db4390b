// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Card-back chooser: six previews, a double-click chooses; from the keyboard a cursor marks
// a preview and Enter or Space chooses it.
#pragma once

#include "ui/board/grid_cursor.h"
#include "ui/windows/form_widget.h"

namespace lumora {
struct ChooserWindow;
}

namespace lumora::ui {

class ChooserForm final : public FormWidget {
    Q_OBJECT
public:
    ChooserForm(EventRunner& runner, QWidget* owner);

    const ChooserWindow& model() const;
    // The back (1..6) the keyboard cursor marks; it stays where it was between showings.
    int cursorBack() const { return cursor_.place() + 1; }
    // Whether the cursor's focus frame is drawn: while the window has the keys in use.
    bool showsCursor() const;

    void syncFromModel() override { update(); }
    void preparePictures(std::vector<std::string>& failures) override;

signals:
    void cursorMoved();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab go from back to back in their order.
    bool focusNextPrevChild(bool next) override;

private:
    void choose(int backNumber);

    GridCursor cursor_{2, 3};
};

} // namespace lumora::ui
