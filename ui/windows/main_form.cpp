// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window in Qt: the menu, the board drawn from the model, the two buttons.
#include "ui/windows/main_form.h"

#include "app/lumora.h"
#include "app/menu.h"
#include "dialogs/field_colour.h"
#include "game/board_command.h"
#include "records/record_check.h"
#include "ui/board/board_widget.h"
#include "ui/board/drawing.h"
#include "ui/keys/main_window_keys.h"
#include "ui/windows/menu_bar.h"

#include <QEvent>
#include <QKeySequence>
#include <QVBoxLayout>

namespace lumora::ui {

namespace {

const FormFrame mainFrame{FormId::Form1, "Найди две одинаковые картинки!", ClientWidth,
                          ClientHeight, 191, 114, colours::inactiveCaption, FormFrame::Main,
                          nullptr, ""};

// Mouse movement over the buttons does not reach the window's own mouse-move event.
class SwallowMouseMoves final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::MouseMove;
    }
};

QPushButton* makeButton(QWidget* parent, const char* caption, int top, Colour textColour)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(344, top, 129, 30);
    button->setFont(pixelFont(16, QFont::Bold));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, toQColor(textColour));
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, toQColor(textColour));
    button->setPalette(palette);
    button->setAutoDefault(false);
    button->setMouseTracking(true);
    return button;
}

} // namespace

MainForm::MainForm(EventRunner& runner) : FormWidget(runner, nullptr, mainFrame)
{
    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    // Created in their tab order: Continue first, New game second, then the board, which lies
    // beneath the buttons.
    button2_ = makeButton(client, "Продолжить", 56, colours::red);
    button1_ = makeButton(client, "Новая игра", 16, colours::windowText);
    board_ = new BoardWidget(runner.app().form1, client);
    board_->lower();
    describe(*board_, "Игровое поле"); // its description follows what it shows
    describe(*button1_, "Новая игра", "Начать новую игру");
    describe(*button2_, "Продолжить", "Разложить карты заново, сохранив очки");
    auto* swallow = new SwallowMouseMoves(this);
    button1_->installEventFilter(swallow);
    button2_->installEventFilter(swallow);

    menu_ = new MenuBar(this);
    // The menu bar keeps the desktop's colour when the field colour changes: a role set on the
    // bar itself is not taken over from the window.
    QPalette menuPalette = menu_->palette();
    menuPalette.setColor(QPalette::Window, menuPalette.color(QPalette::Window));
    menu_->setPalette(menuPalette);
    buildMenu();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu_);
    layout->addWidget(client);
    // The client area keeps its size; the window grows by the menu bar's height.
    setFixedSize(ClientWidth, ClientHeight + menu_->sizeHint().height());

    // A lost game's record is offered at the first key, as at the first movement over the board.
    const auto pointerMoved = [&runner] {
        runner.runMainWindowInput([&runner] { form1::FormMouseMove(runner.app()); });
    };
    new MainWindowKeys(*this, *menu_, {client, board_, button1_, button2_}, pointerMoved);

    connect(board_, &BoardWidget::pointerMoved, this, pointerMoved);
    connect(board_, &BoardWidget::clicked, this,
            [&runner](int card) { runner.play({BoardCommand::Kind::CardClick, card}); });
    connect(button1_, &QPushButton::clicked, this,
            [&runner] { runner.play({BoardCommand::Kind::NewGame}); });
    connect(button2_, &QPushButton::clicked, this, [this, &runner] {
        runner.play({BoardCommand::Kind::Continue});
        // The new deal is where the player goes on: the keys go to the board, not to the next
        // button that Continue, disabled now, would hand them to.
        if (!runner.app().form1.Button2.enabled)
            board_->setFocus(Qt::OtherFocusReason);
    });
}

void MainForm::buildMenu()
{
    using Handler = void (*)(Lumora&);
    using Keys = QList<QKeySequence>;
    // The keys players know from other desktop programs run the same command as the item, which
    // shows the first of them, as desktop menus do.
    const auto addItem = [this](QMenu* menu, const char* caption, Handler handler,
                                const Keys& keys = {}) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, [this, handler] {
            runner_.runMainWindowInput([this, handler] { handler(runner_.app()); });
        });
    };
    const auto addBoardCommand = [this](QMenu* menu, const char* caption, BoardCommand::Kind kind,
                                        const Keys& keys = {}) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, [this, kind] { runner_.play({kind}); });
    };
    // Each menu is named after its title, so that a screen reader says which menu an item is in.
    const auto addMenu = [](auto* parent, const char* title) {
        QMenu* menu = parent->addMenu(QString::fromUtf8(title));
        menu->setAccessibleName(menu->title());
        return menu;
    };
    QMenu* game = addMenu(menu_, "Игра");                               // N1
    addBoardCommand(game, "Новая", BoardCommand::Kind::NewGame,         // N3
                    {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)});
    QMenu* level = addMenu(game, "Тип игры");                           // N4
    addBoardCommand(level, "Легкая", BoardCommand::Kind::EasyLevel);
    addBoardCommand(level, "Средняя", BoardCommand::Kind::MediumLevel);
    addBoardCommand(level, "Сложная", BoardCommand::Kind::HardLevel);
    game->addSeparator();                                               // N8
    addItem(game, "Выбор цвета поля", form1::N15Click);
    addItem(game, "Выбор рубашки", form1::N14Click);
    addItem(game, "Рекорды", form1::BitBtn4Click);                      // N9
    game->addSeparator();                                               // N10
    addItem(game, "Выход", form1::N11Click, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    QMenu* help = addMenu(menu_, "Справка");                            // N2
    addItem(help, "Справка", form1::N12Click, {QKeySequence(Qt::Key_F1)});
    addItem(help, "О программе", form1::BitBtn1Click);
}

void MainForm::syncFromModel()
{
    const MainWindow& model = runner_.app().form1;
    button1_->setEnabled(model.Button1.enabled);
    button2_->setEnabled(model.Button2.enabled);
    if (palette().color(QPalette::Window) != toQColor(model.color))
        setBackground(model.color);
    board_->syncFromModel();
}

void MainForm::preparePictures(std::vector<std::string>& failures)
{
    MainWindow& model = runner_.app().form1;
    for (auto* layer : {&model.faces, &model.backs, &model.matchedImages}) {
        for (Image& image : *layer) {
            if (!image.visible || !image.picture)
                continue;
            if (std::optional<std::string> failure = image.picture->prepareForDrawing())
                failures.push_back(errorBoxText(*failure));
        }
    }
}

} // namespace lumora::ui
