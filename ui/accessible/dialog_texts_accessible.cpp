// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Help window's rules and About's contact line for screen readers.
#include "ui/accessible/dialog_texts_accessible_p.h"

#include "dialogs/about.h"
#include "dialogs/help_text.h"
#include "ui/windows/form_widget.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPlainTextEdit>

#include <array>

namespace lumora::ui::accessible {

namespace {

// The rules, one sentence a line. The memo's own cursor stands in the sentence it is in: a
// screen reader reads the sentence wherever the arrows take the cursor, and says the text
// through in sentences.
class HelpTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTextAccessible(QPlainTextEdit* memo)
        : QAccessibleWidget(memo, QAccessible::EditableText), memo_(memo)
    {
        for (std::size_t sentence = 0; sentence < helpSentences().size(); ++sentence) {
            if (sentence > 0)
                reading_ += QLatin1Char('\n');
            starts_[sentence] = static_cast<int>(reading_.size());
            const std::string_view text = helpSentences()[sentence];
            reading_ += QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The reading holds no selection of its own.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override
    {
        const int sentence = helpSentenceAt(static_cast<std::size_t>(memo_->textCursor().position()));
        return starts_[static_cast<std::size_t>(sentence)];
    }
    // The memo's cursor moves only by the player's keys and mouse.
    void setCursorPosition(int) override {}

    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override
    {
        return reading_.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(reading_.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QPlainTextEdit* memo_;
    QString reading_;
    std::array<int, HelpSentenceCount> starts_{};
};

// The contact line: a link, read without the colon it shows, whose description says what
// Enter does.
class ContactLinkAccessible final : public QAccessibleWidget {
public:
    explicit ContactLinkAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text which) const override
    {
        switch (which) {
        case QAccessible::Name: return QString::fromStdString(contactWords());
        case QAccessible::Description: return QString::fromStdString(contactHintWords());
        default: return QAccessibleWidget::text(which);
        }
    }
};

bool inWindow(const QObject& object, FormId form)
{
    const auto* widget = qobject_cast<const QWidget*>(&object);
    const auto* window = widget ? qobject_cast<const FormWidget*>(widget->window()) : nullptr;
    return window && window->id() == form;
}

} // namespace

QAccessibleInterface* dialogTextPresentation(QObject* object)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(object);
        memo && memo->objectName() == QStringLiteral("Memo1") && inWindow(*memo, FormId::Form4))
        return new HelpTextAccessible(memo);
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->objectName() == QStringLiteral("Label3") && inWindow(*label, FormId::Form2))
        return new ContactLinkAccessible(label);
    return nullptr;
}

} // namespace lumora::ui::accessible
