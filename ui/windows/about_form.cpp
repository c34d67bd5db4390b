// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: title, credit line, contact line with the mail link.
#include "ui/windows/secondary_forms.h"

#include "board/colours.h"
#include "dialogs/about.h"
#include "game/board_words.h"
#include "ui/board/drawing.h"
#include "ui/keys/keyboard_use.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <functional>

namespace lumora::ui {

namespace {

const FormFrame frame{FormId::Form2, "О программе", 305, 132, 296, 122, colours::skyBlue,
                      FormFrame::Dialog, nullptr, ""};

// A label that runs a handler when it is clicked: pressed and released over it. It takes the
// focus by Tab, and Enter then does what a click does.
class ClickableLabel final : public QLabel {
public:
    ClickableLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick))
    {
        setFocusPolicy(Qt::TabFocus);
        repaintWhenInputChanges(*this);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // A link answers Enter, not Space.
        if (isActivationKey(*event) && event->key() != Qt::Key_Space)
            onClick_();
        else
            QLabel::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!showsFocusFrame(*this))
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click)
            onClick_();
    }
    // The platform reports the second press of a double-click as a double-click, not as a
    // press; QLabel would take it for one, and the release after it for a second click.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        pressed_ = false;
        event->accept();
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

// Places an auto-sized label with the window's colour as its own background; a screen reader
// reads its text without the symbols a voice would read out.
void place(QLabel* label, const Label& model, const char* name, const QFont& font,
           Colour textColour)
{
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(QString::fromStdString(spokenText(model.text)));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, toQColor(colours::skyBlue));
    palette.setColor(QPalette::WindowText, toQColor(textColour));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->move(model.left, model.top);
    label->adjustSize();
}

class AboutForm final : public FormWidget {
public:
    AboutForm(EventRunner& runner, QWidget* owner) : FormWidget(runner, owner, frame)
    {
        const auto text = [](const Label& label) { return QString::fromStdString(label.text); };
        place(new QLabel(text(model_.Label4), this), model_.Label4, "Label4",
              pixelFont(24, QFont::Bold, true), colours::red);
        place(new QLabel(text(model_.Label1), this), model_.Label1, "Label1",
              pixelFont(16, QFont::Bold), colours::windowText);
        auto* contact = new ClickableLabel(text(model_.Label3), this, [&runner] {
            runner.run([&runner] { form2::Label3Click(runner.app()); });
        });
        place(contact, model_.Label3, "Label3", pixelFont(16, QFont::Bold), colours::windowText);
        contact->setCursor(Qt::PointingHandCursor);
        contact->setToolTip(QString::fromUtf8(ContactHint));
        place(new QLabel(text(model_.Label2), this), model_.Label2, "Label2",
              pixelFont(16, QFont::Bold), colours::windowText);
    }

private:
    const AboutWindow model_;
};

} // namespace

std::unique_ptr<FormWidget> makeAboutForm(EventRunner& runner, QWidget* owner)
{
    return std::make_unique<AboutForm>(runner, owner);
}

} // namespace lumora::ui
