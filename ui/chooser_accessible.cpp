// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Card-back chooser for screen readers.
#include "ui/chooser_accessible.h"

#include "dialogs/chooser.h"
#include "ui/card_words.h"
#include "ui/chooser_form.h"

#include <QWindow>

#include <algorithm>

namespace lumora::ui {

// Preview n of the chooser; it has no widget of its own.
class BackPreviewPart final : public QAccessibleInterface {
public:
    // The part holds a reference to the chooser's interface, so it must not outlive it; the
    // chooser's destructor sees to that.
    BackPreviewPart(ChooserAccessible& chooser, int backNumber)
        : chooser_(chooser), backNumber_(backNumber)
    {
    }

    // A preview whose picture could not be loaded shows nothing.
    bool isShown() const
    {
        const Image& preview = chooser_.chooser().model().preview(backNumber_);
        return preview.visible && preview.picture;
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    // Having no widget, the part borrows the window of the chooser that holds it.
    QWindow* window() const override { return chooser_.window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &chooser_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text which) const override
    {
        switch (which) {
        case QAccessible::Name:
            return QString::fromUtf8("Рубашка %1: ").arg(backNumber_) + backPictureName(backNumber_);
        case QAccessible::Description:
            // Row and column count from 1, three backs to a row: back 4 gives 3 / 3 + 1 = 2 and 3
            // % 3 + 1 = 1, so row 2, column 1.
            return QString::fromUtf8("Ряд %1, столбец %2")
                .arg((backNumber_ - 1) / 3 + 1)
                .arg((backNumber_ - 1) % 3 + 1);
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        const Image& preview = chooser_.chooser().model().preview(backNumber_);
        const QRect onWindow(preview.left, preview.top, preview.width, preview.height);
        // The model's coordinates are relative to the form, while screen readers expect screen
        // ones: the corner is mapped and the size carries over.
        return {chooser_.chooser().mapToGlobal(onWindow.topLeft()), onWindow.size()};
    }

    QAccessible::Role role() const override { return QAccessible::Graphic; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // A hidden preview is left out of the children but stays registered, so whoever still
        // holds its part must be told that it is not on screen.
        state.invisible = !isShown();
        state.focusable = true;
        state.focused = chooser_.focusChild() == this;
        return state;
    }

private:
    ChooserAccessible& chooser_;
    int backNumber_;
};

ChooserAccessible::ChooserAccessible(ChooserForm* chooser)
    : QAccessibleWidget(chooser, QAccessible::Window), chooser_(chooser)
{
    for (int n = 1; n <= BackCount; ++n) {
        const auto index = static_cast<std::size_t>(n - 1);
        previews_[index] = new BackPreviewPart(*this, n);
        // The cache owns the parts from now on, and deletes them with this interface.
        previewIds_[index] = QAccessible::registerAccessibleInterface(previews_[index]);
    }
    // The announcer asks focusChild() afresh each time. It also serves as the connection's
    // context, so the connection ends with it and the lambda cannot run on a chooser interface
    // that is gone.
    focus_ = std::make_unique<FocusAnnouncer>(*chooser, [this] { return focusChild(); });
    QObject::connect(chooser, &ChooserForm::cursorMoved, focus_.get(),
                     [this] { focus_->announceIfChanged(); });
}

ChooserAccessible::~ChooserAccessible()
{
    // Deleting by id takes each part out of the cache and frees it, so the pointers in previews_
    // must not be deleted as well.
    for (QAccessible::Id id : previewIds_)
        QAccessible::deleteAccessibleInterface(id);
}

std::vector<BackPreviewPart*> ChooserAccessible::shownParts() const
{
    // The list is built on each call, so an index holds only until a preview is shown or hidden.
    std::vector<BackPreviewPart*> shown;
    std::copy_if(previews_.begin(), previews_.end(), std::back_inserter(shown),
                 [](const BackPreviewPart* part) { return part->isShown(); });
    return shown;
}

int ChooserAccessible::childCount() const { return static_cast<int>(shownParts().size()); }

QAccessibleInterface* ChooserAccessible::child(int index) const
{
    const std::vector<BackPreviewPart*> shown = shownParts();
    // A negative index has to be turned away before the cast below, which would make it a huge
    // one.
    if (index < 0 || index >= static_cast<int>(shown.size()))
        return nullptr;
    return shown[static_cast<std::size_t>(index)];
}

int ChooserAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const std::vector<BackPreviewPart*> shown = shownParts();
    const auto found = std::find(shown.begin(), shown.end(), child);
    // Positions are those child() takes, so the two agree while the same previews are shown; a
    // hidden preview's part gives -1.
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

QAccessibleInterface* ChooserAccessible::childAt(int x, int y) const
{
    // Both the point and rect() are in screen coordinates. Where previews overlap, the one with
    // the lowest back number wins.
    for (BackPreviewPart* part : shownParts())
        if (part->rect().contains(x, y))
            return part;
    return nullptr;
}

QAccessibleInterface* ChooserAccessible::focusChild() const
{
    if (!chooser_->hasFocus())
        return nullptr;
    // The cursor may mark a back whose picture did not load; its part is then withheld, so the
    // focus never names something that is not among the children.
    BackPreviewPart* part = previews_[static_cast<std::size_t>(chooser_->cursorBack() - 1)];
    return part->isShown() ? part : nullptr;
}

} // namespace lumora::ui
