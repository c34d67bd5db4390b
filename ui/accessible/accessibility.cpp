// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Names and descriptions in Russian for screen readers.
#include "ui/accessible/accessibility.h"

#include "ui/accessible/board_accessible.h"
#include "ui/accessible/chooser_accessible.h"
#include "ui/accessible/menu_focus.h"
#include "ui/accessible/records_table_accessible.h"
#include "ui/board_widget.h"
#include "ui/chooser_form.h"
#include "ui/form_widget.h"
#include "ui/main_form.h"
#include "ui/qt_platform.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace lumora::ui {

namespace {

// The model each board draws; a board missing here has nothing to describe yet.
std::map<const QObject*, const MainWindow*>& boardModels()
{
    static std::map<const QObject*, const MainWindow*> models;
    return models;
}

// The platform whose windows are described; set once the main window is.
QtPlatform*& describedPlatform()
{
    static QtPlatform* platform = nullptr;
    return platform;
}

QAccessibleInterface* describedInterface(const QString&, QObject* object)
{
    // The chooser draws its previews itself; its interface names them.
    if (auto* chooser = qobject_cast<ChooserForm*>(object))
        return new ChooserAccessible(chooser);
    // The program's windows are plain widgets, which Qt would present as mere panes. The
    // secondary windows are dialogs: a screen reader reads a dialog's lines when it opens.
    if (auto* window = qobject_cast<FormWidget*>(object))
        return new QAccessibleWidget(window, window->id() == FormId::Form1 ? QAccessible::Window
                                                                           : QAccessible::Dialog);
    if (auto* table = qobject_cast<QGroupBox*>(object);
        table && table->objectName() == QStringLiteral("GroupBox1"))
        return new RecordsTableAccessible(table);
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
    {FormId::Form5, "Новый рекорд!", ""}, // the score and the place come when it opens
    {FormId::Form6, nullptr, "Рубашки карт на выбор"},
};

// The New-record window as a screen reader reads it when it opens, before the name box: the
// score and the place it earned, which the window does not show.
class RecordWindowWords final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* window, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !describedPlatform())
            return false;
        const MainWindow& main = describedPlatform()->app().form1;
        static_cast<QWidget*>(window)->setAccessibleDescription(
            QString::fromUtf8("Ваш результат: %1, место в таблице: %2. Введите Ваше имя.")
                .arg(QString::fromStdString(main.Label7.text), QString::fromStdString(main.Label8.text)));
        return false;
    }
};

// Each menu is named after its title, so a screen reader says which menu an item is in.
void nameMenus(const QList<QAction*>& titles)
{
    for (QAction* title : titles) {
        if (QMenu* menu = title->menu()) {
            menu->setAccessibleName(title->text());
            nameMenus(menu->actions());
        }
    }
}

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
        keepMenusHeard();
        return true;
    }();
    (void)installed;
}

void describeWindows(QtPlatform& platform)
{
    describedPlatform() = &platform;
    MainForm& main = platform.mainForm();
    BoardWidget* board = main.board();
    boardModels()[board] = &platform.app().form1;
    QObject::connect(board, &QObject::destroyed, [board] { boardModels().erase(board); });

    describe(*board, "Игровое поле"); // its description follows what it shows
    nameMenus(main.menu()->actions());
    describe(*main.button1(), "Новая игра", "Начать новую игру");
    describe(*main.button2(), "Продолжить", "Разложить карты заново, сохранив очки");
}

void describeWindow(FormWidget& window)
{
    if (window.id() == FormId::Form5)
        window.installEventFilter(new RecordWindowWords(&window));
    for (const WindowWords& words : windowWords) {
        if (words.form != window.id())
            continue;
        if (words.name)
            window.setAccessibleName(QString::fromUtf8(words.name));
        window.setAccessibleDescription(QString::fromUtf8(words.description));
    }
}

} // namespace lumora::ui
