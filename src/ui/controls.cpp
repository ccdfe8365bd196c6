/*
 * Turns a window's control table into widgets. Each row is created by its kind, placed from twips,
 * given its table look and accessible name, shown or hidden, and recorded by name and in table
 * order. A row that names a parent is put inside the widget of that name, so the parent's row must
 * come first. Lines and shapes take their colours in their constructors; all other controls take
 * them through the palette.
 */
#include "controls.h"

#include "accessibility.h"
#include "answercell.h"
#include "clickablelabel.h"
#include "digitkey.h"
#include "picturebox.h"
#include "readonlytextbox.h"
#include "requestcheckbox.h"
#include "shapewidget.h"
#include "twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>

namespace {

QString caption(const char *utf8)
{
    // Captions are looked up in the "Controls" translation context; with no translation, Qt
    // returns the UTF-8 text itself.
    return QCoreApplication::translate("Controls", utf8);
}

// Applies a table look (font, colours, alignment) to a control that shows text.
void applyLook(QWidget *widget, const Look &look)
{
    widget->setFont(look.fixedPitch ? twips::fixedFont(look.points, look.bold)
                                    : twips::sansFont(look.points, look.bold, look.italic));
    QPalette palette = widget->palette();
    // One colour serves labels, text boxes and buttons, since each paints its text with a
    // different palette role.
    if (look.foreground) {
        const QColor text(*look.foreground);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::ButtonText, text);
    }
    if (look.background) {
        const QColor back(*look.background);
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Button, back); // a check box fills with this role
        // Without auto fill the widget would not paint the Window colour, and the parent's
        // background would show through.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setAlignment(look.centred ? Qt::AlignHCenter | Qt::AlignTop
                                         : Qt::AlignLeft | Qt::AlignTop);
}

// Buttons and check boxes read their caption as their name; a caption spaced
// out for the eye is read without its spacing.
void nameWithoutSpacing(QWidget *control, const QString &text)
{
    const QString said = accessibility::spoken(text);
    // An empty caption, or one spoken as written, sets no name and leaves the control's own.
    if (!text.isEmpty() && said != text)
        control->setAccessibleName(said);
}

QWidget *createLine(QWidget *parent, const ControlSpec &row)
{
    // For a line the rect fields hold both end points, so width and height give the second point
    // (x2, y2).
    const QPoint from = twips::toPoint(row.rect.left, row.rect.top);
    const QPoint to = twips::toPoint(row.rect.width, row.rect.height);
    // A line with no foreground colour is drawn black.
    return new LineWidget(from, to, QColor(row.look.foreground.value_or(colour::kBlack)),
                          row.look.borderWidth, parent);
}

QWidget *createShape(QWidget *parent, const ControlSpec &row)
{
    // Only Circle gives a circle; every other kind that reaches here gets a rectangle.
    const auto form = row.kind == ControlKind::Circle ? ShapeWidget::Form::Circle
                                                       : ShapeWidget::Form::Rectangle;
    std::optional<QColor> fill;
    std::optional<QColor> border;
    if (row.look.background)
        fill = QColor(*row.look.background);
    if (row.look.foreground)
        border = QColor(*row.look.foreground);
    return new ShapeWidget(form, fill, border, row.look.borderWidth, parent);
}

QWidget *createTextWidget(QWidget *parent, const ControlSpec &row)
{
    const QString text = caption(row.caption);
    switch (row.kind) {
    case ControlKind::Button: return new QPushButton(text, parent);
    case ControlKind::DigitKey: {
        auto *key = new DigitKey(parent);
        key->setText(text);
        return key;
    }
    case ControlKind::CheckBox: return new RequestCheckBox(text, parent);
    case ControlKind::TextBox: {
        auto *box = new ReadOnlyTextBox(parent);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setPlainText(text);
        return box;
    }
    case ControlKind::ListBox: return new QListWidget(parent);
    case ControlKind::HScrollBar: {
        auto *bar = new QScrollBar(Qt::Horizontal, parent);
        // The range is set before the value because the value is clamped to the range in force;
        // set first, it would be clamped to the default 0 to 99.
        bar->setRange(row.range.minimum, row.range.maximum);
        bar->setValue(row.range.value);
        // A click beside the thumb moves it one step, like a click on an arrow.
        bar->setSingleStep(1);
        bar->setPageStep(1);
        return bar;
    }
    case ControlKind::SpinBox: {
        auto *box = new QSpinBox(parent);
        // As with the scroll bar, the range must come first, or a start value above 99 would be
        // cut to 99.
        box->setRange(row.range.minimum, row.range.maximum);
        box->setValue(row.range.value);
        return box;
    }
    case ControlKind::RadioButton: return new QRadioButton(text, parent);
    case ControlKind::AnswerCell: {
        auto *cell = new AnswerCell(parent);
        cell->setText(text);
        return cell;
    }
    case ControlKind::ClickLabel: {
        auto *label = new ClickableLabel(parent);
        label->setText(text);
        return label;
    }
    default: return new QLabel(text, parent);
    }
}

} // namespace

QWidget *Controls::create(QWidget *parent, const ControlSpec &row) const
{
    switch (row.kind) {
    case ControlKind::Line: return createLine(parent, row);
    case ControlKind::Rectangle:
    case ControlKind::Circle: return createShape(parent, row);
    case ControlKind::Picture: {
        auto *picture = new PictureBox(parent);
        if (row.icon)
            picture->setIcon(QString::fromLatin1(row.icon));
        return picture;
    }
    default: return createTextWidget(parent, row);
    }
}

void Controls::build(QWidget *window, std::span<const ControlSpec> table)
{
    for (const ControlSpec &row : table) {
        // The named parent must already exist from an earlier row; otherwise widget() asserts in
        // debug builds and yields nullptr.
        QWidget *parent = row.parent ? widget(QString::fromLatin1(row.parent)) : window;
        QWidget *control = create(parent, row);
        control->setObjectName(QString::fromLatin1(row.name));
        // A line's rect holds end points, not a box, so no geometry or look is applied from it.
        if (row.kind != ControlKind::Line) {
            control->setGeometry(twips::toRect(row.rect.left, row.rect.top, row.rect.width,
                                               row.rect.height));
            // Shapes got their colours in the constructor, so the palette look is skipped.
            if (row.kind != ControlKind::Rectangle && row.kind != ControlKind::Circle)
                applyLook(control, row.look);
        }
        // Longer, left-aligned captions wrap. No accessible name is set: a
        // label's stays its caption, so a screen reader reads what the pupil sees.
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setWordWrap(!row.look.centred);
        else
            nameWithoutSpacing(control, caption(row.caption));
        control->setVisible(row.visible);
        // A repeated name replaces the earlier entry in the hash, but both widgets stay in the
        // table order.
        m_widgets.insert(control->objectName(), control);
        m_order.append(control);
    }
}

QWidget *Controls::widget(const QString &name) const
{
    QWidget *found = m_widgets.value(name);
    // An unknown name asserts in debug builds; otherwise the result is nullptr.
    Q_ASSERT_X(found, "Controls::widget", qPrintable(name));
    return found;
}

void Controls::setTop(const QString &name, int topTwips) const
{
    QWidget *control = widget(name);
    control->move(control->x(), twips::toPixels(topTwips));
}

void Controls::setLeft(const QString &name, int leftTwips) const
{
    QWidget *control = widget(name);
    control->move(twips::toPixels(leftTwips), control->y());
}
