#include "worksheetpanel.h"

#include "formbase.h"
#include "worksheetmodel.h"

#include <QListWidget>

namespace {

using namespace colour;

constexpr Look kSheet{.points = 9.75, .bold = true, .foreground = kYellow, .background = kPanel,
                      .fixedPitch = true};
constexpr Look kSheetButton{.points = 9.75, .bold = true};

// Out of view at Left 8040, beyond the window's right edge, until "Blatt".
const ControlSpec kControlRows[] = {
    {"Liste5", ControlKind::ListBox, {8040, 720, 5895, 4590}, "", kSheet},
    {"Bild3", ControlKind::Picture, {8040, 0, 5895, 615}, "", {.background = kWindow}},
    {"Befehl16", ControlKind::Button, {0, 120, 1095, 495}, "Abbruch", kSheetButton, "Bild3"},
    {"Befehl17", ControlKind::Button, {1080, 120, 1815, 495}, "Aufgaben drucken", kSheetButton, "Bild3"},
    {"Befehl18", ControlKind::Button, {2880, 120, 1815, 495}, "Lösungen drucken", kSheetButton, "Bild3"},
    {"Befehl19", ControlKind::Button, {4680, 120, 1215, 495}, "Kopieren", kSheetButton, "Bild3"},
};

} // namespace

std::span<const ControlSpec> WorksheetPanel::controlRows()
{
    return kControlRows;
}

WorksheetPanel::WorksheetPanel(FormBase &form, WorksheetModel *model)
    : QObject(&form)
    , m_form(form)
    , m_model(model)
    , m_list(form.controls().get<QListWidget>(QStringLiteral("Liste5")))
{
    // The sheet's lines end in their gaps of spaces, which may run past the
    // list's edge: they are cut there, never shortened with an ellipsis, and
    // never scrolled into view.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setAccessibleName(tr("Arbeitsblatt"));
    form.onClick("Befehl14", [model] { model->build(); });
    form.onClick("Befehl16", [model] { model->close(); });
    form.onClick("Befehl17", [model] { model->printTaskSheet(); });
    form.onClick("Befehl18", [model] { model->printSolutionSheet(); });
    form.onClick("Befehl19", [model] { model->copy(); });
    connect(model, &WorksheetModel::changed, this, &WorksheetPanel::show);
    form.hideWhileOutOfView(m_list);
    form.hideWhileOutOfView(form.controls().widget(QStringLiteral("Bild3")));
    show();
}

void WorksheetPanel::show()
{
    const Controls &controls = m_form.controls();
    QWidget *panel = controls.widget(QStringLiteral("Bild3"));
    QWidget *focus = m_form.focusWidget();
    const bool focusOnSheet = focus && (focus == m_list || panel->isAncestorOf(focus));
    m_list->clear();
    m_list->addItems(m_model->lines());
    controls.setLeft(QStringLiteral("Liste5"), m_model->listLeft());
    controls.setLeft(QStringLiteral("Bild3"), m_model->panelLeft());
    m_form.refreshReach();
    // "Abbruch" from the keyboard: the pupil goes on at "Blatt".
    if (focusOnSheet && !panel->isVisible())
        controls.widget(QStringLiteral("Befehl14"))->setFocus();
}
