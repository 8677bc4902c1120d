// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace ui {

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

    // What the voice and screen readers make of the caption when a screen changes it: nothing
    // (a fixed text, an echo), all of it (a question, a verdict), or only its last line (the
    // words under a digital time). The screens say it where they build the label.
    enum class Reading { None, Whole, LastLine };
    void setReading(Reading reading) { m_reading = reading; }
    Reading reading() const { return m_reading; }
    // The words read aloud of the caption as it shows now; empty for a label that is not read.
    QString spokenCaption() const;

private:
    void applyFont();

    QString m_caption;
    QString m_family = QStringLiteral("MS Sans Serif");
    double m_points = 8.25;
    Reading m_reading = Reading::None;
};

} // namespace ui
