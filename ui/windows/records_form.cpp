// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Records window: two headings and the top-ten table as twenty labels in GroupBox1.
#include "ui/windows/secondary_forms.h"

#include "app/lumora.h"
#include "board/colours.h"
#include "ui/board/drawing.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include <array>

namespace lumora::ui {

namespace {

const FormFrame frame{FormId::Form3, "Рекорды", 313, 290, 295, 145, colours::skyBlue,
                      FormFrame::Dialog, nullptr, ""};

void paintSkyBlue(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colours::skyBlue));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The table's box: the style shades a group box's panel a shade darker than its window, which
// would show every label, painted in the window's sky blue, as a rectangle of its own. The panel
// inside the style's frame is painted in the box's own colour again.
class TableBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QGroupBox::paintEvent(event);
        QPainter(this).fillRect(contentsRect(), palette().color(QPalette::Window));
    }
};

QLabel* makeHeading(QWidget* parent, const char* text, int left)
{
    auto* heading = new QLabel(QString::fromUtf8(text), parent);
    heading->setFont(pixelFont(19, QFont::Bold));
    heading->move(left, 0);
    heading->adjustSize();
    return heading;
}

// A table label: its text is whatever a records file held, so it is never read as markup.
QLabel* makeFieldLabel(QWidget* parent, const Label& model, int number)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    label->setTextFormat(Qt::PlainText);
    label->setFont(pixelFont(13, QFont::Bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    label->setMargin(0);
    label->setIndent(0);
    paintSkyBlue(label);
    label->move(model.left, model.top);
    return label;
}

class RecordsForm final : public FormWidget {
public:
    RecordsForm(EventRunner& runner, QWidget* owner) : FormWidget(runner, owner, frame)
    {
        makeHeading(this, "Имя", 16)->setObjectName(QStringLiteral("nameHeading"));
        makeHeading(this, "Рекорд", 192)->setObjectName(QStringLiteral("scoreHeading"));
        auto* group = new TableBox(this);
        group->setObjectName(QStringLiteral("GroupBox1"));
        group->setGeometry(8, 24, 297, 257);
        describe(*group, "Таблица рекордов", "Десять лучших результатов: имя и очки");
        paintSkyBlue(group);
        const RecordsWindow& table = runner.app().form3;
        // Rank r: name label Label<12 + r>, score label Label<2 + r>.
        for (int rank = 1; rank <= RecordCount; ++rank) {
            const auto index = static_cast<std::size_t>(rank - 1);
            names_[index] = makeFieldLabel(group, table.name(rank).shown, 12 + rank);
            scores_[index] = makeFieldLabel(group, table.score(rank).shown, 2 + rank);
        }
    }

    void syncFromModel() override
    {
        const RecordsWindow& table = runner_.app().form3;
        for (int rank = 1; rank <= RecordCount; ++rank) {
            const auto index = static_cast<std::size_t>(rank - 1);
            show(names_[index], table.name(rank).shown);
            show(scores_[index], table.score(rank).shown);
        }
    }

private:
    // Each label is sized to its text; a stored line break starts a new line.
    static void show(QLabel* label, const Label& model)
    {
        QString text = QString::fromStdString(model.text);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (label->text() == text && label->isHidden() != model.visible)
            return;
        label->setText(text);
        label->setVisible(model.visible);
        label->adjustSize();
    }

    std::array<QLabel*, RecordCount> names_{};
    std::array<QLabel*, RecordCount> scores_{};
};

} // namespace

std::unique_ptr<FormWidget> makeRecordsForm(EventRunner& runner, QWidget* owner)
{
    return std::make_unique<RecordsForm>(runner, owner);
}

} // namespace lumora::ui
