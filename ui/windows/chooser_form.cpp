// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Card-back chooser: six previews, a double-click or a key on the cursor chooses.
#include "ui/windows/chooser_form.h"

#include "app/lumora.h"
#include "board/colours.h"
#include "dialogs/chooser.h"
#include "ui/board/drawing.h"
#include "ui/keys/keyboard_use.h"
#include "ui/windows/secondary_forms.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumora::ui {

namespace {

const FormFrame frame{FormId::Form6, "Выбор рубашки", 247, 181, 314, 172, colours::skyBlue,
                      FormFrame::Dialog, nullptr,
                      "Шесть рубашек в два ряда по три. Enter или двойной щелчок выбирает рубашку"};

// Label2, the hint under the previews; it never changes, so the model does not hold it.
const Label hint{16, 160, true, "Выбор рубашки - двойным кликом!"};

} // namespace

ChooserForm::ChooserForm(EventRunner& runner, QWidget* owner) : FormWidget(runner, owner, frame)
{
    // The window itself holds the keys: its only controls are the previews it draws.
    setFocusPolicy(Qt::StrongFocus);
    repaintWhenInputChanges(*this);
}

const ChooserWindow& ChooserForm::model() const { return runner_.app().form6; }

bool ChooserForm::showsCursor() const { return showsFocusFrame(*this); }

void ChooserForm::preparePictures(std::vector<std::string>& failures)
{
    for (Image& preview : runner_.app().form6.previews) {
        if (!preview.visible || !preview.picture)
            continue;
        if (std::optional<std::string> failure = preview.picture->prepareForDrawing())
            failures.push_back(errorBoxText(*failure));
    }
}

void ChooserForm::showEvent(QShowEvent* event)
{
    FormWidget::showEvent(event);
    setFocus(Qt::ActiveWindowFocusReason);
}

void ChooserForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(clientOrigin());
    for (const Image& preview : model().previews)
        if (preview.visible)
            drawImage(painter, preview);
    drawLabel(painter, hint,
              {pixelFont(12, QFont::Bold), toQColor(colours::windowText), std::nullopt});
    if (showsCursor()) {
        const Image& marked = model().preview(cursorBack());
        drawFocusFrame(painter, QRect(marked.left, marked.top, marked.width, marked.height));
    }
}

// Only a double-click chooses; a single click on a preview does nothing.
void ChooserForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint() - clientOrigin();
    for (int n = 1; n <= BackCount; ++n) {
        if (model().preview(n).contains(at.x(), at.y())) {
            choose(n);
            return;
        }
    }
}

void ChooserForm::keyPressEvent(QKeyEvent* event)
{
    if (cursor_.move(*event)) {
        update();
        emit cursorMoved();
        return;
    }
    if (isActivationKey(*event))
        choose(cursorBack());
    else
        FormWidget::keyPressEvent(event);
}

bool ChooserForm::focusNextPrevChild(bool next)
{
    cursor_.step(next);
    update();
    emit cursorMoved();
    return true;
}

// What a double-click on preview n does, whichever way the player asked for it.
void ChooserForm::choose(int backNumber)
{
    if (!model().preview(backNumber).visible)
        return;
    runner_.run([this, backNumber] { form6::previewDoubleClick(runner_.app(), backNumber); });
}

std::unique_ptr<FormWidget> makeChooserForm(EventRunner& runner, QWidget* owner)
{
    return std::make_unique<ChooserForm>(runner, owner);
}

} // namespace lumora::ui
