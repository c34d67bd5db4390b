// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Card-back chooser for screen readers.
#include "ui/accessible/chooser_accessible_p.h"

#include "dialogs/chooser.h"
#include "dialogs/chooser_words.h"
#include "ui/accessible/drawn_part_p.h"
#include "ui/windows/chooser_form.h"

#include <algorithm>

namespace lumora::ui::accessible {

// Preview n of the chooser; it has no widget of its own.
class BackPreviewPart final : public DrawnPart {
public:
    // The same chooser is kept twice: the base holds it as the parent interface, and `chooser_`
    // keeps its own type so the part can reach the form and `focusChild()`.
    BackPreviewPart(ChooserAccessible& chooser, int backNumber)
        : DrawnPart(chooser), chooser_(chooser), backNumber_(backNumber)
    {
    }

    // A preview whose picture could not be loaded shows nothing.
    bool isShown() const
    {
        const Image& preview = chooser_.chooser().model().preview(backNumber_);
        return preview.visible && preview.picture;
    }

    QString text(QAccessible::Text which) const override
    {
        // Nothing is cached: the name is built from the model on each call, so it follows the
        // model without a refresh.
        switch (which) {
        case QAccessible::Name:
            return QString::fromStdString(backPreviewName(chooser_.chooser().model(), backNumber_));
        case QAccessible::Description:
            return QString::fromStdString(backPreviewPlace(backNumber_));
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        const Image& preview = chooser_.chooser().model().preview(backNumber_);
        // The model's coordinates count from the client area, so its origin is added before the
        // corner is mapped to the screen; the size carries over unchanged.
        const QRect onWindow = QRect(preview.left, preview.top, preview.width, preview.height)
                                   .translated(chooser_.chooser().clientOrigin());
        return {chooser_.chooser().mapToGlobal(onWindow.topLeft()), onWindow.size()};
    }

    QAccessible::Role role() const override { return QAccessible::Graphic; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // A part stays registered while it has no picture, so it must report itself invisible as
        // well as drop out of `shownParts()`.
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
    : DrawnPartsWidget(chooser, QAccessible::Dialog), chooser_(chooser)
{
    for (int n = 1; n <= BackCount; ++n) {
        const auto index = static_cast<std::size_t>(n - 1);
        previews_[index] = new BackPreviewPart(*this, n);
        // The cache owns the parts from now on, and deletes them with this interface.
        previewIds_[index] = QAccessible::registerAccessibleInterface(previews_[index]);
    }
    focus_ = std::make_unique<DrawnPartFocus>(*chooser, [this] { return focusChild(); });
    // With `focus_` as the context, the connection ends when `focus_` is destroyed, so the lambda
    // cannot run on a destroyed interface.
    QObject::connect(chooser, &ChooserForm::cursorMoved, focus_.get(),
                     [this] { focus_->tellIfChanged(); });
}

ChooserAccessible::~ChooserAccessible()
{
    // Deleting by id lets the cache free the parts; deleting `previews_` too would free them
    // twice.
    for (QAccessible::Id id : previewIds_)
        QAccessible::deleteAccessibleInterface(id);
}

std::vector<QAccessibleInterface*> ChooserAccessible::shownParts() const
{
    std::vector<QAccessibleInterface*> shown;
    // Child indexes count shown backs only: if just back 2 has no picture, back 3 is child 1.
    std::copy_if(previews_.begin(), previews_.end(), std::back_inserter(shown),
                 [](const BackPreviewPart* part) { return part->isShown(); });
    return shown;
}

QAccessibleInterface* ChooserAccessible::focusChild() const
{
    if (!chooser_->hasFocus())
        return nullptr;
    // `cursorBack()` must be within 1..BackCount: back 1 is at index 0.
    BackPreviewPart* part = previews_[static_cast<std::size_t>(chooser_->cursorBack() - 1)];
    // With no part to name, `DrawnPartFocus` reports the focus on the window itself.
    return part->isShown() ? part : nullptr;
}

} // namespace lumora::ui::accessible
