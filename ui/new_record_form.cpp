// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The New-record window: the prompt, the name box Edit1 and the default button OK.
#include "ui/forms.h"

#include "app/lumora.h"
#include "board/colours.h"
#include "records/new_record.h"
#include "ui/accessibility.h"
#include "ui/drawing.h"
#include "ui/qt_platform.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lumora::ui {

namespace {

const FormFrame frame{FormId::Form5, "", 301, 114, 281, 213, colours::buttonFace, FormFrame::DialogWithoutCloseBox};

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

class NewRecordForm final : public FormWidget {
public:
    explicit NewRecordForm(QtPlatform& platform) : FormWidget(platform, frame)
    {
        auto* prompt = new QLabel(QString::fromUtf8("Новый рекорд! Введите Ваше имя:"), this);
        prompt->setObjectName(QStringLiteral("Label1"));
        prompt->setFont(pixelFont(13, QFont::Bold));
        prompt->move(24, 16);
        prompt->adjustSize();

        edit_ = new NameEdit(this);
        edit_->setObjectName(QStringLiteral("Edit1"));
        edit_->setGeometry(24, 48, 225, 24);
        prompt->setBuddy(edit_);
        describe(*edit_, "Ваше имя");
        edit_->setFont(pixelFont(13, QFont::Bold));
        edit_->setText(QString::fromStdString(platform.app().form5.Edit1));
        connect(edit_, &QLineEdit::textChanged, this, [&platform](const QString& text) {
            platform.app().form5.Edit1 = text.toStdString();
        });

        ok_ = new QPushButton(QString::fromUtf8("ОК"), this);
        ok_->setObjectName(QStringLiteral("Button1"));
        ok_->setGeometry(104, 80, 75, 25);
        ok_->setFont(pixelFont(13));
        ok_->setDefault(true);
        connect(ok_, &QPushButton::clicked, this,
                [&platform] { platform.run([&platform] { form5::Button1Click(platform.app()); }); });

        setTabOrder(edit_, ok_);
    }

    void syncFromModel() override
    {
        const QString name = QString::fromStdString(platform_.app().form5.Edit1);
        if (edit_->text() != name)
            edit_->setText(name);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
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

std::unique_ptr<FormWidget> makeNewRecordForm(QtPlatform& platform)
{
    return std::make_unique<NewRecordForm>(platform);
}

} // namespace lumora::ui
