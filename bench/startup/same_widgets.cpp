// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The second floor for start-up figures: a plain Qt window showing what the game's main window
// shows at its first paint, with nothing behind it (no game, no records, no pictures): the menu
// bar with its two menus and their items, the two buttons, and the status lines in their fonts
// over the hatched field with its navy frames.
#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int Width = 497;
constexpr int Height = 321;

QFont pixelFont(int pixelHeight, QFont::Weight weight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

class Field final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(191, 205, 219));
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                painter.fillRect(QRect(80 * column, 80 * row, 81, 81),
                                 QBrush(QColor(0, 0, 255), Qt::DiagCrossPattern));
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.setPen(QPen(QColor(0, 0, 128), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const auto frame = [&](QRect bounds) { painter.drawRect(bounds.adjusted(1, 1, -2, -2)); };
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                frame(QRect(80 * column, 80 * row, 81, 81));
        frame(QRect(320, 0, 177, 321));
        frame(QRect(320, 96, 177, 225));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

        // The three status lines shown at start-up, each sized to its text in its font; their
        // texts are empty until the first deal, as the game's are.
        const struct {
            int left, top, pixelHeight;
        } lines[] = {{344, 112, 19}, {344, 160, 19}, {328, 264, 15}};
        for (const auto& line : lines) {
            const QFont font = pixelFont(line.pixelHeight, QFont::Black);
            const QString text;
            const QFontMetrics metrics(font);
            painter.setFont(font);
            painter.setPen(QColor(0, 0, 128));
            painter.drawText(QRect(line.left, line.top, metrics.horizontalAdvance(text),
                                   metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        }
    }
};

QPushButton* button(QWidget* parent, const char* caption, int top, QColor textColour)
{
    auto* made = new QPushButton(QString::fromUtf8(caption), parent);
    made->setGeometry(344, top, 129, 30);
    made->setFont(pixelFont(16, QFont::Bold));
    QPalette palette = made->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, textColour);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, textColour);
    made->setPalette(palette);
    return made;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowCloseButtonHint);
    window.setWindowTitle(QString::fromUtf8("Найди две одинаковые картинки!"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(191, 205, 219));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    auto* client = new QWidget(&window);
    client->setFixedSize(Width, Height);
    auto* field = new Field(client);
    field->setGeometry(0, 0, Width, Height);
    button(client, "Продолжить", 56, QColor(255, 0, 0))->setEnabled(false);
    button(client, "Новая игра", 16, QColor(0, 0, 0));

    auto* menu = new QMenuBar(&window);
    QMenu* game = menu->addMenu(QString::fromUtf8("Игра"));
    game->addAction(QString::fromUtf8("Новая"));
    QMenu* level = game->addMenu(QString::fromUtf8("Тип игры"));
    for (const char* item : {"Легкая", "Средняя", "Сложная"})
        level->addAction(QString::fromUtf8(item));
    game->addSeparator();
    for (const char* item : {"Выбор цвета поля", "Выбор рубашки", "Рекорды"})
        game->addAction(QString::fromUtf8(item));
    game->addSeparator();
    game->addAction(QString::fromUtf8("Выход"));
    QMenu* help = menu->addMenu(QString::fromUtf8("Справка"));
    help->addAction(QString::fromUtf8("Справка"));
    help->addAction(QString::fromUtf8("О программе"));

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu);
    layout->addWidget(client);
    window.setFixedSize(Width, Height + menu->sizeHint().height());
    window.move(191, 114);
    window.show();
    return QApplication::exec();
}
