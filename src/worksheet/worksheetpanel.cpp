#include "worksheetpanel.h"

#include "formbase.h"
#include "worksheetmodel.h"

#include <QListWidget>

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
