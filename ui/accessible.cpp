// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible.h"

#include "ui/controls.h"
#include "ui/optionbutton.h"
#include "ui/statusbar.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <vector>

namespace ui::accessibility {

namespace {

// ---- Labels: their text as a read-only text, so a changed caption reaches the reader as inserted text.

class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(Label *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return shown().simplified();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    // Nothing in a label can be selected or edited; the text and its length are all there is.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        startOffset = qBound(0, startOffset, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    QString shown() const { return static_cast<const Label *>(widget())->text(); }
};

// ---- Pictures: one a pupil can press is a button with a Dutch name; decoration has no name.

class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(Image *image)
        : QAccessibleWidget(image, QAccessible::Graphic)
    {
    }

    QAccessible::Role role() const override { return image()->isClickable() ? QAccessible::Button : QAccessible::Graphic; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (!image()->isClickable())
                return QString();
            return image()->picture() ? assets::name(*image()->picture()) : image()->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return image()->isClickable() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && image()->isClickable() && image()->isVisible())
            emit image()->clicked();
    }

private:
    Image *image() const { return static_cast<Image *>(widget()); }
};

// ---- Option buttons: a radio button, checked when chosen, whose action is a click. Qt would
// offer a checkable button's "Toggle", which flips it without a click: the screen would not
// hear of the choice, and two would be checked.

class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(OptionButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->caption();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        const QStringList own = button()->isEnabled() ? QStringList{pressAction()} : QStringList();
        return own + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // A pupil clicks only what shows.
        if (button()->isEnabled() && button()->isVisible())
            button()->click();
    }

private:
    OptionButton *button() const { return static_cast<OptionButton *>(widget()); }
};

// Panels and the hub drawn behind other controls are decoration too.
class ShapeAccessible : public QAccessibleWidget {
public:
    explicit ShapeAccessible(QWidget *shape)
        : QAccessibleWidget(shape, QAccessible::Graphic)
    {
    }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t); }
};

// ---- The status bar: its painted panels become children with their texts as names.

class PanelAccessible : public QAccessibleInterface {
public:
    PanelAccessible(StatusBar *bar, int index)
        : m_bar(bar)
        , m_index(index)
    {
    }

    bool isValid() const override { return m_bar && m_index <= m_bar->panelCount(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_bar.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return QString();
        // The marquee's leading blanks only move the slogan across; a reader needs the words.
        return m_bar->displayText(m_index).trimmed();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        PixelRect r;
        if (!isValid() || !m_bar->partRect(m_index - 1, r))
            return QRect();
        // The last panel may reach past the bar's end; only what shows counts.
        const QRect inBar = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top) & m_bar->rect();
        return inBar.translated(m_bar->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !isValid() || !m_bar->isVisible();
        return s;
    }

private:
    QPointer<StatusBar> m_bar;
    int m_index;
};

class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(StatusBar *bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar)
    {
    }
    ~StatusBarAccessible() override
    {
        for (QAccessible::Id id : m_panels)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return panels() + QAccessibleWidget::childCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < panels())
            return panel(index);
        return QAccessibleWidget::child(index - panels());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < int(m_panels.size()) && i < panels(); ++i)
            if (QAccessible::accessibleInterface(m_panels[size_t(i)]) == child)
                return i;
        const int widgetIndex = QAccessibleWidget::indexOfChild(child);
        return widgetIndex < 0 ? -1 : panels() + widgetIndex;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A docked control lies over its panel, so it is asked first.
        if (QAccessibleInterface *over = QAccessibleWidget::childAt(x, y))
            return over;
        for (int i = 0; i < panels(); ++i)
            if (panel(i)->rect().contains(x, y))
                return panel(i);
        return nullptr;
    }

private:
    int panels() const { return static_cast<const StatusBar *>(widget())->panelCount(); }
    QAccessibleInterface *panel(int index) const
    {
        // Made once per panel and registered, so a reader sees the same object every time.
        while (int(m_panels.size()) <= index) {
            auto *bar = static_cast<StatusBar *>(widget());
            m_panels.push_back(QAccessible::registerAccessibleInterface(new PanelAccessible(bar, int(m_panels.size()) + 1)));
        }
        return QAccessible::accessibleInterface(m_panels[size_t(index)]);
    }

    mutable std::vector<QAccessible::Id> m_panels;
};

QHash<QString, InterfaceMaker> &added()
{
    static QHash<QString, InterfaceMaker> makers;
    return makers;
}

} // namespace

void addInterface(const char *className, InterfaceMaker make) { added().insert(QLatin1String(className), make); }

QAccessibleInterface *controlInterface(const QString &className, QObject *object)
{
    if (const InterfaceMaker make = added().value(className))
        return make(object);
    if (className == QLatin1String("ui::Label"))
        return new LabelAccessible(static_cast<Label *>(object));
    if (className == QLatin1String("ui::Image"))
        return new ImageAccessible(static_cast<Image *>(object));
    if (className == QLatin1String("ui::OptionButton"))
        return new OptionAccessible(static_cast<OptionButton *>(object));
    if (className == QLatin1String("ui::Shape"))
        return new ShapeAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("ui::StatusBar"))
        return new StatusBarAccessible(static_cast<StatusBar *>(object));
    return nullptr;
}

} // namespace ui::accessibility
