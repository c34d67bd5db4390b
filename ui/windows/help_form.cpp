// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Help window: the rules as read-only text.
#include "ui/windows/secondary_forms.h"

#include "board/colours.h"
#include "dialogs/help_text.h"
#include "ui/board/drawing.h"

#include <QPlainTextEdit>

namespace lumora::ui {

namespace {

const FormFrame frame{FormId::Form4, "Справка ", 383, 300, 279, 119, colours::skyBlue,
                      FormFrame::Dialog, "Справка", ""};

class HelpForm final : public FormWidget {
public:
    HelpForm(EventRunner& runner, QWidget* owner) : FormWidget(runner, owner, frame)
    {
        auto* memo = new QPlainTextEdit(this);
        memo->setObjectName(QStringLiteral("Memo1"));
        memo->setGeometry(8, 8, 369, 289);
        describe(*memo, "Правила игры");
        memo->setFrameStyle(QFrame::NoFrame);
        memo->setFont(pixelFont(12));
        QPalette palette = memo->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Base, toQColor(colours::skyBlue));
            palette.setColor(group, QPalette::Text, toQColor(colours::windowText));
        }
        memo->setPalette(palette);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setWordWrapMode(QTextOption::WordWrap);
        memo->setPlainText(QString::fromStdString(helpText()));
        // Read-only, yet the text can be selected with the mouse or the keyboard and copied.
        memo->setReadOnly(true);
        memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        memo->setTabChangesFocus(true);
        memo->setFocus(); // the only control, so it has the focus when the window opens
    }
};

} // namespace

std::unique_ptr<FormWidget> makeHelpForm(EventRunner& runner, QWidget* owner)
{
    return std::make_unique<HelpForm>(runner, owner);
}

} // namespace lumora::ui
