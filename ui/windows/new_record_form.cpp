// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The New-record window: the prompt, the name box Edit1 and the default button OK.
#include "ui/windows/secondary_forms.h"

#include "app/lumora.h"
#include "board/colours.h"
#include "game/board_words.h"
#include "records/new_record.h"
#include "ui/board/drawing.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace lumora::ui {

namespace {

// The score and the place come when it opens.
const FormFrame frame{FormId::Form5, "", 301, 114, 281, 213, colours::buttonFace,
                      FormFrame::DialogWithoutCloseBox, "Новый рекорд!", ""};

// Selects its whole text whenever it takes the focus other than by a click, so typing replaces
// the name offered.
class NameEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (event->reason() != Qt::MouseFocusReason)
            selectAll();
    }
};

// The box holds one line: text pasted or dropped into it ends at its first line break, as in
// the platform's single-line box. Typing cannot make a break, so a break in the box's text lies
// in the text just inserted, which ends at the cursor: the break and the rest of that text go.
class OneLine final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override
    {
        const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
        const auto lineBreak = std::find_if(text.cbegin(), text.cend(), isBreak) - text.cbegin();
        if (lineBreak < text.size()) {
            const qsizetype insertionEnd = cursor > lineBreak ? cursor : text.size();
            text.remove(lineBreak, insertionEnd - lineBreak);
            cursor = static_cast<int>(lineBreak);
        }
        return Acceptable;
    }
};

class NewRecordForm final : public FormWidget {
public:
    NewRecordForm(EventRunner& runner, QWidget* owner) : FormWidget(runner, owner, frame)
    {
        const std::string promptText = "Новый рекорд! Введите Ваше имя:";
        auto* prompt = new QLabel(QString::fromStdString(promptText), this);
        prompt->setObjectName(QStringLiteral("Label1"));
        // A screen reader names the name box by it, without the colon.
        prompt->setAccessibleName(QString::fromStdString(spokenText(promptText)));
        prompt->setFont(pixelFont(13, QFont::Bold));
        prompt->move(24, 16);
        prompt->adjustSize();

        edit_ = new NameEdit(this);
        edit_->setObjectName(QStringLiteral("Edit1"));
        edit_->setGeometry(24, 48, 225, 24);
        prompt->setBuddy(edit_);
        describe(*edit_, "Ваше имя");
        edit_->setFont(pixelFont(13, QFont::Bold));
        edit_->setMaxLength(std::numeric_limits<int>::max()); // a name of any length
        edit_->setValidator(new OneLine(edit_));
        edit_->setText(QString::fromStdString(runner.app().form5.Edit1));
        connect(edit_, &QLineEdit::textChanged, this, [&runner](const QString& text) {
            runner.app().form5.Edit1 = text.toStdString();
        });

        ok_ = new QPushButton(QString::fromUtf8("ОК"), this);
        ok_->setObjectName(QStringLiteral("Button1"));
        ok_->setGeometry(104, 80, 75, 25);
        ok_->setFont(pixelFont(13));
        ok_->setDefault(true);
        connect(ok_, &QPushButton::clicked, this,
                [&runner] { runner.run([&runner] { form5::Button1Click(runner.app()); }); });

        setTabOrder(edit_, ok_);
    }

    void syncFromModel() override
    {
        const QString name = QString::fromStdString(runner_.app().form5.Edit1);
        if (edit_->text() != name)
            edit_->setText(name);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // Read by a screen reader when the window opens, before the name box.
        setAccessibleDescription(QString::fromStdString(newRecordWords(runner_.app().form1)));
        FormWidget::showEvent(event);
        // The box takes the focus first, its whole text selected.
        edit_->setFocus(Qt::TabFocusReason);
        edit_->selectAll();
    }

    // OK is the default button: Enter presses it wherever the focus is.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            ok_->click();
            return;
        }
        FormWidget::keyPressEvent(event);
    }

private:
    NameEdit* edit_;
    QPushButton* ok_;
};

} // namespace

std::unique_ptr<FormWidget> makeNewRecordForm(EventRunner& runner, QWidget* owner)
{
    return std::make_unique<NewRecordForm>(runner, owner);
}

} // namespace lumora::ui
