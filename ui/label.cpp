// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/label.h"

#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/control.h"
#include "ui/screenreaders.h"
#include "ui/spokentext.h"
#include "ui/units.h"
#include "ui/utterance.h"

namespace ui {

Label::Label(QWidget *parent, const QString &name, int left, int top, int width, int height)
    : QLabel(parent)
{
    accessibility::install();
    setObjectName(name);
    placeTwips(this, left, top, width, height);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Align::Left);
    setBackColor(system::buttonFace);
    setForeColor(system::buttonText);
    applyFont();
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QString before = text();
    setText(shown);
    screenreaders::textChanged(this, before, shown);
    utterance::noteCaption(this);
}

QString Label::spokenCaption() const
{
    switch (m_reading) {
    case Reading::Whole:
        return spokenText(text());
    case Reading::LastLine:
        return spokenText(lastLine(text()));
    case Reading::None:
        break;
    }
    return QString();
}

void Label::setBackColor(const QColor &color) { setPaletteColor(this, QPalette::Window, color); }
QColor Label::backColor() const { return palette().color(QPalette::Window); }
void Label::setForeColor(const QColor &color) { setPaletteColor(this, QPalette::WindowText, color); }
QColor Label::foreColor() const { return palette().color(QPalette::WindowText); }

void Label::setFontName(const QString &family)
{
    m_family = family;
    applyFont();
}

void Label::setFontSize(double points)
{
    m_points = points;
    applyFont();
}

void Label::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Label::applyFont() { setFont(layoutFont(m_family, m_points, font().bold())); }

void Label::setAlignment(Align align)
{
    const Qt::Alignment h = align == Align::Centre ? Qt::AlignHCenter : align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    QLabel::setAlignment(h | Qt::AlignTop);
}

} // namespace ui
