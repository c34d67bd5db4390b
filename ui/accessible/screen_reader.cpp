// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen-reader layer's entry: the presentations of the windows' drawn parts, the lines
// delivered.
#include "ui/accessible/screen_reader.h"

#include "ui/accessible/board_accessible_p.h"
#include "ui/accessible/chooser_accessible_p.h"
#include "ui/accessible/dialog_texts_accessible_p.h"
#include "ui/accessible/main_window_accessible_p.h"
#include "ui/accessible/menu_focus_filter_p.h"
#include "ui/accessible/records_table_accessible_p.h"
#include "ui/accessible/status_bar_p.h"
#include "ui/board/board_widget.h"
#include "ui/windows/chooser_form.h"
#include "ui/windows/form_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>

namespace lumora::ui::accessible {

namespace {

QAccessibleInterface* presentation(const QString&, QObject* object)
{
    // The chooser draws its previews itself; its interface names them.
    if (auto* chooser = qobject_cast<ChooserForm*>(object))
        return new ChooserAccessible(chooser);
    // The program's windows are plain widgets, which Qt would present as mere panes. The main
    // window is a frame with a status bar; the secondary windows are dialogs: a screen reader
    // reads a dialog's lines when it opens.
    if (auto* window = qobject_cast<FormWidget*>(object)) {
        if (window->id() == FormId::Form1)
            return new MainWindowAccessible(window);
        return new QAccessibleWidget(window, QAccessible::Dialog);
    }
    if (QAccessibleInterface* text = dialogTextPresentation(object))
        return text;
    if (auto* table = qobject_cast<QGroupBox*>(object);
        table && table->objectName() == QStringLiteral("GroupBox1"))
        return new RecordsTableAccessible(table);
    if (auto* board = qobject_cast<BoardWidget*>(object))
        return new BoardAccessible(board);
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(presentation);
        holdBackFocusEventsUnderMenus();
        return true;
    }();
    (void)installed;
}

void presentAnew(QWidget& window)
{
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announce(QWidget& speaker, const std::string& line)
{
    if (line.empty() || !QAccessible::isActive())
        return;
    // Every line is the main window's, whichever window says it: a screen reader says a
    // dialog's lines again before a notification of that dialog.
    QWidget* window = speaker.window();
    while (window->parentWidget())
        window = window->parentWidget()->window();
    StatusBar::of(*window).say(QString::fromStdString(line));
}

void tellChanges(QWidget& widget)
{
    if (!QAccessible::isActive())
        return;
    if (auto* board = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(&widget)))
        board->tellChanges();
}

} // namespace lumora::ui::accessible
