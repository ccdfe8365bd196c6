/*
 * Reports a push button to assistive technology through Qt's widget interface, adding pressed and
 * default state, a name without mnemonic marks, and a press action that depends on reach.
 */
#include "buttonaccessible.h"

#include "reach.h"

#include <QPushButton>

ButtonAccessible::ButtonAccessible(QPushButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

QPushButton *ButtonAccessible::button() const
{
    return static_cast<QPushButton *>(widget());
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const QPushButton *b = button();
    state.pressed = b->isDown();
    state.defaultButton = b->isDefault();
    // A hidden button keeps Qt's own state; only a shown one lying under a panel is marked
    // offscreen.
    if (b->isVisible() && !reach::inView(b))
        state.offscreen = true;
    return state;
}

QString ButtonAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name || !button()->accessibleName().isEmpty())
        return QAccessibleWidget::text(kind);
    // A mnemonic's "&" is not read; "&&" stands for one "&".
    QString name = button()->text();
    // Removing a '&' moves the next character to i, which ++i then skips: "A&&B" becomes "A&B",
    // and "&Ende" becomes "Ende".
    for (qsizetype i = 0; i < name.size(); ++i)
        if (name.at(i) == QLatin1Char('&'))
            name.remove(i, 1);
    return name;
}

QStringList ButtonAccessible::actionNames() const
{
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void ButtonAccessible::doAction(const QString &action)
{
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // An unreachable button ignores the press and does not fall back to the base actions.
    if (reach::reachable(button()))
        button()->animateClick();
}
