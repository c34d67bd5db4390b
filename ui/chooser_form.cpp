// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Card-back chooser: six previews, a double-click chooses.
#include "ui/forms.h"

#include "app/lumora.h"
#include "board/colours.h"
#include "dialogs/chooser.h"
#include "ui/accessibility.h"
#include "ui/drawing.h"
#include "ui/qt_platform.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumora::ui {

namespace {

const FormFrame frame{FormId::Form6, "Выбор рубашки", 247, 181, 314, 172, colours::skyBlue, FormFrame::Dialog};

// Label2, the hint under the previews; it never changes, so the model does not hold it.
const Label hint{16, 160, true, "Выбор рубашки - двойным кликом!"};

// Keeps no state of its own: painting and clicking both read the previews in the model's form6, so
// what is drawn is also what can be hit.
class ChooserForm final : public FormWidget {
public:
    explicit ChooserForm(QtPlatform& platform) : FormWidget(platform, frame)
    {
        // The previews are painted, not child widgets, so this one description has to tell a
        // screen reader about all of them.
        describe(*this, "Выбор рубашки",
                 "Шесть рубашек в два ряда по три; двойной щелчок по рубашке выбирает её");
    }

    // Only schedules a repaint; paintEvent then reads the model afresh.
    void syncFromModel() override { update(); }

    // Makes the pictures ready ahead of painting. A failure does not stop the loop: each preview
    // that fails adds its own message, and the caller's list keeps what it already held.
    void preparePictures(std::vector<std::string>& failures) override
    {
        for (Image& preview : platform_.app().form6.previews) {
            // A preview that is hidden or has no picture would not be drawn, so it has nothing to
            // prepare or report.
            if (!preview.visible || !preview.picture)
                continue;
            // An empty result means the picture is ready.
            if (std::optional<std::string> failure = preview.picture->prepareForDrawing())
                failures.push_back(errorBoxText(*failure));
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (const Image& preview : platform_.app().form6.previews)
            if (preview.visible)
                drawImage(painter, preview);
        drawLabel(painter, hint,
                  {pixelFont(12, QFont::Bold), toQColor(colours::windowText), std::nullopt});
    }

    // Only a double-click chooses; a single click on a preview does nothing.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // A double-click with another button is ignored.
        if (event->button() != Qt::LeftButton)
            return;
        // The position is relative to this widget, as are the previews' coordinates that
        // paintEvent draws at.
        const QPoint at = event->position().toPoint();
        const ChooserWindow& chooser = platform_.app().form6;
        // Previews are numbered from 1 here, and the first visible one under the pointer takes the
        // click; between previews nothing happens.
        for (int n = 1; n <= BackCount; ++n) {
            if (chooser.preview(n).visible && chooser.preview(n).contains(at.x(), at.y())) {
                // The number is captured by copy, so the handler does not depend on the loop
                // variable.
                platform_.run([this, n] { form6::previewDoubleClick(platform_.app(), n); });
                return;
            }
        }
    }
};

} // namespace

std::unique_ptr<FormWidget> makeChooserForm(QtPlatform& platform)
{
    return std::make_unique<ChooserForm>(platform);
}

} // namespace lumora::ui
