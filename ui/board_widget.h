// The main window's client area: board cells, side panel, card images and status lines, drawn
// from the model in their layer order; clicks go to the topmost image, movement to the window.
#pragma once

#include "board/main_window.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace lumora::ui {

class QtPlatform;

class BoardWidget final : public QWidget {
    Q_OBJECT
public:
    BoardWidget(QtPlatform& platform, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QtPlatform& platform_;
    std::optional<CardImage> pressed_;
    QImage field_; // the board cells and side panel over the field colour
    Colour fieldColour_;
};

} // namespace lumora::ui
