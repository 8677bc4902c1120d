// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The control kinds the screens are built from. Positions and sizes are given in
// twips; every control carries its layout name as objectName.

#include "assets/catalogue.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineF>
#include <QWidget>
#include <optional>

class QPainter;

namespace ui {

// Places a control at a twips rectangle inside its parent.
void placeTwips(QWidget *control, int left, int top, int width, int height);

// A caption with CR LF line breaks, centred or aligned per line, wrapping in its box.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget *parent, const QString &name, int left, int top, int width, int height);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }  // exactly as set, CR LF included

    void setBackColor(const QColor &color);
    QColor backColor() const;
    void setForeColor(const QColor &color);
    QColor foreColor() const;

    void setFontName(const QString &family);
    void setFontSize(double points);
    double fontSize() const { return m_points; }
    void setFontBold(bool bold);
    bool fontBold() const { return font().bold(); }

    enum class Align { Left, Centre, Right };
    void setAlignment(Align align);

signals:
    // The caption as shown (line breaks as \n), for whoever reads the screen aloud.
    void captionChanged(const QString &shown);

private:
    void applyFont();

    QString m_caption;
    QString m_family = QStringLiteral("MS Sans Serif");
    double m_points = 8.25;
};

// A picture at its natural size; it takes the mouse only when it has a tooltip or a click handler.
class Image : public QWidget {
    Q_OBJECT
public:
    Image(QWidget *parent, const QString &name, int left, int top, int width, int height,
          std::optional<assets::Picture> picture);

    void setPicture(std::optional<assets::Picture> picture);
    std::optional<assets::Picture> picture() const { return m_picture; }
    void setToolTipText(const QString &tip);
    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateMouseTransparency();

    std::optional<assets::Picture> m_picture;
    bool m_clickable = false;
    bool m_pressed = false;
};

// A rectangle or circle with an optional opaque fill and a one-pixel border.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle };
    Shape(QWidget *parent, const QString &name, int left, int top, int width, int height, Kind kind = Kind::Rectangle);

    void setFill(const std::optional<QColor> &fill);  // nullopt: transparent inside
    std::optional<QColor> fill() const { return m_fill; }
    void setBorderColor(const QColor &color);
    QColor borderColor() const { return m_border; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    std::optional<QColor> m_fill;
    QColor m_border;
};

// A straight line between two end points in twips, drawn with a pixel width. It moves
// whenever an end point changes.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget *parent, const QString &name, int x1, int y1, int x2, int y2, const QColor &color, int widthPixels);

    void setPoints(int x1, int y1, int x2, int y2);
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
};

// A push button painted flat in its own colour, with an optional picture centred
// above an optional caption. Enter and Space press it when it has the focus; the arrow
// keys move the focus to the nearest button that way. While the keyboard is in use the
// focused button wears a thick black and white ring.
class Button : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { Graphical, Standard };
    Button(QWidget *parent, const QString &name, int left, int top, int width, int height, Kind kind = Kind::Graphical);

    void setCaption(const QString &caption);
    QString caption() const { return text(); }
    void setPicture(std::optional<assets::Picture> picture);
    std::optional<assets::Picture> picture() const { return m_picture; }
    void setBackColor(const QColor &color);
    QColor backColor() const { return m_back; }
    void setLayoutFont(const QString &family, double points, bool bold);
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void focusNearest(int key);
    void paintFocusMark(QPainter &p) const;

    Kind m_kind;
    std::optional<assets::Picture> m_picture;
    QColor m_back;
};

// A container with a background colour; its children are placed in its own twips.
class Frame : public QFrame {
    Q_OBJECT
public:
    Frame(QWidget *parent, const QString &name, int left, int top, int width, int height);
    void setBackColor(const QColor &color);
    QColor backColor() const;
};

// Stacks controls as a layout table lists them, front first: windowless controls
// (labels, images, shapes, lines) in table order, and every windowed control
// (buttons, frames, bars) in front of all of them.
class ZOrder {
public:
    ZOrder &operator<<(QWidget *control)
    {
        m_frontToBack.append(control);
        return *this;
    }
    template <class Array>
        requires requires(const Array &a) { a.begin(); a.end(); }
    ZOrder &operator<<(const Array &array)
    {
        for (auto *member : array)
            m_frontToBack.append(member);
        return *this;
    }
    void apply() const;

private:
    QList<QWidget *> m_frontToBack;
};

} // namespace ui
