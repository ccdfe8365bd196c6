/*
 * Installs a Qt accessibility factory that gives command buttons on the program's forms a
 * ButtonAccessible, and the forms and their own controls a ControlAccessible. For every other
 * object it returns null, leaving Qt's default interface. Decoration and clickable marks are kept
 * as dynamic properties on the widget and read back through isMarkedDecoration and isClickable.
 * spoken turns captions laid out with blanks into text a screen reader can say.
 */
#include "accessibility.h"

#include "announcer.h"
#include "buttonaccessible.h"
#include "charactersurface.h"
#include "controlaccessible.h"
#include "formbase.h"
#include "picturebox.h"
#include "shapewidget.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

namespace accessibility {

namespace {

// These dynamic property names must not clash with any other property set on the widgets.
constexpr char kDecoration[] = "sm_decoration";
constexpr char kClickable[] = "sm_clickable";

// Only the program's own windows and their controls; the message boxes and
// Qt's other widgets keep Qt's interfaces (the windows' command buttons get
// Qt's look with the rule of reach, see ButtonAccessible).
bool ownControl(QWidget *widget)
{
    // A form itself always counts; any other widget counts only if its window is a form.
    if (qobject_cast<FormBase *>(widget))
        return true;
    if (!qobject_cast<FormBase *>(widget->window()))
        return false;
    return qobject_cast<QLabel *>(widget) || qobject_cast<PictureBox *>(widget)
           || qobject_cast<Announcer *>(widget)
           || dynamic_cast<ShapeWidget *>(widget) || dynamic_cast<LineWidget *>(widget)
           || dynamic_cast<CharacterSurface *>(widget) || isMarkedDecoration(widget);
}

QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    auto *button = qobject_cast<QPushButton *>(widget);
    // Buttons are checked before ownControl, so a command button on a form never gets a
    // ControlAccessible.
    if (button && qobject_cast<FormBase *>(widget->window()))
        return new ButtonAccessible(button);
    if (!ownControl(widget))
        return nullptr;
    return new ControlAccessible(widget);
}

} // namespace

void install()
{
    // Every form calls install, so later calls return here and the factory is registered only
    // once.
    static bool installed = false;
    if (installed)
        return;
    QAccessible::installFactory(factory);
    installed = true;
}

QString spoken(const QString &caption)
{
    // For "  O k a y ", simplified gives "O k a y": four single word characters, so the result is
    // "Okay". "O k" has only two parts and stays as it is, and "Druckmodus deaktivieren" only
    // loses its leading blanks.
    const QString trimmed = caption.simplified();
    const QStringList parts = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QRegularExpression letter(QStringLiteral("^\\w$"));
    const bool spreadOut = parts.size() > 2 && std::all_of(parts.begin(), parts.end(), [](const QString &part) {
        return letter.match(part).hasMatch();
    });
    return spreadOut ? parts.join(QString()) : trimmed;
}

void setName(QWidget *widget, const QString &name)
{
    // Assigning an equal name again could make a screen reader announce it a second time.
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void markDecoration(QWidget *widget)
{
    widget->setProperty(kDecoration, true);
}

bool isMarkedDecoration(const QWidget *widget)
{
    // A property that was never set reads as false.
    return widget->property(kDecoration).toBool();
}

void markClickable(QWidget *widget)
{
    widget->setProperty(kClickable, true);
}

bool isClickable(const QWidget *widget)
{
    return widget->property(kClickable).toBool();
}

} // namespace accessibility
