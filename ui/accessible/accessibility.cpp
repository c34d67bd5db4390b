// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Names and descriptions in Russian for screen readers.
#include "ui/accessible/accessibility.h"

#include "ui/accessible/board_accessible.h"
#include "ui/accessible/chooser_accessible.h"
#include "ui/board_widget.h"
#include "ui/chooser_form.h"
#include "ui/form_widget.h"
#include "ui/main_form.h"
#include "ui/qt_platform.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <map>

namespace lumora::ui {

namespace {

// The model each board draws; a board missing here has nothing to describe yet.
std::map<const QObject*, const MainWindow*>& boardModels()
{
    static std::map<const QObject*, const MainWindow*> models;
    return models;
}

QAccessibleInterface* describedInterface(const QString&, QObject* object)
{
    // The chooser draws its previews itself; its interface names them.
    if (auto* chooser = qobject_cast<ChooserForm*>(object))
        return new ChooserAccessible(chooser);
    // The program's windows are plain widgets, which Qt would present as mere panes.
    if (auto* window = qobject_cast<FormWidget*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    auto* board = qobject_cast<BoardWidget*>(object);
    if (!board)
        return nullptr;
    return new BoardAccessible(board, [board]() -> const MainWindow* {
        const auto found = boardModels().find(board);
        return found == boardModels().end() ? nullptr : found->second;
    });
}

struct WindowWords {
    FormId form;
    const char* name; // nothing: the caption says it
    const char* description;
};

const WindowWords windowWords[] = {
    {FormId::Form1, nullptr, "Lumora: найдите пары одинаковых картинок"},
    {FormId::Form2, nullptr, "Сведения о программе и адрес автора"},
    {FormId::Form3, nullptr, "Десять лучших результатов"},
    {FormId::Form4, "Справка", "Правила игры"},
    {FormId::Form5, "Новый рекорд", "Ваш результат попал в таблицу рекордов: введите своё имя"},
    {FormId::Form6, nullptr, "Рубашки карт на выбор"},
};

} // namespace

void describe(QWidget& widget, const char* name, const char* description)
{
    widget.setAccessibleName(QString::fromUtf8(name));
    widget.setAccessibleDescription(QString::fromUtf8(description));
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(describedInterface);
        return true;
    }();
    (void)installed;
}

void describeWindows(QtPlatform& platform)
{
    MainForm& main = platform.mainForm();
    BoardWidget* board = main.board();
    boardModels()[board] = &platform.app().form1;
    QObject::connect(board, &QObject::destroyed, [board] { boardModels().erase(board); });

    describe(*board, "Игровое поле", "Шестнадцать карт на поле четыре на четыре и строки счёта");
    describe(*main.button1(), "Новая игра", "Начать новую игру");
    describe(*main.button2(), "Продолжить", "Разложить карты заново, сохранив очки");
}

void describeWindow(FormWidget& window)
{
    for (const WindowWords& words : windowWords) {
        if (words.form != window.id())
            continue;
        if (words.name)
            window.setAccessibleName(QString::fromUtf8(words.name));
        window.setAccessibleDescription(QString::fromUtf8(words.description));
    }
}

} // namespace lumora::ui
