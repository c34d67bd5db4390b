// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Private to the screen-reader layer. The Card-back chooser for screen readers: the window with
// one child per card back it shows, named by its pattern ("Рубашка 1, решётка"), the back in use
// marked; the back under the keyboard cursor has the focus.
#pragma once

#include "dialogs/chooser.h"
#include "ui/accessible/drawn_part_focus_p.h"
#include "ui/accessible/drawn_part_p.h"

#include <array>
#include <memory>
#include <vector>

namespace lumora::ui {
class ChooserForm;
}

namespace lumora::ui::accessible {

class BackPreviewPart;

class ChooserAccessible final : public DrawnPartsWidget {
public:
    explicit ChooserAccessible(ChooserForm* chooser);
    ~ChooserAccessible() override;

    QAccessibleInterface* focusChild() const override;

    ChooserForm& chooser() const { return *chooser_; }

protected:
    // The backs whose pictures show, in their order.
    std::vector<QAccessibleInterface*> shownParts() const override;

private:
    ChooserForm* chooser_;
    std::array<BackPreviewPart*, BackCount> previews_{};
    std::array<QAccessible::Id, BackCount> previewIds_{};
    std::unique_ptr<DrawnPartFocus> focus_;
};

} // namespace lumora::ui::accessible
