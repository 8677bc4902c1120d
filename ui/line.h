// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A straight line between two end points in twips, drawn with a pixel width. It moves
// whenever an end point changes.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget *parent, const QString &name, int x1, int y1, int x2, int y2, const QColor &color, int widthPixels);

    void setPoints(int x1, int y1, int x2, int y2);
    // Room around the line, in pixels, for what a control built on it draws beside it.
    void setMargin(int pixels);
    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateGeometryFromPoints();

    int m_x1, m_y1, m_x2, m_y2;
    QColor m_color;
    int m_width;
    int m_margin = 0;
};

} // namespace ui
