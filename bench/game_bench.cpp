// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Figures for the game rules: one TurnCard, one deal of the logic alone and with the shipped
// pictures, and a click or a key handled and repainted in the real main window (offscreen).
#include "app/lumora.h"
#include "game/commands.h"
#include "game/deal.h"
#include "ui/board/board_widget.h"
#include "ui/qt_platform.h"
#include "ui/windows/main_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace lumora;

// The shipped data/ of the source tree, read in place: a deal only reads pictures.
const std::filesystem::path dataFolder =
    std::filesystem::path(LUMORA_DATA_DIR);

bool shippedPicturesExist()
{
    return std::filesystem::exists(dataFolder / "pictures" / "1" / "1.jpg") &&
           std::filesystem::exists(dataFolder / "pictures" / "9.bmp");
}

// The shipped data/ as the current folder while a benchmark runs.
class InDataFolder {
public:
    InDataFolder() : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(dataFolder);
    }
    ~InDataFolder() { std::filesystem::current_path(previous_); }
    InDataFolder(const InDataFolder&) = delete;
    InDataFolder& operator=(const InDataFolder&) = delete;

private:
    std::filesystem::path previous_;
};

// A desktop that does nothing: the logic alone.
class NullPlatform final : public Platform {
public:
    void showModal(FormId) override {}
    void showModeless(FormId) override {}
    void close(FormId) override {}
    void hide(FormId) override {}
    bool isShowing(FormId) const override { return false; }
    void showError(const std::string&) override {}
    std::optional<Colour> chooseColour(Colour, std::array<Colour, 16>&) override { return {}; }
    bool openUrl(const std::string&) override { return true; }
    std::uint32_t utcMillisecondsOfDay() const override { return 0; }
};

// A board dealt by hand: every card face down, no pictures needed.
void layOutFaceDown(MainWindow& form1)
{
    fillSlotTables(form1.game);
    for (int card = 1; card <= CardCount; ++card)
        placeInFreeSlot(form1.game, form1.face(card), form1.back(card), form1.matched(card));
    for (Image& back : form1.backs)
        back.visible = true;
}

// The first card of a turn: the click handler gathers the 48 images and TurnCard judges them.
void TurnCardFirstCard(benchmark::State& state)
{
    NullPlatform desktop;
    Lumora app(desktop);
    layOutFaceDown(app.form1);
    for (auto _ : state) {
        form1::backImageClick(app, 1);
        app.form1.face(1).visible = false; // turned down again for the next round
        app.form1.back(1).visible = true;
    }
}
BENCHMARK(TurnCardFirstCard);

// A wrong pair (two TurnCards) and its flip-back.
void TurnCardWrongPairAndFlipBack(benchmark::State& state)
{
    NullPlatform desktop;
    Lumora app(desktop);
    layOutFaceDown(app.form1);
    app.form1.game.MovesAllowed = 0xFFFF;
    for (auto _ : state) {
        form1::backImageClick(app, 1);
        form1::backImageClick(app, 2);
        form1::Timer1Timer(app);
        app.form1.game.MovesUsed = 0;
    }
}
BENCHMARK(TurnCardWrongPairAndFlipBack);

// The deal's own work without the 32 picture loads: the slot tables and sixteen placements.
void DealPlacementAlone(benchmark::State& state)
{
    MainWindow form1;
    for (auto _ : state) {
        fillSlotTables(form1.game);
        for (int card = 1; card <= CardCount; ++card)
            placeInFreeSlot(form1.game, form1.face(card), form1.back(card), form1.matched(card));
        benchmark::DoNotOptimize(form1.faces);
    }
}
BENCHMARK(DealPlacementAlone);

// A whole deal with the shipped pictures: the back file read sixteen times, each face twice.
void DealWithShippedPictures(benchmark::State& state)
{
    if (!shippedPicturesExist()) {
        state.SkipWithError("data/pictures does not hold the fourteen pictures yet");
        return;
    }
    const InDataFolder inDataFolder;
    MainWindow form1;
    form1.game.BackPicturePath = "pictures\\1\\1.jpg";
    for (auto _ : state)
        deal(form1);
}
BENCHMARK(DealWithShippedPictures)->Unit(benchmark::kMicrosecond);

// The real main window, offscreen, with the first deal made and drawn; nothing when it never
// became drawable. Run in the shipped data/.
std::unique_ptr<ui::QtPlatform> dealtMainWindow(benchmark::State& state)
{
    auto platform = std::make_unique<ui::QtPlatform>();
    platform->start();
    // Until the offscreen window has been exposed, a repaint draws nothing.
    QWindow* window = platform->mainForm().windowHandle();
    for (int round = 0; round < 100 && !(window && window->isExposed()); ++round)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!window || !window->isExposed()) {
        state.SkipWithError("the main window was never exposed");
        return nullptr;
    }
    Lumora& app = platform->app();
    platform->run([&] { form1::Button1Click(app); });
    platform->mainForm().board()->repaint();
    return platform;
}

// Times `turn` (a card turned) with the board repainted at once, round after round; between the
// rounds, untimed, the flip-back turns the card face down again. The window is hidden at the end.
template <typename Turn>
void timeTurnsAndRepaints(benchmark::State& state, ui::QtPlatform& platform, Turn turn)
{
    Lumora& app = platform.app();
    ui::BoardWidget& board = *platform.mainForm().board();
    for (auto _ : state) {
        turn();
        board.repaint();
        state.PauseTiming();
        platform.run([&] { form1::Timer1Timer(app); });
        board.repaint();
        state.ResumeTiming();
    }
    platform.mainForm().hide();
}

// A click on a card in the real main window: handled through the dispatcher, the screen
// brought up to date and the board repainted at once. Goal: well within a 60 Hz frame (16.7 ms).
void ClickHandledAndRepainted(benchmark::State& state)
{
    if (!shippedPicturesExist()) {
        state.SkipWithError("data/pictures does not hold the fourteen pictures yet");
        return;
    }
    const InDataFolder inDataFolder; // start-up reads the records; nothing is written
    const std::unique_ptr<ui::QtPlatform> platform = dealtMainWindow(state);
    if (!platform)
        return;
    Lumora& app = platform->app();
    timeTurnsAndRepaints(state, *platform,
                         [&] { platform->run([&] { form1::backImageClick(app, 1); }); });
}
BENCHMARK(ClickHandledAndRepainted)->Unit(benchmark::kMicrosecond);

// Space on the board turning the card under the cursor, as the click above does, from the key
// event on: the main window's key watch (with its record check), the cursor's slot routed to the
// topmost image, the handler and the repaint. Goal: the same frame as the click.
void KeyPressHandledAndRepainted(benchmark::State& state)
{
    if (!shippedPicturesExist()) {
        state.SkipWithError("data/pictures does not hold the fourteen pictures yet");
        return;
    }
    const InDataFolder inDataFolder;
    const std::unique_ptr<ui::QtPlatform> platform = dealtMainWindow(state);
    if (!platform)
        return;
    Lumora& app = platform->app();
    ui::BoardWidget& board = *platform->mainForm().board();
    board.setFocus(Qt::TabFocusReason);
    const auto pressSpace = [&board] {
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(&board, &space);
    };
    // A figure of a key that turns nothing would say nothing.
    pressSpace();
    if (!app.form1.face(app.form1.cardAt(board.cursorSlot())).visible) {
        state.SkipWithError("Space on the board turned no card");
        return;
    }
    platform->run([&] { form1::Timer1Timer(app); });
    timeTurnsAndRepaints(state, *platform, pressSpace);
}
BENCHMARK(KeyPressHandledAndRepainted)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
